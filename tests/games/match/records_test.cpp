/*
 * Holds the match records to their byte layout on the wire: one test compares the packed size of
 * each listed record with a fixed number, the other reads records out of a counting buffer to find
 * where single fields lie. Both go through XConvert, so they measure what is converted and not the
 * layout in memory. A size alone would miss two fields that have changed places, which the offsets
 * catch for the fields they name.
 */
#include <gmock/gmock.h>

#include "games/eightball/private_room/records.h"
#include "games/snooker/records.h"

namespace games {
namespace {

template <class... Records>
std::vector<int> Sizes() {
  // The sizes come out in the order of the pack, so the numbers in ElementsAre must follow the
  // template arguments one for one.
  return {XConvert::GetObjectSize<Records>()...};
}

TEST(MatchRecords, HaveTheSizesThatServersExpect) {
  using namespace eightball;
  using namespace snooker;
  using testing::ElementsAre;
  EXPECT_THAT((Sizes<EB_MoveStickInfoDef, EB_MoveWhiteBallInfoDef, EB_HitReqDef, EB_GameResultExTipDef>()),
              ElementsAre(24, 28, 36, 256));
  EXPECT_THAT(
      (Sizes<EB_GameStartServerDef, EB_HitServerDef, EB_HitResultInfoDef, EB_HitTimeOutDef, EB_GameResultServerDef,
             EB_GameAgainLoginExtraDef, EbFdGameInfoRes, EbFdGameStartNotice, EbHistoryUser>()),
      ElementsAre(48, 22, 36, 15, 67, 64, 184, 56, 44));
  EXPECT_THAT(
      (Sizes<SNK_GameStartServerDef, SNK_HitServerDef, SNK_HitResultInfoDef, SNK_HitTimeOutDef, SNK_GameResultServerDef,
             SNK_GameAgainLoginExtraDef, SNK_ScoreInfoDef, SNK_MoveColorBallInfoDef, SNK_SyncAllBallsPosition>()),
      ElementsAre(48, 24, 32, 16, 84, 76, 18, 32, 216));
}

/// In a message whose every byte is its own offset, a one-byte field tells where it lies.
TEST(MatchRecords, KeepTheirOwnFieldsBetweenTheCommonOnes) {
  // The longest record read here takes 84 bytes, and values below 100 fit a signed byte unchanged.
  Bytes counting(100);
  for (size_t i = 0; i < counting.size(); ++i) counting[i] = static_cast<uint8_t>(i);
  using Offsets = std::vector<int>;

  const auto turn = XConvert::ToObject<eightball::EB_HitServerDef>(counting);
  EXPECT_EQ((Offsets{turn.cPlayerOfSmallNumBall, turn.cIfAfterAgainLogin, turn.cShowSendTime, turn.cResetBalls}),
            (Offsets{16, 17, 20, 21}));
  const auto table = XConvert::ToObject<eightball::EB_GameAgainLoginExtraDef>(counting);
  // The low byte of a wider field is its first: bytes 40 to 43 read as 0x2B2A2928, and the mask
  // leaves 0x28, which is 40.
  EXPECT_EQ((Offsets{table.cPlayerOfSmallNumBall, table.cBallIndex[0], table.cIfFristRealShoot,
                     table.iTotalShootCount & 0xff}),
            (Offsets{14, 15, 31, 40}));
  const auto frame = XConvert::ToObject<snooker::SNK_GameAgainLoginExtraDef>(counting);
  EXPECT_EQ((Offsets{frame.cPlayerScore[0], frame.cBallIndex[0], frame.cPlayerHighestScore[0],
                     frame.cColorBallResetState[0], frame.iTotalShootCount & 0xff}),
            (Offsets{14, 16, 34, 38, 52}));
  const auto result = XConvert::ToObject<snooker::SNK_GameResultServerDef>(counting);
  EXPECT_EQ((Offsets{result.cWinPos, result.iGameScore[0] & 0xff, static_cast<uint8_t>(result.liNewMoney[0]),
                     result.cLossType}),
            (Offsets{15, 16, 64, 81}));
}

}  // namespace
}  // namespace games
