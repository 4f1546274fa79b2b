// The steps of a hot update: of the app itself, and of the default package. The start script puts them in order.
#pragma once

#include "content/settings/config_util.h"
#include "engine/io/web_request.h"
#include "framework/common/singleton.h"
#include "launcher/prelude.h"

namespace launcher {

inline float Megabytes(int64_t bytes) { return static_cast<float>(bytes) / (1 << 20); }

/// This base has no windows, and agrees to everything.
class HUr : public framework::Singleton<HUr> {
 public:
  enum class EUpdateTipsType { Always, OnWifi, Never };
  enum class EConfirmUpdate { None, Yes, Skip, Force };

  static constexpr char sFoceUpdateKey[] = "forceAppUpdate";
  static constexpr char sLatestAppVersionKey[] = "latestAppVersion";
  static constexpr char sDownloadUrl[] = "downloadUrl";
  static constexpr char sUpdateAppTipsType[] = "updateAppTipsType";
  static constexpr char sNewVersionInfoKey[] = "newVersionInfo";

  // The app

  static std::string GetVersionSettingName();
  /// Reads the server's settings file. What that does not say, or cannot be fetched, stays as it was.
  Routine CoCheckAppUpdate();
  bool IsForceAppUpdate() const { return mForceAppUpdate; }
  bool IsNoticeNewApp() const { return mNoticeNewApp; }
  /// "<app version>.<resource version>"
  std::string GetLatestFullVersion() const;
  const std::string& GetDownloadUrl() const { return mDownloadUrl; }
  const std::optional<std::string>& GetNewVersionInfoText() const { return mNewVersionInfoText; }

  virtual void ShowForceUpdateAppTip() {}
  virtual Routine CoWaitForUpdateAppConfirm() { return Agree(); }
  /// Takes the user to the new app, by the route of the channel.
  virtual void NaviToAppUpdate() {}
  virtual Routine CoWaitForHMUpdate();

  // The default package

  Routine CoCheckUpdate();
  Routine CoCheckForceUpdate();
  /// Bytes, once CoCheckUpdate has ended; -1 when that failed.
  int64_t GetDownloadSize() const;
  bool CanUpdateRes() const { return true; }
  virtual Routine CoWaitForConfirm() { return Agree(); }
  /// Throws when the download fails. The progress ends at 1 either way.
  Routine CoDoUpdate();
  float GetProgress() const { return mProgress; }
  void SetProgress(float val) { mProgress = val <= kFailed ? 1 : val; }
  const std::optional<std::string>& GetTip() const { return mTip; }

  /// The user's answer. A prompt ends at once unless it is None, so reset it before each.
  EConfirmUpdate GetConfirmUpdate() const { return mConfirmState; }
  void SetConfirmUpdate(EConfirmUpdate state) { mConfirmState = state; }

  static void Describe(Type<HUr>& type);

 private:
  static constexpr float kFailed = -1;

  static std::shared_ptr<WebRequest> GetRequest(const std::string& url);
  static bool IsOnWifi();

  Routine Agree();
  const std::string* Setting(std::string_view key) const;
  void ReadForcedVersion();
  void ReadLatestVersion();
  void ApplyTipsType();
  Routine FetchReleaseNotes();
  int32_t GetLatestAppVersion() const { return mLatestVersion >> 16; }
  int32_t GetLatestResVersion() const { return mLatestVersion & 0xffff; }

  content::KeyValues mSettingDic;
  bool mForceAppUpdate = false, mNoticeNewApp = false;
  int32_t mLatestVersion = 0;
  std::string mDownloadUrl;
  std::optional<std::string> mNewVersionInfoText, mTip;
  float mProgress = 0;
  EConfirmUpdate mConfirmState = EConfirmUpdate::None;
};

}  // namespace launcher
