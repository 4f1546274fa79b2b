#include "lobby/login_server.h"

#include "engine/core/text/parse.h"
#include "framework/config/server_profiles.h"
#include "framework/models/gd_util.h"
#include "framework/state/globe_data.h"
#include "net/login/envelope.h"

namespace lobby {

void UseProfileLoginServer() {
  GdUtil::GlobalParams().SetGameInfo(ServerProfiles::GetHttpURL(), ServerProfiles::GetHttpURLBak());
}

DispatcherInfo LoginServerTransport() {
  const FactoryGlobalParams& params = GdUtil::GlobalParams();
  return {.m_type = DispathcerType::HTTP,
          .m_dispatcherKey = params.m_strHttpKey,
          .m_strURL = params.m_strUrl,
          .m_strBakURL = params.m_strBakUrl,
          .m_dicDPlusIP = ServerProfiles::GetDNSInfo(),
          .m_aesDec = std::make_shared<HttpAesDec>(),
          .m_logicDataBale = std::make_shared<HttpLogicDataPack>()};
}

Answer::Answer(ByteView reply) : m_reader(reply) {
  if (Read<Msg::CommonRes>().iResult != 0) m_error = Read<CommonError>().szEorrContent;
}

void StoreRooms(Answer& answer) {
  const auto counts = answer.Read<RoomInfoRes>();
  auto roomTypes = answer.Read<HttpRoomTypeInfo>(counts.iRoomTypeNum);
  auto servers = answer.Read<HttpServerInfo>(counts.iServerNum);
  GlobeData::GetInstance().m_vcRoomTypeInfo = std::move(roomTypes);
  GlobeData::GetInstance().m_vcServerInfo = std::move(servers);
}

MoneyLimits::MoneyLimits(const HttpRoomTypeInfo& room)
    : least(RequireNumber<int64_t>(room.szMinMoneyLimit)), most(RequireNumber<int64_t>(room.szMaxMoneyLimit)) {}

}  // namespace lobby
