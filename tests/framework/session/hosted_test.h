// The fixture of tests that need a host, and scenes with names.
#pragma once

#include "engine/host/host.h"
#include "framework/host/platform_api.h"
#include "tests/packing/content_test.h"

namespace framework {

using testing::ElementsAre;
using testing::IsEmpty;

class HostedTest : public support::ContentTest {
 protected:
  HostedTest() {
    Host::Provide(PlatformAPI_Android::g_strPackageName, "GetSelfAppVersion", [](Arguments) { return "2.3.15"; });
    Host::Provide(PlatformAPI_Android::g_strPackageName, "FinishActivity", [this](Arguments arguments) {
      m_returned.push_back(FromValue<std::string>(arguments[1]));
      return Value();
    });
  }

  static void EnterScene(const std::string& name) { Scenes::LoadNow(*Template::Parse(name, "{}")); }

  std::vector<std::string> m_returned;  ///< The return records that the host has got.
};

}  // namespace framework
