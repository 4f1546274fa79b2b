// The seats of a table, by the server's numbers and by their places on the screen.
#pragma once

#include "framework/models/factory_player_node.h"

namespace framework {

/// Both kinds of seat count from 0. A look-up gives null for a seat that is illegal or free, or whose player is no T.
class FactoryTableItem : public Object {
 public:
  static constexpr int kOwnLocalSeat = 1;
  static constexpr int kOtherLocalSeat = 1 - kOwnLocalSeat;  ///< At a table of two.
  static constexpr int kNoSeat = -1;

  explicit FactoryTableItem(int seatCount = 4) : ServerTablePlayers(seatCount), ClientTablePlayers(seatCount) {}

  int GetMaxPlayerNum() const { return static_cast<int>(ServerTablePlayers.size()); }
  bool IsPosLegal(int seat) const { return seat >= 0 && seat < GetMaxPlayerNum(); }
  /// kNoSeat while the own player has none. A seat that is too high wraps round: test it with IsPosLegal first.
  int GetLocalPosByServerPos(int serverSeat) const;
  /// How many are seated.
  int GetTablePlayerNum() const;

  template <class T = FactoryPlayerNode>
  std::shared_ptr<T> LocalPlayer(int localSeat) const {
    return IsPosLegal(localSeat) ? std::dynamic_pointer_cast<T>(ClientTablePlayers[localSeat]) : nullptr;
  }
  template <class T = FactoryPlayerNode>
  std::shared_ptr<T> ServerPlayer(int serverSeat) const {
    return IsPosLegal(serverSeat) ? std::dynamic_pointer_cast<T>(ServerTablePlayers[serverSeat]) : nullptr;
  }
  /// The own player as seated here, which is another object than GdUtil::Player.
  template <class T = FactoryPlayerNode>
  std::shared_ptr<T> MyPlayer() const {
    return LocalPlayer<T>(kOwnLocalSeat);
  }
  template <class T = FactoryPlayerNode>
  std::shared_ptr<T> FindPlayerByUserID(int userId) const {
    return ServerPlayer<T>(ServerSeatOf(userId));
  }

  static void Describe(Type<FactoryTableItem>& type);

  int TableID = 0;
  int MyServerTablePos = kNoSeat;

 protected:
  std::vector<std::shared_ptr<FactoryPlayerNode>> ServerTablePlayers;
  std::vector<std::shared_ptr<FactoryPlayerNode>> ClientTablePlayers;  ///< The same players, by local seat.

 private:
  int ServerSeatOf(int userId) const;
};

}  // namespace framework
