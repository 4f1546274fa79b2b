#include "platform/files/file_operation.h"

#include "engine/io/folders.h"

namespace platform {

void FileOperation::End(const Operation& work) {
  if (work.Failed()) err = work.ErrorText();
  Finish(work.GetError());
}

void FileOperation::Describe(Type<FileOperation>& type) {
  type.Base<Operation>()
      .Field("err", &FileOperation::err)
      .Static("CoReadAllBytes", [](const std::string& path) { return std::make_shared<CoReadAllBytes>(path); })
      .Static("CoWriteAllBytes", [](const std::string& path, Bytes bytes) {
        return std::make_shared<CoWriteAllBytes>(path, std::move(bytes));
      });
}

CoReadAllBytes::CoReadAllBytes(const std::string& path) {
  RunInBackground([path] { return ReadFile(path); }).Then(this, [this](const Task<Bytes>& read) {
    bytes = std::move(read.State()->result);
    End(*read.State());
  });
}

void CoReadAllBytes::Describe(Type<CoReadAllBytes>& type) {
  type.Base<FileOperation>().Constructor<std::string>().Field("bytes", &CoReadAllBytes::bytes);
}

CoWriteAllBytes::CoWriteAllBytes(const std::string& path, Bytes bytes)
    : CoWriteAllBytes(path, std::make_shared<const Bytes>(std::move(bytes))) {}

CoWriteAllBytes::CoWriteAllBytes(const std::string& path, std::shared_ptr<const Bytes> bytes) {
  // The buffer is let go on the worker, before the end is reported, so that nobody waits on a write for its memory.
  RunInBackground([path, bytes = std::move(bytes)]() mutable {
    const auto held = std::exchange(bytes, nullptr);
    WriteFile(path, *held);
  }).Then(this, [this](const Task<>& written) { End(*written.State()); });
}

void CoWriteAllBytes::Describe(Type<CoWriteAllBytes>& type) {
  type.Base<FileOperation>().Constructor<std::string, Bytes>();
}

void TestAsyncIO::OnFirstFrame() {
  constexpr size_t kSize = 40'480'000;
  constexpr int kWrites = 5;
  auto noise = std::make_shared<Bytes>(kSize);
  std::ranges::generate(*noise, [] { return static_cast<uint8_t>(Random::Int(0, 256)); });
  const std::string path = Folders::Data().string() + "/textAsyncIO.bin";
  for (int write = 0; write < kWrites; ++write) CoWriteAllBytes(path, std::shared_ptr<const Bytes>(noise));
}

void RegisterFileTypes() {
  Register<FileOperation>("FileOperation");
  Register<CoReadAllBytes>("CoReadAllBytes");
  Register<CoWriteAllBytes>("CoWriteAllBytes");
  RegisterDerived<TestAsyncIO, Component>("TestAsyncIO");
}

}  // namespace platform
