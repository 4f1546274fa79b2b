/*
 * Checks how records turn into bytes and back, comparing the codec's output with bytes written out
 * by hand. Each sample struct lists its members in Fields, and that order is the wire order for
 * both XConvert::ToByte and XConvert::ToObject. One record mixing numbers, texts and arrays is
 * written, read and then shortened byte by byte, while smaller structs isolate fixed widths,
 * counts and offsets. A closing table pins the encoded sizes of the protocol's own records.
 */
#include "net/login/answers.h"
#include "net/records/msg_head.h"
#include "net/web/web_message.h"
#include "tests/net/net_test.h"

namespace net {
namespace {

struct Point {
  int16_t x = 0;
  uint8_t y = 0;

  // Takes three bytes on the wire, two for x and one for y, although the struct in memory is
  // normally padded to four.
  void Fields(auto& io) { io(x, y); }
};

struct Numbers : MsgHeadDef {
  int8_t tiny = 0;
  uint32_t word = 0;
  int64_t wide = 0;
  float single = 0;
  double precise = 0;

  void Fields(auto& io) {
    // The base goes first only through this explicit call; without it the twelve header bytes
    // would drop out of the record.
    MsgHeadDef::Fields(io);
    io(tiny, word, wide, single, precise);
  }
};

struct Everything : Numbers {
  std::string name, reason;
  std::array<Point, 2> pair{};
  std::vector<Point> points;

  void Fields(auto& io) {
    Numbers::Fields(io);
    // Fixed<5> gives name exactly five bytes and no count, and pair needs no count because its
    // length is part of its type. reason and points each carry a four-byte count ahead of their
    // content.
    io(Fixed<5>(name), reason, pair, points);
  }
};

struct Name {
  std::string text;

  void Fields(auto& io) { io(Fixed<4>(text)); }
};

struct TwoFloats {
  std::vector<float> values;

