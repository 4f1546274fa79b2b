/*
 * Checks the helpers for settings, texts, numbers, files, pictures and scene lookups, mostly with
 * inputs at the edge of what they accept. The tests share the NetTest fixture, with `folder` to
 * write into and TakeLogged to collect log entries. Folder locations, the clock and the device are
 * set through static calls, so a test sets them before it calls the helper that depends on them.
 * Where a helper reports bad input by logging, the log is compared as well as the returned value.
 */
#include "engine/host/host.h"
#include "engine/io/folders.h"
#include "net/util/conf_file_reader.h"
#include "net/util/file_tools.h"
#include "net/util/plist_file_reader.h"
#include "net/util/tools.h"
#include "net/util/transform_util.h"
#include "tests/net/net_test.h"

namespace net {
namespace {

using Util = NetTest;

TEST_F(Util, ConfigurationKeepsFirstValuesAndLogsBadLines) {
  ConfFileReader conf;
  // Loaded first so that the check of `old` can show that Load discards earlier values instead of
  // adding to them.
  conf.LoadStr("old=1");
  // A lone \r ends a line, and `k = v = w` splits at its first equals sign. The later `k=2` loses
  // to it. A `#` in the first column makes a comment, but the indented `#d` counts as a bad line.
  conf.Load(AsBytes("\uFEFFa=1\r[ s ]\r\nk = v = w\nk=2\n#c=3\n  #d\n[]\nn= +42 \nx=4x"));
  EXPECT_EQ(conf.GetString("", "a"), "1");
  EXPECT_EQ(conf.GetString("s", "k"), "v = w");
  EXPECT_EQ(conf.GetString("s", "#c", "none"), "none");
  EXPECT_EQ(conf.GetInt("s", "n", 7), 42);
  EXPECT_EQ(conf.GetInt("s", "x", 7), 7);
  EXPECT_EQ(conf.GetInt("", "old", 7), 7);
  EXPECT_THAT(TakeLogged(LogLevel::Info), ElementsAre("conf in bad format: #d", "conf in bad format: []"));
}

TEST_F(Util, MoneyIsGroupedOrAbbreviated) {
  // Type 0 cuts to two decimals without rounding, so 999999 stays below 1M. 1005 keeps one zero
  // after the point, 1000999 keeps none. INT64_MIN has no positive int64_t counterpart, so plain
  // negation can't strip its sign. Type 2 cuts to whole thousands.
  const std::tuple<int64_t, int, const char*> cases[] = {
      {-1500, 0, "-1.5K"},    {1005, 0, "1.0K"},     {1050, 0, "1.05K"},        {2000, 0, "2K"},
      {999999, 0, "999.99K"}, {1234567, 0, "1.23M"}, {1000999, 0, "1M"},        {INT64_MIN, 0, "-9.22BB"},
      {1500, 2, "1K"},        {999, 2, "999"},       {1004067, 1, "1,004,067"}, {1234567, 4, "1.234.567"},
      {1234, 3, "1234"}};
  for (const auto& [amount, type, text] : cases) EXPECT_EQ(Tools::GetMonyString(amount, type), text);
  EXPECT_EQ(Tools::GetMonyString(0, 1, true), "+0");
}

TEST_F(Util, TextsAndNumbersConvert) {
  EXPECT_THAT(Tools::splitStr("1,,2,", ","), ElementsAre("1", "2"));
  EXPECT_THAT(Tools::splitStr("0", ",", true), IsEmpty());
  // Hexadecimal wraps to 32 bits, so 0XFFFFFFFF is -1, and -2.7 is cut toward zero. `1|2` and `4x`
  // both give 0, but only `4x` is logged.
  EXPECT_THAT(Tools::splitStrToIntArr("3;0x1F;-2.7;0XFFFFFFFF;1|2;4x", ";"), ElementsAre(3, 31, -2, -1, 0, 0));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(StartsWith("转换4x为int失败")));
  // The lowest byte comes first: C0, A8, 01, C8 are 192, 168, 1, 200.
  EXPECT_EQ(Tools::GetStrIP(0xC801A8C0), "192.168.1.200");
  EXPECT_EQ(Tools::IntTo0xStr(-2), "0xFFFFFFFE");
  EXPECT_EQ(Tools::StrToMD5("é"), "d1457b72c3fb323a2671125aef3eab5d");  // That of "?".
  EXPECT_EQ(HexUtil::HexString2Bytes("aB0f7"), (Bytes{0xAB, 0x0F}));
}

TEST_F(Util, TheTimeStampIsUnixTimeAtUtcPlusEight) {
  Clock::StartManual(kStartUtc, 8 * 3600);
  Clock::Advance(0.75);
  // 0.75 s counts as a whole second here; cutting the fraction off would give kStartUtc.
  EXPECT_EQ(Tools::GetTimeStamp(), kStartUtc + 1);
  EXPECT_EQ(Tools::getCurrentDateTimeStr(), "2023-11-15 06:13:20");
}

TEST_F(Util, FilesInHexModeAreDecoded) {
  Folders::SetPackaged(folder.Path());
  const auto read = [&](std::string_view content) {
    WriteTextFile(folder / "file", content);
    // The same file is read by its packaged address and by its plain path, and both must give the
    // same bytes.
    const auto packaged = FileTools::GetFileContentNoResource(Folders::PackagedAddress() + "/file");
    EXPECT_EQ(FileTools::GetFileContentNoResource(folder / "file"), packaged);
    return packaged;
  };
  EXPECT_EQ(read("HEXMODE|414243"), ToBytes("ABC"));
  // Five digits make no whole bytes, so the content comes back undecoded, prefix included, and an
  // error is logged.
  EXPECT_EQ(read("HEXMODE|41424"), ToBytes("HEXMODE|41424"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains("FileTools UnPackHexBytes Error iHexLen:5"));
  EXPECT_EQ(read(""), std::nullopt);
  EXPECT_THROW(FileTools::GetFileContentNoResource(folder / "missing"), FileError);
  EXPECT_EQ(FileTools::GetFileContent("no/such/text"), std::nullopt);
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains("no/such/text---read fail"));
}

TEST_F(Util, ImagesComeOutOfTheirContainer) {
  const std::string header = "pkct" + Hex("d0070000 00000000");
  EXPECT_EQ(GCEncImageLoader::GetImageData(ToBytes(header)), ToBytes(header));
  Bytes expected(2049);
  // One byte in 1024 is scrambled by XOR, starting with the first after the header. Zero XOR
  // kScramble is kScramble, which makes the touched places visible.
  expected[0] = expected[1024] = expected[2048] = GCEncImageLoader::kScramble;
  EXPECT_EQ(GCEncImageLoader::GetImageData(ToBytes(header + std::string(2049, '\0'))), expected);

  Bytes png = Bitmap(3, 2, kWhitePixel).EncodePng();
  // A picture this small ends before offset 1024, so its first byte is the only one to scramble.
  png[0] ^= GCEncImageLoader::kScramble;
  WriteTextFile(folder / "image", header + std::string(AsText(png)));
  const auto sprite = ImageTools::GetSprite(folder / "image");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect, (Rect{0, 0, 3, 2}));
  EXPECT_EQ(sprite->pivot, Vec2(0));
  EXPECT_FALSE(ImageTools::GetSprite(folder / "missing"));
}

