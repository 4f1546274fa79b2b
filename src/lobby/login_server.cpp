/*
 * Reads the login server's replies in their fixed order: a result first, then the error text if
 * that result is not 0, or else the data.
 */
#include "lobby/login_server.h"

#include "engine/core/text/parse.h"
#include "framework/config/server_profiles.h"
#include "framework/models/gd_util.h"
#include "framework/state/globe_data.h"

namespace lobby {

void UseProfileLoginServer() {
  GdUtil::GlobalParams().SetGameInfo(ServerProfiles::GetHttpURL(), ServerProfiles::GetHttpURLBak());
}

// The reader is left just behind the result, where the caller's first Read goes on.
Answer::Answer(ByteView reply) : m_reader(reply) {
  if (Read<Msg::CommonRes>().iResult != 0) m_error = Read<CommonError>().szEorrContent;
}

void StoreRooms(Answer& answer) {
  // Both counts precede the lists, and the room types precede the servers, so these reads cannot
  // be reordered.
  const auto counts = answer.Read<RoomInfoRes>();
  auto roomTypes = answer.Read<HttpRoomTypeInfo>(counts.iRoomTypeNum);
  auto servers = answer.Read<HttpServerInfo>(counts.iServerNum);
  GlobeData::GetInstance().m_vcRoomTypeInfo = std::move(roomTypes);
  GlobeData::GetInstance().m_vcServerInfo = std::move(servers);
}

MoneyLimits::MoneyLimits(const HttpRoomTypeInfo& room)
    : least(RequireNumber<int64_t>(room.szMinMoneyLimit)), most(RequireNumber<int64_t>(room.szMaxMoneyLimit)) {}

}  // namespace lobby
