/*
 * Answers a signed-in client's requests about rooms, players, statistics and relief. AddLobby
 * registers each handler behind Requester, so a handler runs only with an account whose token has
 * been accepted; otherwise a Refusal is thrown. Room answers are built from the live rooms at each
 * request, and only relief changes the account. Answers with lists go through Listing, with the
 * counts in the head.
 */
#include "standins/server/login/lobby.h"

#include "net/login/answers.h"
#include "standins/server/game/rooms.h"

namespace standins {
namespace {

constexpr int kNotSignedIn = 3;
constexpr int kNoRelief = 4;
constexpr int kAllDay = 24;

// A room admits from so many stakes up to so many; the highest has no upper limit.
constexpr int64_t kLeastStakes = 2, kMostStakes = 5000;
constexpr char kNoLimit[] = "999999999999999";

int32_t Count(const auto& list) { return static_cast<int32_t>(list.size()); }

// Appends the records of each list in the order of the arguments, with nothing between them. So
// the counts in the head must match the lists and follow the same order; an empty list adds no
// bytes.
Bytes Listing(const auto& head, const auto&... lists) {
  Bytes bytes = XConvert::ToByte(head);
  const auto add = [&](const auto& record) { Append(bytes, XConvert::ToByte(record)); };
  (std::ranges::for_each(lists, add), ...);
  return bytes;
}

// Counts taken seats, including those kept for players who have lost their link during a match.
int32_t PlayersIn(const Room& room) {
  int players = 0;
  for (const auto& table : room.tables) players += table->PlayerCount();
  return players;
}

// A stake of 100 admits from 200 coins and, unless it is the last of kStakes, up to 500000. That
// test needs the highest stake to stand last. The lowest and highest points are equal because a
// room has a single stake.
HttpRoomTypeInfo RoomTypeOf(const Room& room) {
  const int stake = room.rules.stake;
  return {.iGameID = room.gameId,
          .iRoomID = room.serverId,
          .szMinMoneyLimit = std::to_string(stake * kLeastStakes),
          .szMaxMoneyLimit = stake == kStakes.back() ? kNoLimit : std::to_string(stake * kMostStakes),
          .iBasePoint = stake,
          .iMinPoint = stake,
          .iMaxPoint = stake,
          .iMinTime = room.rules.turnSeconds,
          .iMaxTime = room.rules.turnSeconds};
}

// The room ID is the server ID here as in RoomTypeOf, which ties the two records together. Both
// address pairs name the same server.
HttpServerInfo ServerOf(const Room& room, uint32_t address) {
  return {.iGameID = room.gameId,
          .iServerID = room.serverId,
          .iServerIP = static_cast<int32_t>(address),
          .iServerPort = room.port,
          .iServerIP2 = static_cast<int32_t>(address),
          .iServerPort2 = room.port,
          .iRoomID = room.serverId,
          .iLongTime = kAllDay,
          .iChecked = 1,
          .iRoomOnlineNum = PlayersIn(room)};
}

Bytes ListRooms(Servers& servers, Account&, const SignedRequest&) {
  std::vector<HttpRoomTypeInfo> roomTypes;
  std::vector<HttpServerInfo> hosts;
  // Each room adds one record to both lists, so the two counts are equal.
  for (const Room& room : servers.Shared<Rooms>().All()) {
    roomTypes.push_back(RoomTypeOf(room));
    hosts.push_back(ServerOf(room, servers.WireAddress()));
  }
  return Listing(RoomInfoRes{Count(roomTypes), Count(hosts)}, roomTypes, hosts);
}

/// The automatic opponent counts: it is always ready for any room.
Bytes CountPlayers(Servers& servers, Account&, const SignedRequest& request) {
  const int gameId = request.As<GetRoomOnLineNumReqDef>().iGameID;
  std::vector<RoomOnLineNumDef> counts;
  for (const Room& room : servers.Shared<Rooms>().All()) {
    // An empty room is reported with 1 player, and one with two seated players with 2.
    if (room.gameId == gameId) counts.push_back({room.serverId, std::max(PlayersIn(room), 1)});
  }
  return Listing(GetRoomOnLineNumResDef{Count(counts)}, counts);
}

Bytes ListStatistics(Servers&, Account& account, const SignedRequest&) {
  std::vector<OneUserGameInfoDef> games;
  // Only games with a tally are listed; an account without one gets a count of 0.
  for (const auto& [gameId, tally] : account.byGame) {
    games.push_back({gameId, tally.matches, tally.wins, std::to_string(tally.bestWin)});
  }
  return Listing(GetOneUserGameInfoResDef{account.id, Count(games)}, games);
}

Bytes GrantRelief(Servers&, Account& account, const SignedRequest&) {
  // Both conditions must hold for relief: 999 coins with one relief left become 2999, while 1000
  // coins are refused.
  if (account.coins >= kReliefBelow || account.reliefsLeft <= 0)
    throw Refusal(kNoRelief, "There is no relief for you.");
  account.coins += kReliefCoins;
  // Lowered before it is written, so the client hears how many reliefs remain after this one.
  return XConvert::ToByte(GetReliefRes{--account.reliefsLeft, kReliefCoins});
}

/// These servers run no proxy.
Bytes ListProxies(Servers&, Account&, const SignedRequest&) { return XConvert::ToByte(GetProxyInfoResDef{}); }

}  // namespace

Account& Requester(Servers& servers, const SignedRequest& request) {
  Account* account = servers.Shared<Accounts>().Authenticate(request.head.iUserID, request.head.szUserToken);
  if (!account) throw Refusal(kNotSignedIn, "Your login has expired. Please log in again.");
  return *account;
}

void AddLobby(Servers& servers) {
  const auto on = [&servers](int msgType, Bytes (*answer)(Servers&, Account&, const SignedRequest&)) {
    // The handler keeps a reference to the servers, which must outlive it, but its own copy of the
    // function pointer, since that parameter is gone once the registration returns.
    servers.login.On(msgType, [&servers, answer](const SignedRequest& request) {
      return answer(servers, Requester(servers, request), request);
    });
  };
  on(HttpMsgType::HANDLE_ALL_SERVER, ListRooms);
  on(HttpMsgType::HANDLE_GET_ROOM_ONLINE_NUM, CountPlayers);
  on(HttpMsgType::HANDLE_USER_GAME_INFO, ListStatistics);
  on(HttpMsgType::HANDLE_USER_RELIEF, GrantRelief);
  on(HttpMsgType::HANDLE_GET_NEW_PROXY_INFO, ListProxies);
}

}  // namespace standins