TEST_F(Util, SpriteSheetsAreReadUpToTheFirstUnknownKey) {
  WriteTextFile(folder / "sheet", R"(<plist><dict><key>frames</key><dict>
      <key>a</key><dict><key>frame</key><string>{{1,2},{3, 4.5}}</string><key>rotated</key><true/></dict>
      <key>b</key><dict><key>aliases</key><array/><key>frame</key><string>{{1,2},{3,4}}</string></dict></dict>
      <key>metadata</key><dict><key>format</key><integer>2</integer><key>size</key><string>{8,9}</string></dict>
      </dict></plist>)");
  PlistFileReader reader;
  reader.Load(folder / "sheet");
  for (const char* bad :
       {"<plist", "<plist/>",
        "<plist><dict><key>metadata</key><dict><key>size</key><string>{8}</string></dict></dict></plist>"}) {
    EXPECT_THROW(reader.LoadStr(bad), FormatError);
  }
  // Read after the failed LoadStr calls: they must leave the sheet loaded before them in place.
  const auto& [frames, metadata] = reader.spriteFrame;
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].frame, (Rect{1, 2, 3, 4.5f}));
  EXPECT_TRUE(frames[0].rotated);
  EXPECT_EQ(frames[1].name, "b");
  // `aliases` stops the reading of this entry before its frame, yet the metadata behind it is
  // still read.
  EXPECT_EQ(frames[1].frame, Rect{});
  EXPECT_EQ(metadata.format, 2);
  EXPECT_EQ(metadata.size, Vec2(8, 9));
}

TEST_F(Util, TheResourceFolderLiesBesideThePhonesDataFolderAndIsFixedByItsFirstUse) {
  Folders::SetData(folder.Path() / "files/");
  Tools::SetSDResFolder("res");
  EXPECT_TRUE(std::filesystem::is_directory(Tools::GetSDResPath()));
  // Comes too late, because the GetSDResPath call above has already settled the path.
  Tools::SetSDResFolder("late");
  EXPECT_EQ(Tools::GetSDResPath(), folder.Path().string() + "/res/");
  EXPECT_EQ(Tools::GetCacheResPath(), folder.Path().string() + "/files/");
}

TEST_F(Util, OffAPhoneTheResourceFolderLiesBesideThePackagedOne) {
  Host::Device().platform = "Linux";
  Folders::SetData(folder.Path() / "data/files");
  Folders::SetPackaged(folder.Path() / "app/content");
  EXPECT_EQ(Tools::GetSDResPath(), folder.Path().string() + "/app/");
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "app"));
}

TEST_F(Util, ChildrenAreFoundByPathAndAMissingOneIsLogged) {
  const auto root = SceneObject::Create("root"), leaf = SceneObject::Create("leaf");
  leaf->SetActive(false);
  leaf->SetLocalPosition({1, 2, 3});
  TransformUtil::setChildParent(SceneObject::Create("branch", root), leaf, true);
  EXPECT_TRUE(leaf->IsActive());
  EXPECT_EQ(leaf->LocalPosition(), Vec3(0));

  EXPECT_TRUE(TransformUtil::getChildObj(root, "branch/leaf") == leaf);
  EXPECT_TRUE(TransformUtil::getChildTrans(root, "") == root);
  EXPECT_FALSE(TransformUtil::getComponent<Component>(root, "branch"));
  // The path is followed from the root, one name per level, so a grandchild isn't found by its
  // name alone.
  EXPECT_FALSE(TransformUtil::getChildObj(root, "leaf"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("root has no child named leaf"));
}

}  // namespace
}  // namespace net
