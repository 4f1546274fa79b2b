#include "framework/config/app_info.h"

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "engine/io/deployment.h"
#include "engine/render/graphics.h"
#include "engine/render/input.h"
#include "framework/host/platform_api.h"

namespace framework {
namespace {

struct ContentAddress {
  ContentAddress() : url(Deployment::Get(ClientAA::kTestServerSetting)) {
    if (!url.empty()) url += "/update/orbel/aa_1";
  }

  std::string url;
};

}  // namespace

std::optional<int> VersionNumber(std::string_view text) {
  int64_t number = 0;
  for (const std::string& piece : Split(text, ".")) {
    const auto part = ParseInt<uint32_t>(piece);
    if (!part) return std::nullopt;
    number = number * 100 + *part;
    if (number > INT32_MAX) return std::nullopt;
  }
  return static_cast<int>(number);
}

int AppInfo::GetAppVersion() {
  AppInfo& self = Service<AppInfo>();
  if (!self._isInit) self._appVersion = VersionNumber(PlatformAPI::GetSelfAppVersion()).value_or(0);
  self._isInit = true;
  return self._appVersion;
}

void AppInfo::SetDesignInfo() {
  Input::SetMultiTouch(false);
  Engine::SetTargetFrameRate(60);
  Graphics::Settings().verticalSync = 0;
  Graphics::Settings().keepAwake = true;
  Graphics::AmbientLight() = {1, 1, 1, 1};
}

void AppInfo::Describe(Type<AppInfo>& type) {
  type.Static("GetAppVersion", GetAppVersion).Static("SetDesignInfo", SetDesignInfo);
}

std::string& ClientAA::url() { return Service<ContentAddress>().url; }

}  // namespace framework
