// The app's version, its display settings, and where its content comes from.
#pragma once

#include "framework/prelude.h"

namespace framework {

/// Two digits for each part: "1.2.3" is 10203. None for a text that is not dotted numbers, or too large.
std::optional<int> VersionNumber(std::string_view text);

class AppInfo {
 public:
  /// Asks the host once; 0 when its text is no version.
  static int GetAppVersion();
  /// Runs the function once the version is known.
  static decltype(auto) InitPrepared(auto&& function) {
    GetAppVersion();
    return function();
  }
  /// One finger, 60 frames a second, a screen that stays awake, and white ambient light.
  static void SetDesignInfo();

  static void Describe(Type<AppInfo>& type);

 private:
  int _appVersion = 0;
  bool _isInit = false;
};

class ClientAA {
 public:
  /// The deployment setting that gives the test update server, as "https://host".
  static constexpr std::string_view kTestServerSetting = "content.testUpdateServer";

  /// The remote content's address. Until it is set, that on the test update server, if there is one.
  static std::string& url();
};

}  // namespace framework
