/*
 * Reads the server's settings file to decide whether a new app is required or worth a notice, and
 * wraps the file system's check and download of the default package. CoCheckAppUpdate fetches and
 * parses the file into mSettingDic, then the Read methods turn its entries into flags and
 * versions, and the release notes come last by a second request. Bad or absent entries are logged
 * or skipped, so one of them does not stop the others. Routines that go on after a wait hold a Ref
 * to the component and test it before touching members.
 */
#include "launcher/update/hur.h"

#include "content/packages/file_system.h"
#include "content/settings/app_settings.h"
#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "lua/library/mono_extension.h"
#include "platform/native/native_helper.h"

namespace launcher {
namespace {

using content::AppSettings;
using content::FileSystem;
using platform::NativeHelper;

constexpr int kTimeout = 6;

/// Empty when the request failed or gave only blanks.
std::optional<std::string> TextOf(const WebRequest& request) {
  std::string text = request.Response().Text();
  return request.Failed() || IsBlank(text) ? std::nullopt : std::optional(std::move(text));
}

/// Empty, with the reason logged, when there is no content server.
std::string SettingsAddress() {
  try {
    // Getting the address may throw an Error. It is caught here, so the caller only has to test
    // for an empty string.
    const std::string base = AppSettings::GetForceFileCDN();
    if (!IsBlank(base)) return base + HUr::GetVersionSettingName();
    Log::Error("cdn或者version为空");
  } catch (const Error& error) {
    Log::Error(error.what());
  }
  return {};
}

/// `setting` is the one that it is wanted for, which the error names.
std::optional<int32_t> LocalAppVersion(const std::string& setting) {
  const std::optional<int32_t> version = ParseInt(AppSettings::GetAppVersion());
  if (!version) Log::Error("localersion错误{}", setting);
  return version;
}

std::optional<HUr::EUpdateTipsType> ParseTipsType(std::string_view text) {
  using enum HUr::EUpdateTipsType;
  // A name must match exactly after trimming. Other text is read as a number in the enum's order,
  // so "1" means OnWifi. The number is not checked against the range: 7 gives a value that
  // ApplyTipsType treats like Always.
  for (const auto& [name, type] : {std::pair{"Always", Always}, {"OnWifi", OnWifi}, {"Never", Never}}) {
    if (Trim(text) == name) return type;
  }
  const std::optional<int32_t> number = ParseInt(text);
  return number ? std::optional(static_cast<HUr::EUpdateTipsType>(*number)) : std::nullopt;
}

}  // namespace

std::string HUr::GetVersionSettingName() { return AppSettings::GetPlatform() + "_settings.txt"; }

std::shared_ptr<WebRequest> HUr::GetRequest(const std::string& url) {
  return WebRequest::Send(lua::MonoExtension::GetAntiCacheRequest(url, kTimeout));
}

bool HUr::IsOnWifi() {
  // Indexed by the enum's value, so the order here has to follow ENetState.
  constexpr const char* kNames[] = {"Celluar", "None", "Wifi"};
  const NativeHelper::ENetState state = NativeHelper::Get()->GetNetState();
  Log::Info("helper netstate:{0}", kNames[static_cast<int>(state)]);
  return state == NativeHelper::ENetState::Wifi;
}

Routine HUr::CoCheckAppUpdate() {
  const Ref self(this);  // This runs as part of its caller, which may outlive the component.
  // Comes ahead of the request, as ApplyTipsType may read the net state through IsOnWifi once the
  // settings are in.
  NativeHelper::Get()->PullNetState();
  const std::string address = SettingsAddress();
  if (address.empty()) co_return;
  Log::Info("检查强更文件地址->:{}", address);
  const auto request = GetRequest(address);
  co_await request;
  const std::optional<std::string> text = TextOf(*request);
  // The component may have gone during the wait, so self is tested before any member is used.
  if (!text || !self) co_return;

  try {
    // If parsing throws, the assignment does not happen and the earlier settings stay.
    mSettingDic = content::ConfigUtil::ParseKVPair(*text);
  } catch (const FormatError& error) {
    co_return Log::Error("读取versionsetting错误{}", error.what());
  }
  if (const std::string* url = Setting(sDownloadUrl)) mDownloadUrl = *url;
  ReadForcedVersion();
  ReadLatestVersion();
  // The flags and versions are already set by now, so failing to get the notes costs only the
  // text.
  co_await FetchReleaseNotes();
}

// The result points into mSettingDic and holds only until the map is replaced. Null means that the
// key is absent, which callers take as nothing to do.
const std::string* HUr::Setting(std::string_view key) const {
  const auto found = mSettingDic.find(key);
  return found == mSettingDic.end() ? nullptr : &found->second;
}

void HUr::ReadForcedVersion() {
  const std::string* setting = Setting(sFoceUpdateKey);
  if (!setting) return;
  const std::optional<int32_t> lowest = ParseInt(*setting);
  if (!lowest) return Log::Error("remote错误{}", *setting);
  // This setting is a plain app version, not packed like the latest one. The comparison is strict:
  // with a lowest of 12, a local 11 is forced to update and a local 12 is not.
  if (const auto version = LocalAppVersion(*setting)) mForceAppUpdate = *version < *lowest;
}

void HUr::ReadLatestVersion() {
  const std::string* setting = Setting(sLatestAppVersionKey);
  if (!setting) return;
  const std::optional<int32_t> latest = ParseInt(*setting);
  if (!latest) return Log::Error("newApppversion错误{}", *setting);
  // Packs two versions in one number, the app's above the low 16 bits and the resources' in them.
  // 196613 is 3 * 65536 + 5, so app 3 and resources 5, which GetLatestFullVersion gives as "3.5".
  mLatestVersion = *latest;
  if (const auto version = LocalAppVersion(*setting)) mNoticeNewApp = *version < GetLatestAppVersion();
  // Must follow the line that sets mNoticeNewApp, because it can only take the notice back.
  ApplyTipsType();
}

void HUr::ApplyTipsType() {
  const std::string* setting = Setting(sUpdateAppTipsType);
  if (!setting) return;
  const std::optional<EUpdateTipsType> type = ParseTipsType(*setting);
  // An unreadable type is logged and then equals neither value below, so the notice stays as it
  // was.
  if (!type) Log::Error("upType错误:{}", *setting);
  if (type == EUpdateTipsType::Never || (type == EUpdateTipsType::OnWifi && !IsOnWifi())) mNoticeNewApp = false;
}

Routine HUr::FetchReleaseNotes() {
  const Ref self(this);
  const std::string* address = Setting(sNewVersionInfoKey);
  if (!address || IsBlank(*address)) co_return;
  const auto request = GetRequest(*address);
  // The address pointer is not used after this wait, during which the map could change.
  co_await request;
  if (const auto text = TextOf(*request); text && self) mNewVersionInfoText = text;
}

std::string HUr::GetLatestFullVersion() const {
  return fmt::format("{0}.{1}", GetLatestAppVersion(), GetLatestResVersion());
}

// Answers at once in place of the user, so a script can await the same prompts with or without
// windows.
Routine HUr::Agree() {
  mConfirmState = EConfirmUpdate::Yes;
  co_return;
}

Routine HUr::CoWaitForHMUpdate() {
  while (NativeHelper::Get()->GetEHMUpdate() == NativeHelper::EHMUpdate::Requesting) co_await NextFrame();
}

Routine HUr::CoCheckUpdate() { return FileSystem::Get().CheckUpdate(); }
Routine HUr::CoCheckForceUpdate() { return FileSystem::Get().CheckForceUpdate(); }
int64_t HUr::GetDownloadSize() const { return FileSystem::Get().GetDownloadSize(); }

Routine HUr::CoDoUpdate() {
  bool failed = false;
  co_await FileSystem::Get().UpdateAsset([&failed, self = Ref(this)](float value) {
    // Each report sets this anew, so the last one decides. The reference stays valid because the
    // local lives in this routine's frame while it waits for UpdateAsset.
    failed = value <= kFailed;
    if (self) self->SetProgress(value);
  });
  // Thrown only after the wait, as SetProgress has turned a failing -1 into 1 and the progress
  // alone no longer shows the failure.
  if (failed) throw Error("The update could not be downloaded");
}

void HUr::Describe(Type<HUr>& type) {
  DescribeSingleton(type)
      .Static("GetVersionSettingName", &GetVersionSettingName)
      .Method("CoCheckAppUpdate", &HUr::CoCheckAppUpdate)
      .Method("IsForceAppUpdate", &HUr::IsForceAppUpdate)
      .Method("IsNoticeNewApp", &HUr::IsNoticeNewApp)
      .Method("GetLatestFullVersion", &HUr::GetLatestFullVersion)
      .Method("GetDownloadUrl", &HUr::GetDownloadUrl)
      .Method("GetNewVersionInfoText", &HUr::GetNewVersionInfoText)
      .Method("ShowForceUpdateAppTip", &HUr::ShowForceUpdateAppTip)
      .Method("CoWaitForUpdateAppConfirm", &HUr::CoWaitForUpdateAppConfirm)
      .Method("NaviToAppUpdate", &HUr::NaviToAppUpdate)
      .Method("CoWaitForHMUpdate", &HUr::CoWaitForHMUpdate)
      .Method("CoCheckUpdate", &HUr::CoCheckUpdate)
      .Method("CoCheckForceUpdate", &HUr::CoCheckForceUpdate)
      .Method("GetDownloadSize", &HUr::GetDownloadSize)
      .Method("CanUpdateRes", &HUr::CanUpdateRes)
      .Method("CoWaitForConfirm", &HUr::CoWaitForConfirm)
      .Method("CoDoUpdate", &HUr::CoDoUpdate)
      .Method("GetProgress", &HUr::GetProgress)
      .Method("SetProgress", &HUr::SetProgress)
      .Method("GetTip", &HUr::GetTip)
      .Method("GetConfirmUpdate", &HUr::GetConfirmUpdate)
      .Method("SetConfirmUpdate", &HUr::SetConfirmUpdate);
}

}  // namespace launcher
