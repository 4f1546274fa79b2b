#include "framework/models/factory_global_params.h"

#include "framework/config/app_info.h"
#include "framework/host/platform_api.h"
#include "framework/models/gd_util.h"

namespace framework {

FactoryGlobalParams::FactoryGlobalParams() {
  const std::string version = PlatformAPI::GetSelfAppVersion();
  if (const auto number = VersionNumber(version)) {
    szVersion = version;
    iVersion = *number;
  }
}

void FactoryGlobalParams::SetGameInfo(const std::string& ip, uint32_t port, const std::string& intranetIp,
                                      uint32_t intranetPort) {
  SetOnlyGameInfo(ip, port, intranetIp, intranetPort);
  m_strMainKey = fmt::format("{}:{}", m_strIP, m_iMainPort);
  m_strAllKey = fmt::format("{}:{}", m_strIP, m_iAllPort);
}

void FactoryGlobalParams::SetOnlyGameInfo(const std::string& ip, uint32_t port, const std::string& intranetIp,
                                          uint32_t intranetPort) {
  m_strIP = ip;
  m_iMainPort = port;
  m_iAllPort = port + 1;
  m_strIntranetIP = intranetIp;
  m_iIntranetMainPort = intranetPort;
  m_iIntranetAllPort = intranetPort + 1;
}

void FactoryGlobalParams::SetGameInfo(const std::string& url, const std::string& bakUrl) {
  m_strUrl = url;
  m_strBakUrl = bakUrl;
  m_strHttpKey = url;
}

void FactoryGlobalParams::SyncData(const std::string& sceneName) {
  const auto earlier = GdUtil::AllGlobalParamsDictionary().Find(sceneName);
  if (!earlier) return;
  m_iCountryID = earlier->m_iCountryID;
  m_iLanguageType = earlier->m_iLanguageType;
}

void FactoryGlobalParams::Describe(Type<FactoryGlobalParams>& type) {
  using Params = FactoryGlobalParams;
  type.Property("m_strIP", &Params::m_strIP)
      .Property("m_iMainPort", &Params::m_iMainPort)
      .Property("m_strMainKey", &Params::m_strMainKey)
      .Property("m_strUrl", &Params::m_strUrl)
      .Property("m_strHttpKey", &Params::m_strHttpKey)
      .Field("m_iCountryID", &Params::m_iCountryID)
      .Field("m_iLanguageType", &Params::m_iLanguageType)
      .Property("szVersion", &Params::szVersion)
      .Property("iVersion", &Params::iVersion);
}

}  // namespace framework
