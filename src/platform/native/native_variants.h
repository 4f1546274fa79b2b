// The sending side of the native bridge, for each platform.
#pragma once

#include "platform/native/native_helper.h"

namespace platform {

/// Sends each request as {"msgtype": text, "data": object}. Answers come back as notices.
class AndroidNativeHelper : public NativeHelper {
 public:
  /// The scene object that the native side addresses.
  static constexpr char kObjectName[] = "AndroidNativeHelper";
  static constexpr char kJavaMethod[] = "OnRequest";

  /// Puts a bridge on a new object that survives scene loads. An earlier one goes first, or it would get the notices.
  static Ref<AndroidNativeHelper> CreateAnew();

  static std::string GetJavaClassName() { return "com.tarnix.sabrilo.JavaBridge"; }
  static std::string GetJson(const std::string& msgType, const std::optional<ValueMap>& msgData = {});
  /// A host without the class is logged.
  static void CallJava(const ValueList& args);
  static EPermissionType GetEPermissionType(std::string_view name);

  void HideSplashScreen() override { Request("hideSplash"); }
  void SendReport(int32_t code) override { Request("report_addRes", {{"code", code}}); }
  void OpenUrl(const std::string& url) override { Request("openWeb", {{"url", url}}); }
  void DownLoadApK(const std::string& url) override { Request("updateApk", {{"url", url}}); }
  void PullNetState() override { Request(sOnNetStateBack); }
  bool GetHasMicrophone() override;
  void RequestMicrophone() override;
  void RequestInstallPermission() override;
  void RequestHMUpdate(bool bForce) override;

  /// Each takes the permission's Android name.
  void PermissionGranted(std::string_view name) { onPermissionGranted.Raise(GetEPermissionType(name)); }
  void PermissionDenied(std::string_view name) { onPermissionDenied.Raise(GetEPermissionType(name)); }
  void PermissionDeniedAndDontAskAgain(std::string_view name) {
    onPermissionDeniedAndDontAskAgain.Raise(GetEPermissionType(name));
  }

  static void Describe(Type<AndroidNativeHelper>& type);

 private:
  static void Request(const std::string& msgType, const ValueMap& data = {}) { CallJava({GetJson(msgType, data)}); }
};

/// Only logs. An iOS port supplies the delivery.
class iOSNativeHelper : public NativeHelper {
 public:
  void HideSplashScreen() override { Note("HideSplashScreen"); }
  void SendReport(int32_t) override { Note("SendReport"); }
  void OpenUrl(const std::string&) override { Note("OpenUrl"); }
  void DownLoadApK(const std::string&) override { Note("DownLoadApK"); }
  void PullNetState() override { Note("PullNetState"); }
  bool GetHasMicrophone() override;
  void RequestMicrophone() override { Note("RequestMicrophone"); }
  void RequestInstallPermission() override { Note("RequestInstallPermission"); }
  void RequestHMUpdate(bool) override { Note("RequestHMUpdate"); }

  static void Describe(Type<iOSNativeHelper>& type);

 private:
  /// Gives the empty text, which is this variant's every answer.
  static std::string Note(std::string_view operation);
};

/// For a desktop or an editor: it sends nothing, and has every permission.
class WinNativeHelper : public NativeHelper {
 public:
  EInstallPermission GetEInstallPermission() const override { return EInstallPermission::Granted; }
  void HideSplashScreen() override {}
  void SendReport(int32_t) override {}
  void OpenUrl(const std::string&) override {}
  void DownLoadApK(const std::string&) override {}
  void PullNetState() override {}
  bool GetHasMicrophone() override { return true; }
  void RequestMicrophone() override {}
  void RequestInstallPermission() override {}
  void RequestHMUpdate(bool) override {}
};

}  // namespace platform
