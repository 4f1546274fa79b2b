#include "standins/player/auto_player.h"

#include "framework/config/globe_text.h"
#include "framework/scene/simple_msg_dispatch.h"
#include "games/eightball/records.h"
#include "games/match/flow/views.h"
#include "tests/match_fixture/match_test.h"

namespace standins {
namespace {

using games::match::MatchMessage;
using testing::ElementsAre;
using Message = framework::AG_FactoryMessage;

class AutomaticPlayer : public support::MatchTest {
 protected:
  /// Shows a result, and fails the link in the frame that the player's time on it is up, before its hand moves: heard
  /// between frames, as the first thing of that frame.
  void FailTheLinkAsTheTimeOnTheResultIsUp() {
    StartGame(kEightBall);
    SendBytes(MatchMessage::kGameResult, XConvert::ToByte(games::eightball::EB_GameResultServerDef{{.cWinPos = 2}}));
    ASSERT_TRUE(RunUntil([&] { return Flow().m_gameResultManage->IsShow(); }));
    RunFor(4.9);
    ASSERT_TRUE(Flow().m_gameResultManage->IsShow());
    CutLink();
    const auto pump = engine::Scenes::FindFirst<framework::SimpleMsgDispatch>();
    ASSERT_TRUE(AwaitOutside([&] {
      pump->RefreshNetMsg();
      return !Flow().m_gameResultManage->IsShow();
    }));
    ASSERT_EQ(BoxText(), Tip());
    RunFrame(0.2);
  }

  static std::string Tip() { return framework::GlobeText::GetBaseText(framework::Tips::networkUnstable); }
};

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

// The panel has gone, and the tip's retry is what comes next, not another table asked for on a link that is closed.
TEST_F(AutomaticPlayer, PressesNothingOnAResultThatAFailedLinkHidAsItsTimeWasUp) {
  AutoPlayer player({.matches = 2});
  ASSERT_NO_FATAL_FAILURE(FailTheLinkAsTheTimeOnTheResultIsUp());
  EXPECT_EQ(BoxText(), Tip());
  RunFor(3.5);
  Admit();
}

// After the last match it leaves all the same, before the tip's retry, though its hand never reached the panel.
TEST_F(AutomaticPlayer, LeavesAfterTheLastMatchWhenAFailedLinkHidTheResultAsItsTimeWasUp) {
  AutoPlayer player({.matches = 1});
  ASSERT_NO_FATAL_FAILURE(FailTheLinkAsTheTimeOnTheResultIsUp());
  RunFor(1);
  EXPECT_EQ(ReturnRecord()["iUserID"], Value(kOwnId));
}

}  // namespace
}  // namespace standins
