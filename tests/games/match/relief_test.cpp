// Snooker against the stand-in servers themselves, for what takes the login server too.

#include "games/match/flow/views.h"
#include "games/snooker/logic_mediator.h"
#include "standins/server/game/rooms.h"
#include "standins/server/login/lobby.h"
#include "tests/lobby/lobby_fixture.h"

namespace games::snooker {
namespace {

class SnookerRelief : public lobby::ServedTest {
 protected:
  /// Concedes a frame against somebody who never shoots, is left with 50 coins, and waits for the result.
  void SetUp() override {
    ChangeAccount([](auto& account) { account.coins = 150; });
    Launch("SyncResourceScene", standins::StartRecord(m_servers, kUser, standins::kSnooker));
    // Slowly, or a busy machine would look like a stall.
    ASSERT_TRUE(AwaitOutside([&] { return Flow() && Flow()->m_matchLayer && Flow()->m_matchLayer->IsShow(); }, 2e-3));
    Scenes::FindFirst<match::MatchCommand>()->StopNetTest();
    ChangeAccount([&](auto& account) {
      const auto table = m_servers.Shared<standins::Rooms>().PlaceOf(account)->table;
      table->Sit(*m_servers.Shared<standins::Accounts>().Find(kUser + 1), nullptr);
      table->SetReady(1);
    });
    ASSERT_TRUE(Await([&] { return Flow()->m_gameMainUI->IsShow(); }));
    InsideMsgUtil::SendInsideMsg(SNK_GameDefine::CLICK_SURRENDER, "");
    ASSERT_TRUE(Await([&] { return Flow()->m_gameResultManage->Panel().IsShow(); }));
    ASSERT_EQ(GdUtil::Player().iMoney, 50);
  }

  static Ref<SNK_LogicMediator> Flow() { return SNK_LogicMediator::GetInstance(); }
};

TEST_F(SnookerRelief, IsGrantedAndThePlayerSitsAgain) {
  Flow()->m_gameResultManage->Panel().OnClick_ChangeTable();
  ASSERT_TRUE(Await([&] { return Flow()->m_matchLayer->IsShow(); }));
  EXPECT_EQ(Account().coins, 50 + standins::kReliefCoins);
  EXPECT_EQ(GdUtil::Player().iMoney, Account().coins);
  EXPECT_EQ(GdUtil::Player().iRemainReliefTimes, 2);
}

TEST_F(SnookerRelief, ARefusalLeadsOutWithoutMoney) {
  ChangeAccount([](auto& account) { account.reliefsLeft = 0; });
  Flow()->m_gameResultManage->Panel().OnClick_ChangeTable();
  EXPECT_EQ(Flow()->MustQuitType, match::QuitType::QT_NONE) << "the client still counts on its three";
  EXPECT_TRUE(Await([&] { return Flow()->MustQuitType == match::QuitType::QT_QUIT_GAME_NO_MONEY; }));
}

}  // namespace
}  // namespace games::snooker
