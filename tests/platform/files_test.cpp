/*
 * Writes and reads files in the background, from scripts and from C++, and unpacks LZ4 blocks
 * given as text. A script waits for an operation frame by frame, a C++ test through AwaitOutside,
 * and the result or error is looked at only after that. Unpacking needs no waiting: it returns the
 * number of bytes or throws.
 */
#include "engine/io/folders.h"
#include "platform/files/file_operation.h"
#include "platform/files/lz4.h"
#include "tests/packing/script_test.h"

namespace platform {
namespace {

using ScriptedFiles = support::ScriptTest;

TEST_F(ScriptedFiles, FramesGoOnWhileALargeFileIsWrittenAndRead) {
  // The path is a global, so the next script can read it.
  Lua(fmt::format("path = '{}/large.bin'", Folders::Data().string()));
  // Ten digits four million times make 40 million bytes, enough that at least one frame passes
  // during the write. An empty file reads as empty bytes without an error, a missing one as nil
  // with an error that names it.
  RunScript(R"lua(
    local data = string.rep("0123456789", 4000000)
    local write, frames = FileOperation.CoWriteAllBytes(path, data), 0
    while write.keepWaiting do frames = frames + 1 wait() end
    assert(frames > 0 and write.err == nil)
    assert(wait(CoReadAllBytes(path)) == data)

    wait(CoWriteAllBytes(path, ""))
    local empty, missing = FileOperation.CoReadAllBytes(path), CoReadAllBytes(path .. ".gone")
    wait(empty) wait(missing)
    assert(empty.bytes == "" and empty.err == nil and missing.bytes == nil and missing.err:find("gone")))lua");
}

TEST_F(ScriptedFiles, TheLoadTestLeavesOneWholeFile) {
  SceneObject::Create("Test")->Add<TestAsyncIO>();
  RunFrame();
  const Path file = Folders::Data() / "textAsyncIO.bin";
  ASSERT_TRUE(AwaitOutside([&] { return FileExists(file); }));
  // Measured as soon as the file exists, so a file that grew under its final name could be caught
  // half written.
  EXPECT_EQ(file_size(file), 40'480'000u);

  // Five writes of one buffer hold it, not copies of it. They go to a file of their own: the load test's later writes
  // may still be renaming theirs over its file.
  const Path shared = Folders::Data() / "shared.bin";
  const auto buffer = std::make_shared<const Bytes>(size_t{1} << 20, uint8_t{7});
  std::vector<std::shared_ptr<CoWriteAllBytes>> writes;
  for (int write = 0; write < 5; ++write) writes.push_back(std::make_shared<CoWriteAllBytes>(shared.string(), buffer));
  // One owner here and one for each of the five writes. A write that is already done may have let
  // go, so fewer are fine.
  EXPECT_LE(buffer.use_count(), 6);
  ASSERT_TRUE(AwaitOutside([&] { return std::ranges::all_of(writes, &Operation::IsDone); }));
  // Finished operations still exist here, yet they no longer hold the buffer.
  EXPECT_EQ(buffer.use_count(), 1);
  EXPECT_EQ(file_size(shared), 1u << 20);
}

TEST_F(ScriptedFiles, PackedBlocksAreDecodedOrRefused) {
  // "ab", then ten more from two back, then "hello".
  const std::string block =
      "2661620200"
      "5068656C6C6F";
  Bytes output;
  // The count is 2 + 10 + 5 = 17. The output still has the full 100 bytes asked for, and the other
  // 83 are zero.
  EXPECT_EQ(LZ4::DecodeFromHexStr(block, output, 100), 17);
  EXPECT_EQ(AsText(output), "ababababababhello" + std::string(83, '\0'));
  EXPECT_EQ(Lua("local count, text = LZ4.DecodeFromLuaStr('\\x20hi', 2) return count .. text"), "2hi");

  // A length of 16 is one byte short of what the block unpacks to, and three hex digits do not
  // make whole bytes.
  const std::pair<std::string, int> refused[] = {{block, 16},         {block, -1}, {block, INT_MAX},
                                                 {"2661620900", 100}, {"", 10},    {"266", 10}};
  for (const auto& [hex, length] : refused)
    EXPECT_THROW(LZ4::DecodeFromHexStr(hex, output, length), Error) << hex << " " << length;
}

}  // namespace
}  // namespace platform
