/*
 * Lets an owner open an eight-ball table with a rule text, and friends join it by code.
 * PrivateRooms gives Sessions a function that finds or opens the table, and Sessions then seats
 * the players. PrivateTable adds up the results of its matches and closes when its time is up or
 * its owner asks; during a match closing is only marked, and EndMatch carries it out. A closed
 * table stays in the list until the next request for a private table clears it.
 */
#include "standins/server/game/private_rooms.h"

#include "engine/core/clock.h"
#include "games/eightball/private_room/fd_table_detail.h"
#include "standins/server/game/sessions.h"

namespace standins {
namespace {

using namespace framework;
using namespace games::eightball;
using Message = EB_FactoryMessage;

constexpr int kCostUnit = 5;  ///< Only shown: the accounts have no gems to pay with.

/// Its time runs from the start of its first match. It never closes in the middle of one.
class PrivateTable : public Table {
 public:
  PrivateTable(Room& room, EbFdTableDetail detail)
      : Table(room, {.stake = detail.BasePoint}), m_detail(std::move(detail)) {}

  const EbFdTableDetail& Detail() const { return m_detail; }
  bool IsClosed() const { return m_closing && !IsPlaying(); }

  // Keeps strangers away: Room::AnyTable and the automatic opponents pass over a table that is not
  // public.
  bool IsPublic() const override { return false; }
  bool HasFreeSeat() const override { return !IsClosed() && Table::HasFreeSeat(); }

  Bytes GameInfo(int8_t notifyType) const override {
    return XConvert::ToByte(EbFdGameInfoRes{GameInfoOf(Rules(), notifyType), m_detail.OwnerUserId, m_detail.TableCode,
                                            m_detail.Cost.Unit, m_detail.FdGameNum, 0, m_detail.EndTime,
                                            m_detail.OriginalRoomRule});
  }

  Bytes StartSuffix() override { return XConvert::ToByte(EndTimeField{m_detail.EndTime}); }

  void Hear(int seat, int msgType, ByteView message) override {
    if (msgType != Message::EarlyDisbandReqMsgType) return Table::Hear(seat, msgType, message);
    const bool fromOwner = At(seat).account->id == m_detail.OwnerUserId;
    // The status is taken before Close changes it: a first request during a match gets
    // kAfterThisGame, and one at a table that is already closing gets kAskedAlready.
    Send(seat, Message::EarlyDisbandResMsgType,
         EbEarlyDisbandRes{{}, fromOwner ? DisbandStatus() : EbEarlyDisbandRes::kNotTheOwner});
    if (fromOwner) Close();
  }

  void EndMatch() override {
    ++m_history.TotalGameHands;
    for (int seat = 0; seat < kSeats; ++seat) {
      const Account& account = *At(seat).account;
      EbHistoryUser& line = LineOf(account);
      // With 5000 coins at the start and 5500 now, 500 is added to the player's line; a loss is
      // subtracted.
      line.Money += static_cast<int32_t>(account.coins - m_coinsAtStart[seat]);
      ++line.PlayCount;
    }
    Table::EndMatch();
    // A Close that came during the match only set the mark; now that the match is over, it goes
    // through.
    if (m_closing) Close();
  }

 private:
  struct EndTimeField {
    int64_t seconds;
    void Fields(auto& io) { io(seconds); }
  };

  void OnMatchStart() override {
    // Needed for each match, hence before the return below, which guards what belongs to the first
    // one alone.
    for (int seat = 0; seat < kSeats; ++seat) m_coinsAtStart[seat] = At(seat).account->coins;
    if (m_expiry) return;
    m_history.StartTimestamp = Clock::UtcSeconds();
    // A start at 10,000 and a duration of 1800 seconds give an end at 11,800, which later matches
    // do not move.
    m_detail.EndTime = m_history.StartTimestamp + m_detail.DurationOfSecond;
    m_expiry = Loop().After(static_cast<double>(m_detail.DurationOfSecond), [this] { Close(); });
  }

  int32_t DisbandStatus() const {
    if (!IsPlaying()) return EbEarlyDisbandRes::kDisbanded;
    return m_closing ? EbEarlyDisbandRes::kAskedAlready : EbEarlyDisbandRes::kAfterThisGame;
  }

