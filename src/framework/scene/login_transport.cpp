/*
 * Describes the HTTP transport to the login server from the global parameters, which must be
 * filled before the call.
 */
#include "framework/scene/login_transport.h"

#include "framework/config/server_profiles.h"
#include "framework/models/gd_util.h"
#include "net/login/envelope.h"

namespace framework {

DispatcherInfo LoginServerTransport() {
  const FactoryGlobalParams& params = GdUtil::GlobalParams();
  // Fields not named here keep their defaults, so host names are looked up through HTTP-DNS,
  // except those in m_dicDPlusIP.
  return {.m_type = DispathcerType::HTTP,
          .m_dispatcherKey = params.m_strHttpKey,
          .m_strURL = params.m_strUrl,
          .m_strBakURL = params.m_strBakUrl,
          .m_dicDPlusIP = ServerProfiles::GetDNSInfo(),
          .m_aesDec = std::make_shared<net::HttpAesDec>(),
          .m_logicDataBale = std::make_shared<net::HttpLogicDataPack>()};
}

}  // namespace framework
