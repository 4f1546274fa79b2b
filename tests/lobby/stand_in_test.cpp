#include "games/shared/player_node.h"
#include "standins/server/game/opponents.h"
#include "standins/server/login/lobby.h"
#include "tests/lobby/lobby_fixture.h"

namespace lobby {
namespace {

using LobbyStandIns = ServedTest;

TEST_F(LobbyStandIns, GrantReliefThriceAndOnlyToThePoor) {
  Launch("SyncResourceScene", standins::StartRecord(m_servers, kUser, standins::kLobby));
  ASSERT_TRUE(Await(BLD_PlayerNode::IsHaveGameInfo));
  // Relief adds 2000 and needs fewer than 1000 coins: 999 becomes 2999, while 1000 stays as it is
  // and uses up no grant. The pairs share one account, so their order matters: 999, 0 and 0 take
  // the three grants, and the last 0 stays 0.
  for (const auto& [before, after] : {std::pair{1000, 1000}, {999, 2999}, {0, 2000}, {0, 2000}, {0, 0}}) {
    ChangeAccount([before](auto& account) { account.coins = before; });
    // Requests are answered in turn, so the statistics say that the relief has been dealt with.
    BLD_PlayerNode::SetIsHaveGameInfo(false);
    BaseHttpSendMsg::SendGetRelief();
    BaseHttpSendMsg::SendGetOneUserGameInfoReq();
    ASSERT_TRUE(Await(BLD_PlayerNode::IsHaveGameInfo));
    EXPECT_EQ(Account().coins, after);
  }
}

TEST_F(LobbyStandIns, CallAnOpponentToEachRoomInWhichSomebodyWaits) {
  using namespace standins;
  std::vector<std::string> calls;  // On the loop only.
  const auto awaitCall = [&](size_t count) {
    EXPECT_TRUE(AwaitOutside([&] { return m_servers.loop.Call([&] { return calls.size(); }) >= count; }, 0.1));
    return m_servers.loop.Call([&] { return calls.back(); });
  };
  Rooms& rooms = m_servers.Shared<Rooms>();
  m_servers.loop.Call(
      [&] { m_servers.Shared<Opponents>().Watch([&](const std::string& record) { calls.push_back(record); }); });

  size_t expected = 0;
  // Room 0 comes twice to show that a room calls again once its earlier guest has left.
  for (const size_t index : {0, 5, 0}) {
    Room& room = *m_servers.loop.Call([&] { return rooms.AtPort(rooms.All()[index].port); });
    ChangeAccount([&](auto& account) { room.Seat(account, nullptr, room.AnyTable()); });
    const auto record = ReadJsonRecord<OrbelUserLoginDataDef>(awaitCall(++expected));
    EXPECT_EQ(record.iServerPort, room.port);
    EXPECT_EQ(record.iGameID, room.gameId);
    EXPECT_GE(record.liMoney, room.rules.stake * 2);
    ChangeAccount([&](auto& account) { rooms.PlaceOf(account)->table->Leave(0, LeaveState::Left); });
  }
  EXPECT_EQ(awaitCall(++expected), "");
}

}  // namespace
}  // namespace lobby
