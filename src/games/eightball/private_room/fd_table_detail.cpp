/*
 * Turns the server's reply about a private room into typed settings: plain fields are copied, and
 * the comma-separated rule text is read by position.
 */
#include "games/eightball/private_room/fd_table_detail.h"

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "framework/state/globe_data.h"

namespace games::eightball {

EbFdTableDetail::EbFdTableDetail(const EbFdGameInfoRes& info)
    : OriginalRoomRule(info.RoomRule),
      EndTime(info.EndTime),
      TableCode(info.TableCode),
      FdGameNum(info.FdGameNum),
      OwnerUserId(info.OwnerUserId) {
  std::vector<int32_t> values;
  for (const std::string& part : Split(OriginalRoomRule, ",")) values.push_back(RequireNumber<int32_t>(part));
  // Checked before values is indexed. Values beyond the sixth pass and are ignored.
  if (values.size() < 6) throw FormatError("codeHandlers: a room's rule has six values, not {}", values.size());
  Mode = static_cast<FdGameMode>(values[0]);
  BasePoint = values[1];
  // The rule gives minutes, so 30 becomes 1800; widening first keeps the product from overflowing
  // 32 bits.
  DurationOfSecond = int64_t{values[2]} * 60;
  Cost = {info.CostUnit, static_cast<FdCostMode>(values[3])};
  IpSwitch = values[4] == 1;
  GpsSwitch = values[5] == 1;
}

bool EbFdTableDetail::IsOwner() const {
  return GlobeData::GetInstance().GetOrbelUserLoginData().iUserID == OwnerUserId;
}

}  // namespace games::eightball
