/*
 * Ties each link of the game server to a player, from the login until the link ends. TurnAway
 * answers a login that cannot go on; otherwise Authenticate enters a session, and Welcome sends
 * the room's rules or puts the player back at the table. From then on, On passes on the messages
 * of links that have a session, and OnSeated only those of players at a table. SetFaults,
 * SetPrivateTables and Kick reach the shared state through the loop's Call. A session is removed
 * in End, whether its link closed or Kick threw it out.
 */
#include "standins/server/game/sessions.h"

#include "engine/core/clock.h"
#include "platform/slot/records.h"

namespace standins {

using namespace framework;
using Message = AG_FactoryMessage;

namespace {

// The types that the games define for themselves.
constexpr int kFirstGameMessage = 40976;
constexpr int kLastGameMessage = 40999;

constexpr int8_t kNoPrivateRooms = 3;
constexpr int kTableIsFull = 3;

void Refuse(Link& link, const AuthenResDef& answer) {
  link.Send(Message::AUTHEN_RES_MSG, answer);
  link.Close();
}

AuthenResDef AnswerNaming(const Room& room, int userId) {
  return {.UserID = userId,
          .GameID = room.gameId,
          .ServerID = room.serverId,
          .CenterServerID = room.serverId,
          .ServerName = fmt::format("Room {}", room.serverId),
          .ServerTime = static_cast<int32_t>(Clock::UtcSeconds())};
}

// Shows the amount from the slot switch as the player's money, not the account's own coins.
void SendSlotNotices(Link& link, const Account& account, int coins) {
  namespace slot = platform::slot;
  using Notice = slot::S_FactoryMessage;
  link.Send(Notice::GAME_PLAYER_INFO_MSG,
            slot::ClientPlayerInfoDef{.iUserID = account.id, .szNickName = account.nickname, .iMoney = coins});
  link.Send(Notice::GAME_EXTRAINFO_MSG, slot::GameExtraInfoDef());
  link.Send(Notice::GAME_JP_INFO_MSG, slot::JPInfoNoticeDef{.iBonusGrandValue = coins});
}

}  // namespace

Sessions::Sessions(Servers& servers)
    : m_servers(servers), m_accounts(servers.Shared<Accounts>()), m_rooms(servers.Shared<Rooms>()) {
  servers.game.OnClosed([this](Link& link) { End(link); });
  servers.game.On(Message::AUTHEN_REQ_MSG, [this](Link& link, ByteView message) {
    Authenticate(link, XConvert::ToObject<AuthenReqDef>(message));
  });
  servers.game.On(Message::NETWORK_TEST_MSG, [](Link& link, ByteView message) {
    const auto probe = XConvert::ToObject<NetWorkTestDef>(message);
    if (probe.Type == NetWorkTestDef::kProbe) link.Send(Message::NETWORK_TEST_MSG, probe);
  });
  On(Message::GAME_REFRESH_USERINFO, [](Session& session, ByteView message) {
    session.link->Send(Message::GAME_REFRESH_USERINFO,
                       RefreshUserInfoResDef{.iType = XConvert::ToObject<RefreshUserInfoReqDef>(message).iType,
                                             .iUserID = session.account->id,
                                             .liMoney = session.account->coins});
  });
  On(Message::GAME_SIT_DOWN_REQ_MSG, [this](Session& session, ByteView) { SitDown(session); });
  ListenAtTables();
}

void Sessions::ListenAtTables() {
  OnSeated(Message::GAME_READY_REQ_MSG, [](Table& table, int seat, ByteView) { table.SetReady(seat); });
  OnSeated(Message::GAME_FACE_CHAT_MSG, [](Table& table, int seat, ByteView message) {
    table.Chat(seat, XConvert::ToObject<FaceChatMsgDef>(message));
  });
  OnSeated(Message::GAME_LEAVE_TABLE_REQ_MSG, [](Table& table, int seat, ByteView message) {
    // Any state but ChangeTable counts as having left.
    const bool changing = XConvert::ToObject<PlayerLeaveTableReqDef>(message).iLeaveState == LeaveState::ChangeTable;
    table.Leave(seat, changing ? LeaveState::ChangeTable : LeaveState::Left);
  });
  for (int type = kFirstGameMessage; type <= kLastGameMessage; ++type) {
    OnSeated(type, [type](Table& table, int seat, ByteView message) { table.Hear(seat, type, message); });
  }
}

void Sessions::On(int msgType, std::function<void(Session&, ByteView)> handler) {
  m_servers.game.On(msgType, [this, handler = std::move(handler)](Link& link, ByteView message) {
    // A link that is not authenticated has no session, and its message is dropped without an
    // answer.
    if (const auto found = m_sessions.find(&link); found != m_sessions.end()) handler(found->second, message);
  });
}

void Sessions::OnSeated(int msgType, std::function<void(Table&, int, ByteView)> handler) {
  On(msgType, [this, handler = std::move(handler)](Session& session, ByteView message) {
    // The seat is looked up for each message, since players move between tables; the message of
    // one who sits nowhere is ignored.
    if (const auto place = m_rooms.PlaceOf(*session.account)) handler(*place->table, place->seat, message);
  });
}

void Sessions::SetFaults(const SessionFaults& faults) {
  m_servers.loop.Call([&] { m_faults = faults; });
}

void Sessions::SetPrivateTables(PrivateTables tables) {
  m_servers.loop.Call([&] { m_privateTables = std::move(tables); });
}

void Sessions::Kick(int userId, int result, const std::string& text) {
  m_servers.loop.Call([&] {
    const auto found =
        std::ranges::find(m_sessions, userId, [](const auto& entry) { return entry.second.account->id; });
    if (found == m_sessions.end()) return;
    // A copy, because End below removes the session and, with it, the session's own pointer to the
    // link.
    const std::shared_ptr<Link> link = found->second.link;
    link->Send(Message::COMMON_KICKOUT_MSG,
               CommonClientResDef{.iResult = static_cast<int16_t>(result), .strErrorMsg = text});
    // A mere notice leaves the link and the session as they are.
    if (result == CommonClientResDef::kNoticeOnly) return;
    link->Close();
    End(*link);
  });
}

void Sessions::Authenticate(Link& link, const AuthenReqDef& request) {
  if (m_sessions.contains(&link)) return;
  Account* account = m_accounts.Authenticate(request.UserID, request.UserToken);
  // Past this line the account is known and the port has a room, as TurnAway deals with both
  // cases. It comes before the kick, so a refused login does not end the session that the player
  // already has.
  if (TurnAway(link, request, account)) return;

  // Must be done before the new session is entered: Kick searches by user and could otherwise hit
  // the new link. It also makes the old link give up the seat that Welcome may hand to the new
  // one.
  Kick(account->id, CommonClientResDef::kToLogin, "Your account has logged in on another device.");
  Log::Info("{} is authenticated", account->nickname);
  // The key is the link's address; the session's shared pointer keeps that address from being used
  // again while the entry stands.
  Welcome(m_sessions[&link] = {account, link.shared_from_this(), m_rooms.AtPort(link.Port())}, request);
  if (m_faults.slot != 0) SendSlotNotices(link, *account, m_faults.slot);
  if (m_faults.kick != 0) Kick(account->id, m_faults.kick, "The server has removed you from the room.");
}

bool Sessions::TurnAway(Link& link, const AuthenReqDef& request, const Account* account) {
  const Room* room = m_rooms.AtPort(link.Port());
  const auto place = account ? m_rooms.PlaceOf(*account) : std::nullopt;
  // A link that came in on the target port passes, or the client would be sent round in circles.
  if (m_faults.redirect != 0 && m_faults.redirect != link.Port()) {
    const uint32_t address = m_servers.WireAddress();
    link.Send(Message::CENTER_CLIENT_GET_CSERVER_LIST_MSG, CenterServerResDef{.iNum = 1},
              ClientServerInfoDef{address, m_faults.redirect, address, m_faults.redirect});
  } else if (!room) {
    link.Send(Message::CENTER_CLIENT_GET_CSERVER_LIST_MSG, CenterServerResDef{.iNum = CenterServerResDef::kClosed});
  } else if (m_faults.refuse != 0) {
    Refuse(link, {.ErrorCode = static_cast<int8_t>(m_faults.refuse)});
  } else if (!account) {
    Log::Warning("User {} is unknown, or the token is wrong", request.UserID);
    Refuse(link, {.ErrorCode = AuthenResDef::kLoggedInElsewhere});
  } else if (place && place->table->IsPlaying() && place->room != room) {
    // The answer names the room where the match is going on, not the one at this port.
    AuthenResDef heldAt = AnswerNaming(*place->room, account->id);
    heldAt.ErrorCode = AuthenResDef::kInOtherGame;
    Refuse(link, heldAt);
  } else if (request.AuthType != AuthenReqDef::kPlay && !m_privateTables) {
    // Welcome calls m_privateTables without a test of its own and relies on this one.
    Refuse(link, {.ErrorCode = kNoPrivateRooms});
  } else {
    return false;
  }
  return true;
}

void Sessions::Welcome(Session& session, const AuthenReqDef& request) {
  const auto place = m_rooms.PlaceOf(*session.account);
  AuthenResDef answer = AnswerNaming(*session.room, session.account->id);
  answer.AgainInFlag = place.has_value();
  session.link->Send(Message::AUTHEN_RES_MSG, answer);

  if (place) {
    // Remembered so that SitDown brings the player back to this table and not to a public one.
    if (!place->table->IsPublic()) session.privateTable = place->table;
    place->table->ComeBack(place->seat, session.link);
  } else if (request.AuthType == AuthenReqDef::kPlay) {
    session.link->Send(Message::GAME_INFO_RES_MSG, GameInfoOf(session.room->rules, GameInfoNotifyType::Normal));
  } else {
    session.privateTable = m_privateTables(*session.room, *session.account, *session.link, request);
    if (!session.privateTable) return session.link->Close();
    session.link->SendBytes(Message::GAME_INFO_RES_MSG, session.privateTable->GameInfo(GameInfoNotifyType::Normal));
  }
}

void Sessions::SitDown(Session& session) {
  if (const auto place = m_rooms.PlaceOf(*session.account)) {
    // A request in the middle of a match is ignored. Otherwise the old seat is given up first, so
    // that nobody sits at two tables.
    if (place->table->IsPlaying()) return;
    place->table->Leave(place->seat, LeaveState::Left);
  }
  const auto table = session.privateTable ? session.privateTable : session.room->AnyTable();
  // Kick may remove the session, so nothing may use it after this call.
  if (!table->HasFreeSeat()) return Kick(session.account->id, kTableIsFull, "This table is full.");
  session.room->Seat(*session.account, session.link, table);
}

void Sessions::End(const Link& link) {
  // Taken out first, so that a second End for the same link finds nothing: after a kick, the
  // report of the closed link may still come. The table is only told that the link is lost, and
  // the seat is left to it.
  const auto session = m_sessions.extract(&link);
  if (!session) return;
  if (const auto place = m_rooms.PlaceOf(*session.mapped().account)) place->table->LoseLink(place->seat);
}

}  // namespace standins
