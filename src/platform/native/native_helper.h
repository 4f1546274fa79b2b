// The bridge to the operating system's side of the app: requests go out, and notices come in and are remembered.
#pragma once

#include "framework/common/singleton.h"
#include "platform/prelude.h"

namespace platform {

enum class EPermissionType {
  None,
  Camera,
  Microphone,
  FineLocation,
  CoarseLocation,
  ExternalStorageRead,
  ExternalStorageWrite,
  InstallPermission
};

/// The receiving side. Each platform's variant does the sending.
class NativeHelper : public framework::Singleton<NativeHelper> {
 public:
  enum class ENetState { Celluar, None, Wifi };
  enum class EInstallPermission { Requesting, Denied, Granted };
  enum class EHMUpdate { Requesting, Cancle, Error, Done };

  static constexpr char sDownloadProgress[] = "DownloadProgress";
  static constexpr char sOnNetStateBack[] = "csharpGetNetState";
  static constexpr char sOnInstallBack[] = "csharpInstallPermission";
  static constexpr char sHMUpdate[] = "csharpHMUpdate";

  /// The name and data of each notice that is not one of the four above.
  Event<const std::string&, const std::string&> onReceiveMsgEvent;
  /// The app package's bytes: in all, and so far.
  Event<int64_t, int64_t> onDownloadProgressChange;
  Event<ENetState> onNetStateBack;
  Event<EPermissionType> onPermissionGranted, onPermissionDenied, onPermissionDeniedAndDontAskAgain;

  /// The native side calls this by name, with {"name": text, "data": text}.
  virtual void OnReceiveMsg(const std::string& msg);

  /// What was last reported.
  ENetState GetNetState() const { return mNetState; }
  virtual EHMUpdate GetEHMUpdate() const { return mHmUpdate; }
  virtual EInstallPermission GetEInstallPermission() const { return mInstallPermission; }

  virtual void HideSplashScreen() = 0;
  virtual void SendReport(int32_t code) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void DownLoadApK(const std::string& url) = 0;
  virtual void PullNetState() = 0;
  virtual bool GetHasMicrophone() = 0;
  virtual void RequestMicrophone() = 0;
  virtual void RequestInstallPermission() = 0;
  /// Asks the store itself to update the app.
  virtual void RequestHMUpdate(bool bForce) = 0;

  static void Describe(Type<NativeHelper>& type);

 protected:
  EHMUpdate mHmUpdate = EHMUpdate::Requesting;

 private:
  struct JsonData {
    std::string name, data;
  };

  static std::optional<JsonData> ReadNotice(const std::string& msg);
  void InvokeProgressChange(const std::string& data);
  void OnReceiveNetState(const std::string& data);
  void OnReceiveInstallPermission(const std::string& data);
  void OnReceiveHMUpdate(const std::string& data);

  ENetState mNetState = ENetState::Celluar;
  EInstallPermission mInstallPermission = EInstallPermission::Requesting;
};

/// Registers this sub-folder's types.
void RegisterNativeTypes();

}  // namespace platform
