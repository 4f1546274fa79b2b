#include "framework/state/client_context.h"

#include "framework/config/agent_profiles.h"
#include "framework/config/globe_text.h"
#include "framework/config/server_profiles.h"
#include "framework/host/platform_api.h"
#include "framework/models/gd_util.h"
#include "framework/state/globe_data.h"
#include "net/client_context.h"

namespace framework {
namespace {

const OrbelUserLoginDataDef& StartRecord() { return GlobeData::GetInstance().GetOrbelUserLoginData(); }

/// Null in a scene without models, such as a start screen.
std::shared_ptr<FactoryGlobalParams> SceneParams() {
  return GdUtil::AllGlobalParamsDictionary().Find(Scenes::ActiveName());
}

class FrameworkContext : public net::IClientContext {
  net::UserIdentity StartUser() const override { return {StartRecord().iUserID, StartRecord().szUserToken}; }
  std::string DeviceUID() const override { return StartRecord().szDeviceUID; }

  net::UserIdentity ScenePlayer() const override {
    const auto player = GdUtil::GetPlay(Scenes::ActiveName());
    return player ? net::UserIdentity{player->iUserID, player->szUserToken} : net::UserIdentity{};
  }
  int LanguageType() const override {
    return SceneParams() ? SceneParams()->m_iLanguageType : StartRecord().iLaguageType;
  }
  std::string HttpKey() const override { return SceneParams() ? SceneParams()->m_strHttpKey : std::string(); }

  int AgentID() const override { return AgentProfiles::GetAgentID(); }
  bool IsTestAgent() const override { return AgentProfiles::IsTest(); }
  std::string CommErrLogURL() const override { return ServerProfiles::GetCommErrLogURL(); }
  std::string InfullNoticeURL() const override { return ServerProfiles::GetInfullNoticeURL(); }
  std::string BaseText(const std::string& key, const std::string& fallback) const override {
    return GlobeText::GetBaseText(key, fallback);
  }

  int PlatForm() const override { return PlatformAPI::GetPlatForm(); }
  std::string SelfAppVersion() const override { return PlatformAPI::GetSelfAppVersion(); }
  int NetStatusID() const override { return PlatformAPI::GetNetStatusID(); }
  int PrivacyConsentState(int kind) const override { return PlatformAPI::GetPrivacyState(kind); }
  std::string SystemLanguageName() const override { return PlatformAPI::GetSysLanguageName(); }
  std::string DeviceCountryCode() const override { return PlatformAPI::GetCountryName(); }
  std::string DeviceMaker() const override { return PlatformAPI::GetDeviceManufacturer(); }
  std::string DeviceModel() const override { return PlatformAPI::GetDeviceUserName(); }
  std::string MacAddress() const override { return PlatformAPI::GetMacAddress(); }
  std::string OsVersion() const override { return PlatformAPI::GetOsVersion(); }
};

}  // namespace

void InstallClientContext() { net::SetClientContext(std::make_shared<FrameworkContext>()); }

}  // namespace framework