  void Fields(auto& io) { io(Fixed<2>(values)); }
};

// Numbers are little-endian, so 65281, which is 0xFF01, appears as 01 ff. The parts are 12 bytes
// of header, 25 of numbers and 24 of texts and arrays, 61 in all; the sizes tried in the
// shortening test depend on these positions.
const Bytes kEverything =
    ToBytes(Hex("03 ff 02 fe 01ff feff 04030201"                             // The header.
                "ff 000000f0 feffffffffffffff 0000c03f 00000000000000c0"     // Numbers.
                "6162630000 02000000 c3a9 010002 ffff04 01000000 050006"));  // Texts and arrays.

TEST(Records, LieOnTheWireBaseFirstWithoutGaps) {
  const Everything record{
      {{3, -1, 2, -2, 65281, -2, 0x01020304}, -1, 0xF0000000, -2, 1.5f, -2}, "abc", "é", {{{1, 2}, {-1, 4}}}, {{5, 6}}};
  EXPECT_EQ(XConvert::ToByte(record), kEverything);

  const auto read = XConvert::ToObject<Everything>(kEverything);
  EXPECT_EQ(read.name, "abc");
  EXPECT_EQ(read.tiny, -1);
  // Writing the read record again compares all its fields at once, including those not checked by
  // name.
  EXPECT_EQ(XConvert::ToByte(read), kEverything);
}

TEST(Records, EveryShortenedRecordIsRefused) {
  const auto errorAt = [](size_t size) {
    return ErrorOf([&] { XConvert::ToObject<Everything>(ByteView(kEverything).first(size)); });
  };
  for (size_t size = 0; size < kEverything.size(); ++size) EXPECT_THAT(errorAt(size), StartsWith("no enough bytes"));
  // Ten bytes leave two for the header's last int, which starts at 8. At 39 the five-byte name,
  // starting at 37, has two bytes left, and at 44 the count of reason, starting at 42, has two of
  // its four.
  EXPECT_EQ(errorAt(10), "no enough bytes in stream for type: [int]");
  EXPECT_EQ(errorAt(39), "no enough bytes for getting content");
  EXPECT_EQ(errorAt(44), "no enough bytes for getting content size");
}

TEST(Records, LyingCountsAreRefused) {
  // Little-endian counts of 0xFFFFFFFF, 0x80000000 and 0x7FFFFFFF, each followed by a single byte.
  // The first two are negative as signed ints, and the last overflows 32 bits once multiplied by
  // the size of a large element.
  for (const char* digits : {"ffffffff 00", "00000080 00", "ffffff7f 00"}) {
    EXPECT_THROW(XConvert::ToObject<std::string>(AsBytes(Hex(digits))), FormatError);
    EXPECT_THROW(XConvert::ToObject<std::vector<GameConfResDef>>(AsBytes(Hex(digits))), FormatError);
  }
}

TEST(Records, FixedTextsAreCutAtTheirWidthAndReadToTheFirstZero) {
  EXPECT_EQ(XConvert::ToByte(Name{"abcdef"}), ToBytes("abcd"));
  // The é takes two bytes, so the cut at four keeps only its first, c3. Reading turns that broken
  // sequence into U+FFFD instead of failing.
  EXPECT_EQ(XConvert::ToObject<Name>(XConvert::ToByte(Name{"abcé"})).text, "abc\uFFFD");
  EXPECT_EQ(XConvert::ToObject<Name>(Bytes{'a', 0, 'c', 'd'}).text, "a");
}

TEST(Records, FixedCountsDropTheSurplusAndRefuseTooFew) {
  // 1 and 2 are written without a count and 3 is dropped. A list that is too short is an error,
  // unlike a short text, which is filled up with zeros.
  EXPECT_EQ(XConvert::ToByte(TwoFloats{{1, 2, 3}}), ToBytes(Hex("0000803f 00000040")));
  EXPECT_EQ(ErrorOf([] { XConvert::ToByte(TwoFloats{{1}}); }),
            "no enough elements, actual length: [1], expected length: [2]");
}

TEST(Records, ARunningOffsetMovesOnlyPastWhatWasRead) {
  const Bytes bytes{9, 1, 0, 2, 3, 0, 4, 5};
  // The first Point takes bytes 1 to 3 and moves the offset to 4, the second takes 4 to 6 and
  // moves it to 7. One byte is then left, so the third read throws and the offset must stay at 7.
  int offset = 1;
  EXPECT_EQ(XConvert::ToObject<Point>(bytes, offset).y, 2);
  EXPECT_EQ(XConvert::ToObject<Point>(bytes, offset).y, 4);
  EXPECT_THROW(XConvert::ToObject<Point>(bytes, offset), FormatError);
  EXPECT_EQ(offset, 7);
  // The buffer has 8 bytes, so -1 lies before it and 9 beyond its end.
  for (int bad : {-1, 9}) EXPECT_THROW(XConvert::ToObject<Point>(bytes, bad), FormatError);
}

TEST(Records, HaveTheSizesOfTheProtocol) {
  EXPECT_EQ(XConvert::GetObjectSize<MsgHeadDef>(), 12);
  EXPECT_EQ(XConvert::GetObjectSize<LBMsgHeadDef>(), 144);
  EXPECT_EQ(XConvert::GetObjectSize<Msg::CommonRes>(), 4);
  EXPECT_EQ(XConvert::GetObjectSize<CommonError>(), 128);
  EXPECT_EQ(XConvert::GetObjectSize<GameConfResDef>(), 2384);
  EXPECT_EQ(XConvert::GetObjectSize<HttpRoomTypeInfo>(), 76);
  EXPECT_EQ(XConvert::GetObjectSize<HttpServerInfo>(), 44);
  EXPECT_EQ(XConvert::GetObjectSize<HttpProxyInfoDef>(), 8);
  EXPECT_EQ(XConvert::GetObjectSize<OneUserGameInfoDef>(), 32);
  EXPECT_EQ(XConvert::GetObjectSize<AppActivateReqDef>(), 336);
  EXPECT_EQ(XConvert::GetObjectSize<CheckVersionResDef>(), 36);
  EXPECT_EQ(XConvert::GetObjectSize<RollNoticeResDef>(), 4);
  EXPECT_EQ(XConvert::GetObjectSize<FBThirdLoginReqDef>(), 464);
  EXPECT_EQ(XConvert::GetObjectSize<ThirdLoginResDef>(), 104);
  EXPECT_EQ(XConvert::GetObjectSize<GuestLoginReqDef>(), 240);
  EXPECT_EQ(XConvert::GetObjectSize<GuestLoginResDef>(), 100);
  EXPECT_EQ(XConvert::GetObjectSize<UserLoginResDef>(), 840);
  EXPECT_EQ(XConvert::GetObjectSize<RoomInfoMsg>(), 152);
  EXPECT_EQ(XConvert::GetObjectSize<RoomInfoRes>(), 8);
  EXPECT_EQ(XConvert::GetObjectSize<GetRoomOnLineNumReqDef>(), 148);
  EXPECT_EQ(XConvert::GetObjectSize<GetRoomOnLineNumResDef>(), 4);
  EXPECT_EQ(XConvert::GetObjectSize<RoomOnLineNumDef>(), 8);
  EXPECT_EQ(XConvert::GetObjectSize<GetReliefRes>(), 8);
  EXPECT_EQ(XConvert::GetObjectSize<GameMobOrPCUserGameStateDef>(), 188);
  EXPECT_EQ(XConvert::GetObjectSize<GameRecordGameStateResDef>(), 36);
  EXPECT_EQ(XConvert::GetObjectSize<GetOneUserGameInfoReqDef>(), 148);
  EXPECT_EQ(XConvert::GetObjectSize<GetOneUserGameInfoResDef>(), 8);
  EXPECT_EQ(XConvert::GetObjectSize<SetUserInfoReqDef>(), 184);
  EXPECT_EQ(XConvert::GetObjectSize<GetProxyInfoReqDef>(), 164);
  EXPECT_EQ(XConvert::GetObjectSize<GetProxyInfoResDef>(), 4);
  EXPECT_EQ(XConvert::GetObjectSize<GetUserURLReqDef>(), 148);
  EXPECT_EQ(XConvert::GetObjectSize<GetUserURLResDef>(), 204);
  EXPECT_EQ(XConvert::GetObjectSize<FindUserNowGameReq>(), 148);
  EXPECT_EQ(XConvert::GetObjectSize<FindUserNowGameRes>(), 24);
  EXPECT_EQ(XConvert::GetObjectSize<GetOtherAwardReqDef>(), 148);
  EXPECT_EQ(XConvert::GetObjectSize<GetAwardResDef>(), 4);
  EXPECT_EQ(XConvert::GetObjectSize<GetAwardInfoDef>(), 8);
  EXPECT_EQ(XConvert::GetObjectSize<RefreshInfullRes>(), 28);
  EXPECT_EQ(XConvert::GetObjectSize<SearchUserInfoReq>(), 148);
  EXPECT_EQ(XConvert::GetObjectSize<SearchUserInfoRes>(), 272);
  EXPECT_EQ(XConvert::GetObjectSize<UserIDPwdLoginReqDef>(), 272);
  EXPECT_EQ(XConvert::GetObjectSize<UserIDPwdLoginResDef>(), 36);
  // This head goes through another helper, so it is measured by the bytes that helper really
  // produces.
  EXPECT_EQ(MsgTransferHelp::GetObjectBytes(WebMsgHead{}).size(), 112u);
}

}  // namespace
}  // namespace net
