// Who is behind each link of the game server: authentication, the link test, and the way of their messages to a table.
#pragma once

#include "standins/server/game/rooms.h"

namespace standins {

/// Each is off at 0, and meets every request to authenticate. For silence there is GameFaults::stall.
struct SessionFaults {
  int refuse = 0;    ///< The error code of the answer.
  int kick = 0;      ///< The result of a kick-out that follows the answer.
  int redirect = 0;  ///< The port that clients of any other are sent to.
  int slot = 0;      ///< The coins in a slot game's notices, which follow the answer.
};

class Sessions {
 public:
  /// Opens or finds the table for a request to create or join a private room, after the answer to it has been sent. It
  /// gives null when it has refused the client.
  using PrivateTables =
      std::function<std::shared_ptr<Table>(Room&, Account&, Link&, const framework::AuthenReqDef& request)>;

  explicit Sessions(Servers& servers);

  // Any thread may call these.
  void SetFaults(const SessionFaults& faults);
  /// Without them, such requests are refused.
  void SetPrivateTables(PrivateTables tables);
  /// Unless the result is kNoticeOnly, the link is closed too.
  void Kick(int userId, int result, const std::string& text);

 private:
  struct Session {
    Account* account;
    std::shared_ptr<Link> link;
    Room* room;
    std::shared_ptr<Table> privateTable;
  };

  /// The handler hears only authenticated links.
  void On(int msgType, std::function<void(Session&, ByteView)> handler);
  /// The handler hears only players who have a seat.
  void OnSeated(int msgType, std::function<void(Table&, int seat, ByteView)> handler);
  void ListenAtTables();

  void Authenticate(Link& link, const framework::AuthenReqDef& request);
  /// Whether the client has been refused or sent elsewhere.
  bool TurnAway(Link& link, const framework::AuthenReqDef& request, const Account* account);
  void Welcome(Session& session, const framework::AuthenReqDef& request);
  void SitDown(Session& session);
  void End(const Link& link);

  Servers& m_servers;
  Accounts& m_accounts;
  Rooms& m_rooms;
  std::map<const Link*, Session> m_sessions;
  PrivateTables m_privateTables;
  SessionFaults m_faults;
};

inline void AddSessions(Servers& servers) { servers.Shared<Sessions>(); }

}  // namespace standins
