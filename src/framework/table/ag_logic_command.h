// The protocol that every seated game shares: it asks for a seat, keeps the table's model, and declares itself ready.
#pragma once

#include "framework/protocol/table_records.h"
#include "framework/session/base_game_logic_command.h"
#include "framework/table/ag_table_item.h"

namespace framework {

/// Inside messages.
struct AG_GameDefine {
  /// With the round trip's milliseconds, as an int64_t.
  static constexpr char TEST_NET_NOTICE[] = "testNetDealyTime";
  /// The link test has given up. The connection is still open.
  static constexpr char TEST_NET_DELAY_TOO_LONG[] = "testNetDealyTooLong";
};

class AG_LogicCommand : public BaseGameLogicCommand {
 public:
  void CheckNetMsg(int msgType, ByteView msg) override;
  void HandleNetMsg(int msgType, ByteView msg, const std::string& key) override;
  void HandleInsideMsg(const std::string& msgType, const net::MsgContent& content) override;

  /// Clear it to go without a new seat after the next change of table.
  bool m_bSitWhenChangeTable = true;

 protected:
  /// The own player has been described without a seat. Takes experience and money.
  virtual void SetAuthenPlayerInfo(const ClientPlayerInfoDef& info);
  /// Somebody has been seated. Before a game, asks to be ready as soon as the table is full enough.
  virtual void AddPlayerToTable(AG_PlayerNode& player, ByteView message);
  virtual void MySelfAgainBack() {}
  virtual void OtherPlayerAgainBack(int /*localSeat*/) {}
  virtual void SubPlayerFromTable(AG_PlayerNode& /*player*/) {}
  virtual void OtherPlayerDisconnect(int /*localSeat*/) {}
  /// The table has been cleared.
  virtual void OneGameResetGameInfo() {}
  /// The own player has stood up.
  virtual void PlayerStandUp() {}

  void AddNoLockMsgType() override;
  void OnNetTestAnswered(int64_t milliseconds) override;
  void OnNetTestFailed() override;

 private:
  void HandlePlayerInfo(ByteView msg);
  void HandleLeave(const PlayerLeaveTableNoticeDef& notice);
  void HandleOwnLeave(int state, int serverSeat);
  void HandleOtherLeave(int state, AG_PlayerNode& player);
  void Unseat(int serverSeat);
  void ClearTable();
};

}  // namespace framework
