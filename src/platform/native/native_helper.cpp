#include "platform/native/native_helper.h"

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "engine/core/types/json.h"
#include "platform/native/lua_relays.h"
#include "platform/native/native_variants.h"

namespace platform {
namespace {

std::string TextOrEmpty(const Value& value) { return value.If<std::string>() ? *value.If<std::string>() : ""; }

void RegisterEnumerations() {
  using Net = NativeHelper::ENetState;
  RegisterEnum<Net>("ENetState", {{"Celluar", Net::Celluar}, {"None", Net::None}, {"Wifi", Net::Wifi}});
  using Install = NativeHelper::EInstallPermission;
  RegisterEnum<Install>(
      "EInstallPermission",
      {{"Requesting", Install::Requesting}, {"Denied", Install::Denied}, {"Granted", Install::Granted}});
  using Store = NativeHelper::EHMUpdate;
  RegisterEnum<Store>(
      "EHMUpdate",
      {{"Requesting", Store::Requesting}, {"Cancle", Store::Cancle}, {"Error", Store::Error}, {"Done", Store::Done}});
  using enum EPermissionType;
  RegisterEnum<EPermissionType>("EPermissionType", {{"None", None},
                                                    {"Camera", Camera},
                                                    {"Microphone", Microphone},
                                                    {"FineLocation", FineLocation},
                                                    {"CoarseLocation", CoarseLocation},
                                                    {"ExternalStorageRead", ExternalStorageRead},
                                                    {"ExternalStorageWrite", ExternalStorageWrite},
                                                    {"InstallPermission", InstallPermission}});
}

}  // namespace

std::optional<NativeHelper::JsonData> NativeHelper::ReadNotice(const std::string& msg) {
  try {
    const Value json = ParseJson(msg);
    JsonData notice{TextOrEmpty(json["name"]), TextOrEmpty(json["data"])};
    if (!IsBlank(notice.name)) return notice;
    Log::Error("Parse Json Error msg:{}", msg);
  } catch (const FormatError& error) {
    Log::Error("OnReceiveMsgError:{} msg:{}", error.what(), msg);
  }
  return std::nullopt;
}

void NativeHelper::OnReceiveMsg(const std::string& msg) {
  const std::optional<JsonData> notice = ReadNotice(msg);
  if (!notice) return;
  const auto& [name, data] = *notice;
  if (name == sDownloadProgress) return InvokeProgressChange(data);
  if (name == sOnNetStateBack) return OnReceiveNetState(data);
  if (name == sOnInstallBack) return OnReceiveInstallPermission(data);
  if (name == sHMUpdate) return OnReceiveHMUpdate(data);
  onReceiveMsgEvent.Raise(name, data);
}

void NativeHelper::InvokeProgressChange(const std::string& data) {
  const std::vector<std::string> pieces = Split(data, "-");
  if (pieces.size() != 2) return;
  const auto total = ParseInt<int64_t>(pieces[0]), current = ParseInt<int64_t>(pieces[1]);
  if (total && current) onDownloadProgressChange.Raise(*total, *current);
}

void NativeHelper::OnReceiveNetState(const std::string& data) {
  const int32_t code = ParseInt(data).value_or(0);
  Log::Info("parse netstate:{0}", code);
  mNetState = code == -1 ? ENetState::None : code == 1 ? ENetState::Wifi : ENetState::Celluar;
  onNetStateBack.Raise(mNetState);
}

void NativeHelper::OnReceiveInstallPermission(const std::string& data) {
  using enum EInstallPermission;
  const std::optional<int32_t> code = ParseInt(data);
  Log::Info("parse installPermission:{0}", code.value_or(0));
  mInstallPermission = code == 1 ? Granted : code == 0 ? Denied : Requesting;
}

void NativeHelper::OnReceiveHMUpdate(const std::string& data) {
  using enum EHMUpdate;
  Log::Info("OnReceiveHMUpdate:{}", data);
  const std::optional<int32_t> code = ParseInt(data);
  mHmUpdate = !code ? Requesting : code == 1 ? Done : code == 2 ? Cancle : Error;
}

void NativeHelper::Describe(Type<NativeHelper>& type) {
  using Self = NativeHelper;
  DescribeSingleton(type)
      .Event("onReceiveMsgEvent", &Self::onReceiveMsgEvent)
      .Event("onDownloadProgressChange", &Self::onDownloadProgressChange)
      .Event("onNetStateBack", &Self::onNetStateBack)
      .Event("onPermissionGranted", &Self::onPermissionGranted)
      .Event("onPermissionDenied", &Self::onPermissionDenied)
      .Event("onPermissionDeniedAndDontAskAgain", &Self::onPermissionDeniedAndDontAskAgain)
      .Method("OnReceiveMsg", &Self::OnReceiveMsg)
      .Method("GetNetState", &Self::GetNetState)
      .Method("GetEHMUpdate", &Self::GetEHMUpdate)
      .Method("GetEInstallPermission", &Self::GetEInstallPermission)
      .Method("HideSplashScreen", &Self::HideSplashScreen)
      .Method("SendReport", &Self::SendReport)
      .Method("OpenUrl", &Self::OpenUrl)
      .Method("DownLoadApK", &Self::DownLoadApK)
      .Method("PullNetState", &Self::PullNetState)
      .Method("GetHasMicrophone", &Self::GetHasMicrophone)
      .Method("RequestMicrophone", &Self::RequestMicrophone)
      .Method("RequestInstallPermission", &Self::RequestInstallPermission)
      .Method("RequestHMUpdate", &Self::RequestHMUpdate);
}

void RegisterNativeTypes() {
  RegisterEnumerations();
  Register<NativeHelper>("NativeHelper");
  Register<AndroidNativeHelper>(AndroidNativeHelper::kObjectName);
  Register<iOSNativeHelper>("iOSNativeHelper");
  RegisterDerived<WinNativeHelper, NativeHelper>("WinNativeHelper");
  RegisterDerived<JavaReciveLuaMgr, lua::LuaBehaviour>("JavaReciveLuaMgr");
  RegisterDerived<ObjectCReceiveLuaMgr, lua::LuaBehaviour>("ObjectCReceiveLuaMgr");
  Register<JavaReceiveMgr>("JavaReceiveMgr");
  Register<ObjectCReceiveMgr>("ObjectCReceiveMgr");
}

}  // namespace platform
