#include "standins/server/start_records.h"

#include "engine/core/types/json.h"
#include "lobby/shop/refule_point.h"
#include "standins/server/content/content_files.h"
#include "standins/server/game/private_rooms.h"
#include "standins/server/game/rooms.h"
#include "standins/server/login/lobby.h"

namespace standins {

std::string StartRecord(Servers& servers, const Account& account, const Room& room, int gameId) {
  const auto address = static_cast<int32_t>(servers.WireAddress());
  const bool opensRoom = gameId == kPrivateEightBall && account.id == Accounts::kFirstId;
  const bool joinsRoom = gameId == kPrivateEightBall && !opensRoom;
  return ToJson(ValueMap{
      {"szUseSection", "release"},
      {"iUserID", account.id},
      {"szUserToken", account.token},
      {"iGameID", gameId},
      {"iServerID", room.serverId},
      {"iServerIP", address},
      {"iServerPort", room.port},
      {"iServerIP2", address},
      {"iServerPort2", room.port == servers.game.Port() ? servers.game.IntranetPort() : room.port},
      {"iRoomCode", joinsRoom ? kFirstRoomCode : 0},
      {"roomRules", opensRoom ? kDemoRoomRules : ""},
      {"szNickName", account.nickname},
      {"fNowExp", account.experience},
      {"szHeadUrl", account.avatarUrl},
      {"iSexType", account.female ? 1 : 0},
      {"liMoney", account.coins},
      {"iGemValue", account.diamonds},
      {"iShowAlmsMoney", kReliefBelow},
      {"iRemainReliefTimes", account.reliefsLeft},
      {"szHttpUrl", servers.LoginUrl()},
      {"szHttpUrlBak", servers.LoginBackupUrl()},
      {"szResourceUrl", servers.options.contentFolder.empty() ? "" : servers.Shared<ContentFiles>().Address()},
  });
}

std::string StartRecord(Servers& servers, int userId, int gameId) {
  return servers.loop.Call([&] {
    const Account* account = servers.Shared<Accounts>().Find(userId);
    const Room* room = servers.Shared<Rooms>().FirstOf(
        gameId == kPrivateEightBall || gameId == kLobby || gameId == kSlotGame ? kEightBall : gameId);
    if (!account || !room) throw Error("there is no user {} or no game {}", userId, gameId);
    return StartRecord(servers, *account, *room, gameId);
  });
}

std::string StoreStartRecord(Servers& servers, int userId) {
  auto record = FromValue<ValueMap>(ParseJson(StartRecord(servers, userId, kLobby)));
  record.push_back({"iAgentID", lobby::RefulePoint::kStoreAgents[0]});
  return ToJson(record);
}

void WriteStartRecords(Servers& servers, const Path& folder) {
  constexpr std::pair<const char*, int> kGames[] = {{"lobby", kLobby},
                                                    {"eightball", kEightBall},
                                                    {"private", kPrivateEightBall},
                                                    {"snooker", kSnooker},
                                                    {"slot", kSlotGame}};
  for (const auto& [name, gameId] : kGames) {
    for (int player = 0; player < Accounts::kDemoCount; ++player) {
      WriteTextFile(folder / fmt::format("{}_{}.json", name, player + 1),
                    StartRecord(servers, Accounts::kFirstId + player, gameId), FileAccess::OwnerOnly);
    }
  }
  WriteTextFile(folder / "store_1.json", StoreStartRecord(servers, Accounts::kFirstId), FileAccess::OwnerOnly);
}

void WriteDemoLogin(Servers& servers, const Path& folder) {
  const Account account = servers.loop.Call([&] { return *servers.Shared<Accounts>().Find(Accounts::kFirstId); });
  WriteTextFile(folder / "demo_login.txt",
                fmt::format("User ID   {}\nPassword  {}\nToken     {}\nServer    {}\nPort      {}\n", account.id,
                            account.password, account.token, servers.options.address, servers.game.Port()),
                FileAccess::OwnerOnly);
}

}  // namespace standins
