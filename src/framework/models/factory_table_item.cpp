#include "framework/models/factory_table_item.h"

namespace framework {

int FactoryTableItem::GetLocalPosByServerPos(int serverSeat) const {
  const int count = GetMaxPlayerNum();
  if (MyServerTablePos < 0 || serverSeat < 0 || count == 0) return kNoSeat;
  return (serverSeat % count + count - MyServerTablePos + kOwnLocalSeat) % count;
}

int FactoryTableItem::GetTablePlayerNum() const {
  return GetMaxPlayerNum() - static_cast<int>(std::ranges::count(ServerTablePlayers, nullptr));
}

int FactoryTableItem::ServerSeatOf(int userId) const {
  for (int seat = 0; seat < GetMaxPlayerNum(); ++seat) {
    if (ServerTablePlayers[seat] && ServerTablePlayers[seat]->iUserID == userId) return seat;
  }
  return kNoSeat;
}

void FactoryTableItem::Describe(Type<FactoryTableItem>& type) {
  using Table = FactoryTableItem;
  type.Property("TableID", &Table::TableID)
      .Property("MyServerTablePos", &Table::MyServerTablePos)
      .Method("GetMaxPlayerNum", &Table::GetMaxPlayerNum)
      .Method("IsPosLegal", &Table::IsPosLegal)
      .Method("GetLocalPosByServerPos", &Table::GetLocalPosByServerPos)
      .Method("GetTablePlayerNum", &Table::GetTablePlayerNum)
      .Method("LocalPlayer", &Table::LocalPlayer<>)
      .Method("ServerPlayer", &Table::ServerPlayer<>)
      .Method("MyPlayer", &Table::MyPlayer<>)
      .Method("FindPlayerByUserID", &Table::FindPlayerByUserID<>);
}

}  // namespace framework
