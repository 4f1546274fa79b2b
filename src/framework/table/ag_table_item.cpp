/*
 * Keeps the seated players in two arrays that hold the same objects, one indexed by server seat
 * and one by local seat. AddPlayerNode writes both and SubPlayerNode clears both, so an override
 * must keep the pair in step. LeaveTable forgets the own seat as well, on which the mapping from
 * server to local seats depends.
 */
#include "framework/table/ag_table_item.h"

namespace framework {

AG_TableItem& AG_TableItem::Instance() {
  if (const auto table = GdUtil::GetTableItem<AG_TableItem>()) return *table;
  throw Error("The scene \"{}\" has no table game", Scenes::ActiveName());
}

std::shared_ptr<AG_PlayerNode> AG_TableItem::AddPlayerNode(int serverSeat) {
  if (!IsPosLegal(serverSeat)) return nullptr;
  const int localSeat = GetLocalPosByServerPos(serverSeat);
  if (!IsPosLegal(localSeat)) return nullptr;
  const auto player = CreatePlayerNode();
  player->ResetNode();
  player->LocalTablePos = localSeat;
  player->ServerTablePos = serverSeat;
  ServerTablePlayers[serverSeat] = ClientTablePlayers[localSeat] = player;
  return player;
}

std::shared_ptr<AG_PlayerNode> AG_TableItem::SubPlayerNode(int serverSeat) {
  if (!IsPosLegal(serverSeat)) return nullptr;
  const auto player = std::exchange(ServerTablePlayers[serverSeat], nullptr);
  // By who it is, not by the mapping: the own seat may have changed since.
  std::ranges::replace(ClientTablePlayers, player, nullptr);
  // Comes after the seat has been emptied, so that the leaver is out of the arrays by now.
  if (GetTablePlayerNum() < MinStartNum && GameState != A_GAME_START) ClearReadyState();
  return std::dynamic_pointer_cast<AG_PlayerNode>(player);
}

void AG_TableItem::ClearReadyState() {
  for (int seat = 0; seat < GetMaxPlayerNum(); ++seat) {
    if (const auto player = ServerPlayer<AG_PlayerNode>(seat)) player->IfReady = 0;
  }
}

void AG_TableItem::LeaveTable() {
  TableID = 0;
  MyServerTablePos = kNoSeat;
  std::ranges::fill(ServerTablePlayers, nullptr);
  std::ranges::fill(ClientTablePlayers, nullptr);
}

int AG_TableItem::GetNextPlayerServerPos(int baseSeat) const {
  if (!IsPosLegal(baseSeat)) return kNoSeat;
  // With 4 seats and `baseSeat` 2 this tries 3, 0, 1 and, last, 2 itself.
  for (int step = 1; step <= GetMaxPlayerNum(); ++step) {
    const int seat = (baseSeat + step) % GetMaxPlayerNum();
    if (const auto player = ServerPlayer<AG_PlayerNode>(seat); player && player->IfReady == 1) return seat;
  }
  return kNoSeat;
}

}  // namespace framework
