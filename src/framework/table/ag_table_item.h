// The table of a seated game: its rules, its state, and who comes and goes.
#pragma once

#include "framework/table/ag_player_node.h"

namespace framework {

enum A_GAME_STATE {
  A_GAME_NO,
  A_GAME_GETUP,  ///< The own player has stood up.
  A_GAME_WATCH,
  A_GAME_START,  ///< A game is running.
  A_ONE_GAME_END,
};

/// A game's table passes its number of seats to the constructor. Seats may be any number from the wire.
class AG_TableItem : public FactoryTableItem {
 public:
  using FactoryTableItem::FactoryTableItem;
  /// The active scene's; throws Error when that has no table game.
  static AG_TableItem& Instance();

  virtual std::shared_ptr<AG_PlayerNode> CreatePlayerNode() = 0;
  /// Seats a blank player in place of whoever was there. Null for an illegal seat, and before the own one is known.
  virtual std::shared_ptr<AG_PlayerNode> AddPlayerNode(int serverSeat);
  /// Gives the player who sat there, if any. With too few left, and no game running, nobody is ready any more.
  virtual std::shared_ptr<AG_PlayerNode> SubPlayerNode(int serverSeat);
  virtual void ClearReadyState();
  virtual void LeaveTable();
  /// The next seat with a ready player, going round as far as `baseSeat` itself; or kNoSeat.
  virtual int GetNextPlayerServerPos(int baseSeat) const;
  /// After the common fields have been set; a game reads its own, which follow the GameInfoResDef.
  virtual void SyncGameInfoResData(ByteView /*message*/) {}
  /// Throws FormatError when the game's own fields of the message are not whole.
  virtual void CheckGameInfoResData(ByteView /*message*/) const {}

  int GameInfoType = 0;  ///< A GameInfoNotifyType.
  int MinStartNum = 0;
  int BasePoint = 0;     ///< The stake.
  int SendCardTime = 0;  ///< Seconds for a turn.
  int MaxTimeoutCount = 0;
  A_GAME_STATE GameState = A_GAME_NO;
};

}  // namespace framework