  // Adds a line of zeros for a player who has none. Use the reference before the next call, which
  // may add another line.
  EbHistoryUser& LineOf(const Account& account) {
    auto& users = m_history.HistoryUsers;
    const auto found = std::ranges::find(users, account.id, &EbHistoryUser::UserId);
    return found != users.end() ? *found : users.emplace_back(account.id, 0, 0, account.nickname);
  }

  void Close() {
    m_closing = true;
    if (IsPlaying()) return;
    m_history.EndTimestamp = Clock::UtcSeconds();
    for (int seat = 0; seat < kSeats; ++seat) {
      // Called for its side effect: a player who sat down but finished no match still gets a line.
      if (At(seat).account) LineOf(*At(seat).account);
    }
    SendToBoth(Message::FDTableHistoryResultNoticeMsgType, m_history);
    // Only after the notice, which goes to the players at these seats.
    for (int seat = 0; seat < kSeats; ++seat) At(seat) = {};
  }

  EbFdTableDetail m_detail;
  EbHistoryResultNotice m_history;
  std::array<int64_t, kSeats> m_coinsAtStart{};
  Timer m_expiry;
  bool m_closing = false;
};

class PrivateRooms {
 public:
  explicit PrivateRooms(Servers& servers) {
    servers.Shared<Sessions>().SetPrivateTables(
        [this](Room& room, Account& account, Link& link, const AuthenReqDef& request) {
          // Comes before the search, so that neither a code nor an owner leads to a closed table.
          std::erase_if(m_tables, [](const auto& table) { return table->IsClosed(); });
          return request.AuthType == AuthenReqDef::kCreateRoom ? Create(room, account, link, request.RoomRules)
                                                               : Join(link, request.RoomCode);
        });
  }

 private:
  using TablePtr = std::shared_ptr<PrivateTable>;

  static TablePtr Refuse(Link& link, std::string reason) {
    link.Send(FactoryMessage::FD_CREATE_ROOM_RES_MSG, FdCreateRoomRes{.ErrorType = 1, .ErrorMsg = std::move(reason)});
    return nullptr;
  }

  TablePtr Find(int EbFdTableDetail::* field, int value) const {
    const auto found =
        std::ranges::find(m_tables, value, [field](const TablePtr& table) { return table->Detail().*field; });
    return found == m_tables.end() ? nullptr : *found;
  }

  TablePtr Join(Link& link, int code) const {
    const TablePtr table = Find(&EbFdTableDetail::TableCode, code);
    // Whether a seat is free is not asked here; Sessions::SitDown does that.
    return table ? table : Refuse(link, "There is no room with this code.");
  }

  /// A client that reconnects asks to create its room again, and gets the one that it has.
  TablePtr Create(Room& room, const Account& owner, Link& link, const std::string& rules) {
    TablePtr table = Find(&EbFdTableDetail::OwnerUserId, owner.id);
    if (!table) table = Open(room, owner, rules);
    if (!table) return Refuse(link, "A room cannot be opened with these rules.");
    link.Send(FactoryMessage::FD_CREATE_ROOM_RES_MSG,
              FdCreateRoomRes{.RoomCode = table->Detail().TableCode, .FdGameNum = table->Detail().FdGameNum});
    return table;
  }

  /// Null for rules that make no sense.
  TablePtr Open(Room& room, const Account& owner, const std::string& rules) try {
    // The first room gets the code 360801 and the number 1, the second 360802 and 2. A refused
    // request uses up neither, as m_opened grows only after the checks.
    const EbFdTableDetail detail(
        EbFdGameInfoRes{{}, owner.id, kFirstRoomCode + m_opened, kCostUnit, m_opened + 1, 0, 0, rules});
    if (room.gameId != kEightBall || detail.BasePoint < 0 || detail.DurationOfSecond <= 0) return nullptr;
    ++m_opened;
    Log::Info("{} opens the private room {}", owner.nickname, detail.TableCode);
    return m_tables.emplace_back(std::make_shared<PrivateTable>(room, detail));
  } catch (const FormatError&) {
    return nullptr;
  }

  std::vector<TablePtr> m_tables;
  int m_opened = 0;
};

}  // namespace

// Asking for the shared object is enough: its constructor registers it with Sessions.
void AddPrivateRooms(Servers& servers) { servers.Shared<PrivateRooms>(); }

}  // namespace standins
