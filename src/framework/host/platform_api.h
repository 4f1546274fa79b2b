// The module's calls into the host app and the device.
#pragma once

#include "framework/prelude.h"

namespace framework {

/// The host's Android classes.
struct PlatformAPI_Android {
  static constexpr std::string_view g_strPackageName = "com.base.AndroidApi";
  static constexpr std::string_view kShareClass = "com.third.share.ShareManage";
  static constexpr std::string_view kPurchaseClass = "com.third.vac.VacManage";

  /// A static method of the main class.
  static Value Call(std::string_view method, const ValueList& arguments = {});
  /// No answer is the empty text.
  static std::string CallForText(std::string_view method);
  static std::string GetMacAddress() { return CallForText("GetMacAddress"); }
};

/// Catches nothing: a class or method that the host lacks throws HostError.
class PlatformAPI {
 public:
  enum PlatformType { Type_Pc, Type_Android, Type_Ios };

  // The host's vocabulary
  static constexpr int type_Result_Succ = 0;
  static constexpr int type_Result_Fail = 1;
  static constexpr std::string_view OrbelMessageType_orientation = "orientation";
  static constexpr std::string_view OrbelMessageType_webparam = "webparam";
  static constexpr std::string_view OrbelMessageType_webclose = "webclose";
  static constexpr std::string_view OrbelMessageType_onDestroy = "onDestroy";
  static constexpr std::string_view OrbelMessageType_onPause = "onPause";
  static constexpr std::string_view OrbelMessageType_onResume = "onResume";
  static constexpr std::string_view OrbelMessageType_cmdline = "{}";

  /// The host's device record names its platform: "Android", "iOS" or "Windows".
  static int GetPlatForm();
  static bool IsWindows();
  static bool isIphone();
  static bool isAndroid();

  /// The host later calls that method of the scene object of that name, with the start record.
  static void SetCallBack(const std::string& strGO, const std::string& strFunc);
  /// Hands the host the return record, and the host closes the module. The activity's name is not passed on.
  static void OpenActivity(const std::string& strActivityName, const std::string& szUserLoginData);

  static std::string GetMacAddress() { return "null"; }
  /// "null" when the host gives none.
  static std::string GetIMEI();
  static std::string GetOsVersion();
  static std::string GetOsTypeName();
  static std::string GetSelfAppVersion();
  static int GetPrivacyState(int iPrivacyType);
  static std::string GetSysLanguageName();
  static std::string GetCountryName();
  static std::string GetDeviceManufacturer();
  static std::string GetDeviceUserName();

  static void OpenBrowser(const std::string& szUrl);
  static void OpenWebView(const std::string& strURL, const std::string& strTitleName, bool bPortraitb,
                          const std::string& extraInfo);
  static void ShareRequest(int iType, const std::string& strParam);
  /// Starts a store purchase; the host reports its outcome by calling "CallBackRefuelResult".
  static void WWVac(int iType, const std::string& strParam);
  /// Lets the host settle a purchase that the web server has accepted.
  static void WWVacFinish(int iType);

  /// "WIFI", "GPRS" or "NONE".
  static std::string GetNetStatusName();
  /// 2 on a local network, 1 on carrier data, 0 without a network.
  static int GetNetStatusID();
  /// 1 in portrait, 0 in landscape.
  static int GetScreenOrientation();
  /// The address to connect to and its family, joined by "&".
  static std::string GetV6IP(const std::string& v4ip) { return v4ip + "&vip4"; }

  /// An Android host does these three itself.
  static void SetScreenOrientation(const std::string& /*strOrientation*/) {}
  static void HideKeyboard() {}
  static void InAppPurchase(const std::string& /*strOrderID*/, const std::string& /*strProductID*/) {}

  static void Describe(Type<PlatformAPI>& type);
};

}  // namespace framework
