#include "platform/native/native_variants.h"

#include "engine/core/types/json.h"
#include "engine/host/host.h"

namespace platform {
namespace {

constexpr char kRecordAudio[] = "android.permission.RECORD_AUDIO";

constexpr std::pair<std::string_view, EPermissionType> kPermissions[] = {
    {"android.permission.CAMERA", EPermissionType::Camera},
    {kRecordAudio, EPermissionType::Microphone},
    {"android.permission.ACCESS_FINE_LOCATION", EPermissionType::FineLocation},
    {"android.permission.ACCESS_COARSE_LOCATION", EPermissionType::CoarseLocation},
    {"android.permission.READ_EXTERNAL_STORAGE", EPermissionType::ExternalStorageRead},
    {"android.permission.WRITE_EXTERNAL_STORAGE", EPermissionType::ExternalStorageWrite},
};

}  // namespace

Ref<AndroidNativeHelper> AndroidNativeHelper::CreateAnew() {
  if (const Ref<SceneObject> earlier = Scenes::Find(kObjectName)) earlier->DestroyNow();
  const Ref<SceneObject> object = SceneObject::Create(kObjectName);
  object->KeepAcrossScenes();
  return object->Add<AndroidNativeHelper>();
}

std::string AndroidNativeHelper::GetJson(const std::string& msgType, const std::optional<ValueMap>& msgData) {
  return ToIndentedJson(ValueMap{{"msgtype", msgType}, {"data", msgData.value_or(ValueMap())}});
}

void AndroidNativeHelper::CallJava(const ValueList& args) {
  try {
    Host::Call(GetJavaClassName(), kJavaMethod, args);
  } catch (const HostError& error) {
    Log::Error(error.what());
  }
}

EPermissionType AndroidNativeHelper::GetEPermissionType(std::string_view name) {
  for (const auto& [androidName, type] : kPermissions) {
    if (name == androidName) return type;
  }
  return EPermissionType::None;
}

bool AndroidNativeHelper::GetHasMicrophone() { return Host::HasPermission(kRecordAudio); }

void AndroidNativeHelper::RequestMicrophone() {
  Host::RequestPermission(this, kRecordAudio, [this](PermissionAnswer answer) {
    switch (answer) {
      case PermissionAnswer::Granted:
        return PermissionGranted(kRecordAudio);
      case PermissionAnswer::Denied:
        return PermissionDenied(kRecordAudio);
      case PermissionAnswer::DeniedForGood:
        return PermissionDeniedAndDontAskAgain(kRecordAudio);
    }
  });
}

void AndroidNativeHelper::RequestInstallPermission() {
  Log::Info("RequestAndroidInstall");
  Request("requestInstall");
}

void AndroidNativeHelper::RequestHMUpdate(bool bForce) {
  mHmUpdate = EHMUpdate::Requesting;
  Log::Info("RequestHMUpdate");
  Request("hmUpdate", {{"force", bForce}});
}

void AndroidNativeHelper::Describe(Type<AndroidNativeHelper>& type) {
  using Self = AndroidNativeHelper;
  type.Base<NativeHelper>()
      .Method("GetJavaClassName", [](Self&) { return GetJavaClassName(); })
      .Method("GetJson", [](Self&, std::string name, std::optional<ValueMap> data) { return GetJson(name, data); },
              {nullptr})
      .Method("CallJava", [](Self&, Rest args) { CallJava(args.values); })
      .Method("GetEPermissionType", [](Self&, std::string name) { return GetEPermissionType(name); }, {""})
      .Method("PermissionGranted", &Self::PermissionGranted)
      .Method("PermissionDenied", &Self::PermissionDenied)
      .Method("PermissionDeniedAndDontAskAgain", &Self::PermissionDeniedAndDontAskAgain);
}

std::string iOSNativeHelper::Note(std::string_view operation) {
  Log::Info("iOSNativeHelper——> {}", operation);
  return {};
}

bool iOSNativeHelper::GetHasMicrophone() {
  Note("GetHasMicrophone");
  return Host::HasPermission(kRecordAudio);
}

void iOSNativeHelper::Describe(Type<iOSNativeHelper>& type) {
  using Self = iOSNativeHelper;
  type.Base<NativeHelper>()
      .Method("GetJavaClassName", [](Self&) { return Note("GetJavaClassName"); })
      .Method("GetJson", [](Self&, Rest) { return Note("GetJson"); })
      .Method("CallJava", [](Self&, Rest) { Note("CallJava-----"); })
      .Method("GetEPermissionType",
              [](Self&, std::string name) { return AndroidNativeHelper::GetEPermissionType(name); }, {""})
      .Method("PermissionGranted", [](Self&, Rest) { Note("PermissionGranted"); })
      .Method("PermissionDenied", [](Self&, Rest) { Note("PermissionDenied"); })
      .Method("PermissionDeniedAndDontAskAgain", [](Self&, Rest) { Note("PermissionDeniedAndDontAskAgain"); });
}

}  // namespace platform
