#include "framework/host/platform_api.h"

#include "engine/host/host.h"
#include "engine/render/screen.h"

namespace framework {

using Android = PlatformAPI_Android;

Value Android::Call(std::string_view method, const ValueList& arguments) {
  return Host::Call(g_strPackageName, method, arguments);
}

std::string Android::CallForText(std::string_view method) {
  return FromValue<std::optional<std::string>>(Call(method)).value_or("");
}

int PlatformAPI::GetPlatForm() { return isAndroid() ? Type_Android : isIphone() ? Type_Ios : Type_Pc; }
bool PlatformAPI::IsWindows() { return Host::Device().platform == "Windows"; }
bool PlatformAPI::isIphone() { return Host::Device().platform == "iOS"; }
bool PlatformAPI::isAndroid() { return Host::Device().platform == "Android"; }

void PlatformAPI::SetCallBack(const std::string& strGO, const std::string& strFunc) {
  Android::Call("SetCallBack", {strGO, strFunc});
}

void PlatformAPI::OpenActivity(const std::string& /*strActivityName*/, const std::string& szUserLoginData) {
  Android::Call("FinishActivity", {-1, szUserLoginData});
}

std::string PlatformAPI::GetIMEI() {
  const std::string imei = Android::CallForText("GetIMEI");
  return imei.empty() ? "null" : imei;
}

std::string PlatformAPI::GetOsVersion() { return Android::CallForText("GetOsVersion"); }
std::string PlatformAPI::GetOsTypeName() { return Android::CallForText("GetOsTypeName"); }
std::string PlatformAPI::GetSelfAppVersion() { return Android::CallForText("GetSelfAppVersion"); }
std::string PlatformAPI::GetSysLanguageName() { return Android::CallForText("GetSysLanguageName"); }
std::string PlatformAPI::GetCountryName() { return Android::CallForText("GetCountryName"); }
std::string PlatformAPI::GetDeviceManufacturer() { return Android::CallForText("GetDeviceManufacturer"); }
std::string PlatformAPI::GetDeviceUserName() { return Android::CallForText("GetDeviceUserName"); }

int PlatformAPI::GetPrivacyState(int iPrivacyType) {
  return FromValue<int>(Android::Call("GetPrivacyState", {iPrivacyType}));
}

void PlatformAPI::OpenBrowser(const std::string& szUrl) { Android::Call("OpenBrowser", {szUrl}); }

void PlatformAPI::OpenWebView(const std::string& strURL, const std::string& strTitleName, bool bPortraitb,
                              const std::string& extraInfo) {
  Android::Call("OpenWebView", {strURL, strTitleName + extraInfo, bPortraitb ? "1" : "0"});
}

void PlatformAPI::ShareRequest(int iType, const std::string& strParam) {
  Log::Info("ShareRequest type={} param={}", iType, strParam);
  Host::Call(Android::kShareClass, "ShareRequest", {iType, strParam});
}

void PlatformAPI::WWVac(int iType, const std::string& strParam) {
  Host::Call(Android::kPurchaseClass, "WWVac", {iType, strParam});
}

void PlatformAPI::WWVacFinish(int iType) { Host::Call(Android::kPurchaseClass, "WWVacFinish", {iType}); }

std::string PlatformAPI::GetNetStatusName() { return std::array{"NONE", "GPRS", "WIFI"}[GetNetStatusID()]; }

int PlatformAPI::GetNetStatusID() {
  const Network network = Host::Device().network;
  return network == Network::Local ? 2 : network == Network::Carrier ? 1 : 0;
}

int PlatformAPI::GetScreenOrientation() { return Screen::Height() >= Screen::Width() ? 1 : 0; }

void PlatformAPI::Describe(Type<PlatformAPI>& type) {
  type.Static("GetPlatForm", GetPlatForm)
      .Static("IsWindows", IsWindows)
      .Static("isIphone", isIphone)
      .Static("isAndroid", isAndroid)
      .Static("SetCallBack", SetCallBack)
      .Static("OpenActivity", OpenActivity)
      .Static("GetMacAddress", GetMacAddress)
      .Static("GetIMEI", GetIMEI)
      .Static("GetOsVersion", GetOsVersion)
      .Static("GetOsTypeName", GetOsTypeName)
      .Static("GetSelfAppVersion", GetSelfAppVersion)
      .Static("GetPrivacyState", GetPrivacyState)
      .Static("GetSysLanguageName", GetSysLanguageName)
      .Static("GetCountryName", GetCountryName)
      .Static("GetDeviceManufacturer", GetDeviceManufacturer)
      .Static("GetDeviceUserName", GetDeviceUserName)
      .Static("OpenBrowser", OpenBrowser)
      .Static("OpenWebView", OpenWebView)
      .Static("ShareRequest", ShareRequest)
      .Static("WWVac", WWVac)
      .Static("WWVacFinish", WWVacFinish)
      .Static("GetNetStatusName", GetNetStatusName)
      .Static("GetNetStatusID", GetNetStatusID)
      .Static("GetScreenOrientation", GetScreenOrientation)
      .Static("GetV6IP", GetV6IP)
      .Static("SetScreenOrientation", SetScreenOrientation)
      .Static("HideKeyboard", HideKeyboard)
      .Static("InAppPurchase", InAppPurchase);
}

}  // namespace framework
