// An opponent whose link drops keeps the seat, and its frame says so until it comes back.

#include "framework/protocol/table_records.h"
#include "games/match/flow/views.h"
#include "games/match/hud/hud.h"
#include "tests/match_fixture/match_test.h"

namespace games::match {
namespace {

using Message = AG_FactoryMessage;

class OpponentsLink : public support::MatchTest, public testing::WithParamInterface<int> {
 protected:
  void Notice(int32_t leaveState) {
    Say(Message::GAME_LEAVE_TABLE_MSG,
        PlayerLeaveTableNoticeDef{.iLeaveState = leaveState, .iUserID = kOtherId, .cTableNumExtra = 2});
    RunFrames(2);
  }
  bool ShowsOffline(const char* seat) const {
    return Flow().m_gameMainUI->At(std::string(seat) + "/Offline")->IsActive();
  }
};

TEST_P(OpponentsLink, IsShownDownOnTheOpponentsFrameUntilItComesBack) {
  StartGame(GetParam());
  EXPECT_FALSE(ShowsOffline("Other_Info"));
  Notice(LeaveState::DroppedOut);
  EXPECT_TRUE(ShowsOffline("Other_Info"));
  EXPECT_FALSE(ShowsOffline("Self_Info"));
  // Whatever redraws the seat keeps the mark.
  Flow().m_gameMainUI->Show();
  EXPECT_TRUE(ShowsOffline("Other_Info"));
  Notice(LeaveState::BackAgain);
  EXPECT_FALSE(ShowsOffline("Other_Info"));
}

INSTANTIATE_TEST_SUITE_P(, OpponentsLink, testing::Values(1009, 37),
                         [](const auto& info) { return info.param == 37 ? "snooker" : "eightball"; });

}  // namespace
}  // namespace games::match
