/*
 * Seats two players, runs their matches through a referee and keeps each client told of the other.
 * Sit fills a seat, SetReady starts a match once both players are ready, and Hear then passes game
 * messages to the referee. Whether a match is running decides what a lost link means: outside one
 * the seat is freed at once, during one it waits for ComeBack or for the absence timer. EndMatch
 * and Leave clear the ready flags, so the next match needs both players to declare themselves
 * again.
 */
#include "standins/server/game/table.h"

#include "standins/server/game/rooms.h"

namespace standins {

using namespace framework;
using Message = AG_FactoryMessage;

namespace {

// Clients count seats from 1: seat 0 goes out as 1, seat 1 as 2.
int8_t OnWire(int seat) { return static_cast<int8_t>(seat + 1); }

}  // namespace

GameInfoResDef GameInfoOf(const TableRules& rules, int8_t notifyType) {
  return {.ResType = notifyType,
          .MinStartNum = Table::kSeats,
          .BasePoint = rules.stake,
          .SendCardTime = rules.turnSeconds,
          .MaxTimeoutCount = rules.timeOutLimit};
}

Table::Table(Room& room, TableRules rules) : m_room(room), m_rules(rules), m_id(++room.lastTableId) {}
Table::~Table() = default;

int Table::GameId() const { return m_room.gameId; }

EventLoop& Table::Loop() const { return m_room.loop; }

int Table::PlayerCount() const {
  return static_cast<int>(std::ranges::count_if(m_seats, [](const Seat& seat) { return seat.account != nullptr; }));
}

std::optional<int> Table::SeatOf(const Account& account) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (m_seats[seat].account == &account) return seat;
  }
  return std::nullopt;
}

Bytes Table::GameInfo(int8_t notifyType) const { return XConvert::ToByte(GameInfoOf(m_rules, notifyType)); }

void Table::SendBytes(int seat, int msgType, ByteView message) {
  if (const auto& link = At(seat).link) link->SendBytes(msgType, Bytes(message.begin(), message.end()));
}

// Seat 1 is taken without a look at who has it, hence the need for a free seat. The newcomer
// learns its own seat number first, then the rules, then the players.
void Table::Sit(Account& account, std::shared_ptr<Link> link) {
  const int seat = At(0).account ? 1 : 0;
  At(seat) = {&account, std::move(link)};
  Log::Info("{} sits down at table {}", account.nickname, m_id);

  Send(seat, Message::GAME_SIT_DOWN_RES_MSG, GameSitDownResDef{.TableNumExtra = OnWire(seat), .TableID = m_id});
  SendBytes(seat, Message::GAME_INFO_RES_MSG, GameInfo(GameInfoNotifyType::SitDown));
  Introduce(seat);
  Send(Other(seat), Message::GAME_PLAYER_INFO_MSG, PlayerInfo(seat));
}

// A client declares itself ready on hearing of an opponent who is not. So nobody may be ready while a seat is free.
void Table::SetReady(int seat) {
  // The exchange sets the flag and gives its old value, so a repeated request sends no second
  // notice and cannot start a second match.
  if (PlayerCount() < kSeats || std::exchange(At(seat).ready, true)) return;
  SendToBoth(Message::GAME_READY_NOTICE_MSG, GamePlayerReadyNoticeDef{.cTableNumExtra = OnWire(seat)});
  if (At(Other(seat)).ready) StartMatch();
}

void Table::StartMatch() {
  // Made for the first match and kept for later ones.
  if (!m_referee) m_referee = m_room.NewReferee(*this);
  if (!m_referee) return Log::Warning("Table {} is ready, but its game has no referee", m_id);
  for (Seat& seat : m_seats) seat.timeOuts = 0;
  m_playing = true;
  OnMatchStart();
  m_referee->Start();
}

void Table::EndMatch() {
  // Cleared before the loop, because Leave would otherwise ask the referee for a forfeit of the
  // match that has just ended.
  m_playing = false;
  for (int seat = 0; seat < kSeats; ++seat) {
    At(seat).ready = false;
    if (!At(seat).link) Leave(seat, LeaveState::Left);
  }
}

void Table::Chat(int seat, FaceChatMsgDef chat) {
  // Whatever sender the client wrote is replaced by the seat it really has. This field counts from
  // 0, unlike those filled by OnWire.
  chat.SenderPos = static_cast<int8_t>(seat);
  SendToBoth(Message::GAME_FACE_CHAT_MSG, chat);
}

void Table::Hear(int seat, int msgType, ByteView message) {
  if (m_playing) m_referee->Hear(seat, msgType, message);
}

void Table::Leave(int seat, int leaveState) {
  // If the forfeit ends the match through EndMatch, an absent player's seat is already free
  // afterwards, and the next check prevents a second notice.
  if (m_playing) m_referee->Forfeit(seat);
  if (!At(seat).account) return;
  Log::Info("{} leaves table {}", At(seat).account->nickname, m_id);
  // Must precede the clearing of the seat, since the notice reads the account's ID.
  SendToBoth(Message::GAME_LEAVE_TABLE_MSG, LeaveNotice(seat, leaveState));
  At(seat) = {};
  At(Other(seat)).ready = false;
}

void Table::LoseLink(int seat) {
  // Dropped first, so that nothing more is sent to it and EndMatch can tell that the player is
  // away.
  At(seat).link = nullptr;
  if (!m_playing) return Leave(seat, LeaveState::Left);
  Send(Other(seat), Message::GAME_LEAVE_TABLE_MSG, LeaveNotice(seat, LeaveState::DroppedOut));
  At(seat).absence = Loop().After(kLongestAbsence, [this, seat] { Leave(seat, LeaveState::Left); });
}

void Table::ComeBack(int seat, std::shared_ptr<Link> link) {
  At(seat).link = std::move(link);
  // Drops the timer set by LoseLink, which would give up the seat.
  At(seat).absence = nullptr;
  SendBytes(seat, Message::GAME_INFO_RES_MSG, GameInfo(GameInfoNotifyType::ReConnected));
  Introduce(seat);
  m_referee->Resume(seat);
  Send(Other(seat), Message::GAME_LEAVE_TABLE_MSG, LeaveNotice(seat, LeaveState::BackAgain));
}

void Table::Introduce(int seat) {
  for (const int subject : {seat, Other(seat)}) {
    if (At(subject).account) Send(seat, Message::GAME_PLAYER_INFO_MSG, PlayerInfo(subject));
  }
}

ClientPlayerInfoDef Table::PlayerInfo(int seat) const {
  // The seat must be taken. Time-outs are given as 0 between matches, because the old count stays
  // in the seat until StartMatch resets it.
  const Seat& player = m_seats[seat];
  const Account& account = *player.account;
  return {.UserID = account.id,
          .szUserName = account.nickname,
          .szNickName = account.nickname,
          .szShowUrl = account.avatarUrl,
          .liMoney = account.coins,
          .nowExp = account.experience,
          .iWinNum = account.wins,
          .iAllNum = account.matches,
          .cServerTablePos = OnWire(seat),
          .cSexType = account.female,
          .cIfReady = player.ready,
          .cIfDis = !player.link,
          .timeoutCount = m_playing ? player.timeOuts : 0};
}

PlayerLeaveTableNoticeDef Table::LeaveNotice(int seat, int leaveState) const {
  return {.iLeaveState = leaveState, .iUserID = m_seats[seat].account->id, .cTableNumExtra = OnWire(seat)};
}

}  // namespace standins
