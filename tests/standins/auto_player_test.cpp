#include "standins/player/auto_player.h"

#include "games/eightball/records.h"
#include "tests/match_fixture/match_test.h"

namespace standins {
namespace {

using games::match::MatchMessage;
using testing::ElementsAre;
using Message = framework::AG_FactoryMessage;

using AutomaticPlayer = support::MatchTest;

// The server tells of the winner's leaving right after the result, and both may come before a frame ends.
TEST_F(AutomaticPlayer, NamesAWinnerWhoLeavesAsTheResultComes) {
  std::vector<std::string> said;
  AutoPlayer player({.say = [&](const std::string& line) { said.push_back(line); }});
  StartGame(kEightBall);
  SendBytes(MatchMessage::kGameResult, XConvert::ToByte(games::eightball::EB_GameResultServerDef{{.cWinPos = 2}}));
  Say(Message::GAME_LEAVE_TABLE_MSG, framework::PlayerLeaveTableNoticeDef{.iUserID = kOtherId, .cTableNumExtra = 2});
  ASSERT_TRUE(RunUntil([&] { return !said.empty(); }));
  EXPECT_THAT(said, ElementsAre("Mira wins after 0 shots"));
}

}  // namespace
}  // namespace standins
