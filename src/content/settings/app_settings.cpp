#include "content/settings/app_settings.h"

#include "content/settings/init_lang_util.h"
#include "engine/assets/assets.h"
#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/host/host.h"
#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "framework/host/platform_api.h"

namespace content {
namespace {

template <class E>
using Names = std::initializer_list<std::pair<const char*, E>>;

constexpr Names<EAppLang> kLanguages{{"AR", EAppLang::AR}, {"EN", EAppLang::EN}, {"ZH", EAppLang::ZH}};
constexpr Names<EAppNation> kNations{{"EG", EAppNation::EG},
                                     {"SA", EAppNation::SA},
                                     {"US", EAppNation::US},
                                     {"CN", EAppNation::CN},
                                     {"IQ", EAppNation::IQ}};
constexpr Names<EAppChannel> kChannels{{"Google", EAppChannel::Google},
                                       {"Official", EAppChannel::Official},
                                       {"Apple", EAppChannel::Apple},
                                       {"HM", EAppChannel::HM}};

struct State {
  std::optional<KeyValues> mSettingsDic;
  std::string mCdn;
  int32_t mIntAppVersion = 0;
};

template <class E>
std::string NameIn(Names<E> names, E value) {
  const auto found = std::ranges::find(names, value, [](const auto& entry) { return entry.second; });
  return found == names.end() ? "" : found->first;
}

template <class E>
std::vector<std::string> ListOf(Names<E> names) {
  std::vector<std::string> list;
  for (const auto& [name, value] : names) list.push_back(name);
  return list;
}

template <class E>
bool IsValueOf(Names<E> names, std::string_view text) {
  return ParseInt(text) || std::ranges::count(ListOf(names), text) > 0;
}

std::string UnlessBlank(std::string text, std::string fallback) { return IsBlank(text) ? fallback : text; }

std::optional<std::string> NilIfEmpty(std::string text) { return text.empty() ? std::nullopt : std::optional(text); }

}  // namespace

std::string NameOf(EAppChannel channel) { return NameIn(kChannels, channel); }

std::string AppSettings::sOfficialLink() { return Deployment::Get("officialLink"); }

KeyValues AppSettings::ReadConfig() {
  const auto builtIn = Assets::BuiltIn<TextAsset>(sAppsettingTxt);
  KeyValues settings = ConfigUtil::ParseKVPair(builtIn ? builtIn->text : "");
  if (const std::string cdn = Deployment::Get("cdn"); !cdn.empty()) settings["cdn"] = cdn;
  return settings;
}

KeyValues& AppSettings::GetSettingDic() {
  std::optional<KeyValues>& settings = Service<State>().mSettingsDic;
  if (!settings) settings = ReadConfig();
  return *settings;
}

std::string AppSettings::GetValue(std::string_view key) {
  const auto found = GetSettingDic().find(key);
  return found == GetSettingDic().end() ? "" : found->second;
}

void AppSettings::SetValue(const std::string& key, std::string val) {
  if (IsEditor() && !key.empty()) GetSettingDic()[key] = std::move(val);
}

Path AppSettings::GetExportPath() { return Folders::Packaged() / "Game_Logic/Slots/Resources/" / "appsettings.txt"; }

std::string AppSettings::ReadCDN() { return std::string(TrimEnd(GetValue("cdn"), "/\\")); }

std::string AppSettings::GetCurCDN() {
  std::string& cdn = Service<State>().mCdn;
  if (IsBlank(cdn)) cdn = ReadCDN();
  return cdn;
}

void AppSettings::SetCurCDN(std::string cdn) {
  if (!cdn.empty()) Service<State>().mCdn = std::move(cdn);
}

int AppSettings::GetCDNLength() { return static_cast<int>(UnitCount(GetCurCDN())); }

std::string AppSettings::GetSplicedCDN() {
  std::vector<std::string> steps = Split(GetCurCDN(), "/");
  if (steps.size() < 3) return {};
  steps.resize(steps.size() - 2);
  return Join(steps, "/") + "/";
}

int32_t AppSettings::GetIntAppVersion() {
  int32_t& version = Service<State>().mIntAppVersion;
  if (version == 0) version = ParseInt(GetAppVersion()).value_or(0);
  return version;
}

std::vector<std::string> AppSettings::GetAttachDLCs() {
  const std::string names = GetValue("attachDLCs");
  return IsBlank(names) ? std::vector<std::string>() : Split(names, ",");
}

void AppSettings::SetAttachDLCs(const std::vector<std::string>& names) { SetValue("attachDLCs", Join(names, ",")); }

std::string AppSettings::GetPlatform() { return Host::Device().platform; }
bool AppSettings::IsAndroid() { return framework::PlatformAPI::isAndroid(); }
bool AppSettings::IsIOS() { return framework::PlatformAPI::isIphone(); }

std::string AppSettings::GetPrefs(std::string_view key) { return IsBlank(key) ? "" : Preferences::GetText(key); }

void AppSettings::SetPrefs(std::string_view key, std::string_view val) {
  if (!IsBlank(key) && !IsBlank(val)) Preferences::SetText(key, val);
}

int32_t AppSettings::GetQualityLevel() { return Preferences::GetInt(sQualityLevelKey); }
void AppSettings::SetQualityLevel(int32_t level) { Preferences::SetInt(sQualityLevelKey, level); }

std::string AppSettings::GetLanguage() { return UnlessBlank(GetPrefs(sLanguageKey), NameIn(kLanguages, sDefalutLan)); }

void AppSettings::SetLanguage(const std::string& lang) {
  if (!IsValueOf(kLanguages, lang)) return Log::Error("错误的语言代码:{}", lang);
  SetPrefs(sLanguageKey, lang);
}

std::vector<std::string> AppSettings::GetNationList() { return ListOf(kNations); }
std::string AppSettings::GetBuildNation() { return UnlessBlank(GetValue("nation"), NameIn(kNations, sDefalutNation)); }
std::string AppSettings::GetCurNation() { return UnlessBlank(GetPrefs(sNationKey), GetBuildNation()); }

void AppSettings::SetCurNation(const std::string& nation) {
  if (!IsValueOf(kNations, nation)) return Log::Error("错误的国家代码:{}", nation);
  SetPrefs(sNationKey, nation);
  SetValue("nation", nation);
}

std::vector<std::string> AppSettings::GetChannelList() { return ListOf(kChannels); }

std::string AppSettings::GetChannel() {
  return UnlessBlank(IsEditor() ? GetPrefs(sChannelKey) : GetValue("channel"), NameOf(sDefalutChannel));
}

void AppSettings::SetChannel(const std::string& channel) {
  if (!IsValueOf(kChannels, channel)) return Log::Error("错误的渠道代码:{}", channel);
  SetValue("channel", channel);
  if (IsEditor()) SetPrefs(sChannelKey, channel);
}

void AppSettings::Describe(Type<AppSettings>& type) {
  type.StaticProperty("sOfficialLink", &sOfficialLink)
      .Static("SetSetting", &SetSetting)
      .Static("ExportSetings", &ExportSetings)
      .Static("GetCurCDN", [] { return NilIfEmpty(GetCurCDN()); })
      .Static("SetCurCDN", &SetCurCDN)
      .Static("GetCDNLength", &GetCDNLength)
      .Static("GetSplicedCDN", &GetSplicedCDN)
      .Static("GetForceFileCDN", &GetForceFileCDN)
      .Static("ExportCDN", &ExportCDN)
      .Static("GetAppVersion", [] { return NilIfEmpty(GetAppVersion()); })
      .Static("GetIntAppVersion", &GetIntAppVersion)
      .Static("SetAppVersion", &SetAppVersion)
      .Static("GetAttachDLCs", &GetAttachDLCs)
      .Static("SetAttachDLCs", &SetAttachDLCs)
      .Static("GetPlatform", &GetPlatform)
      .Static("IsAndroid", &IsAndroid)
      .Static("IsIOS", &IsIOS)
      .Static("IsEditor", &IsEditor)
      .Static("IsDebug", &IsDebug)
      .Static("GetQualityLevel", &GetQualityLevel)
      .Static("SetQualityLevel", &SetQualityLevel)
      .Static("GetLanguage", &GetLanguage)
      .Static("SetLanguage", &SetLanguage)
      .Static("GetNationList", &GetNationList)
      .Static("GetBuildNation", &GetBuildNation)
      .Static("GetCurNation", &GetCurNation)
      .Static("SetCurNation", &SetCurNation)
      .Static("GetChannelList", &GetChannelList)
      .Static("GetChannel", &GetChannel)
      .Static("SetChannel", &SetChannel)
      .Static("GetLoadingTip", &InitLangUtil::GetLoadingTip)
      .Static("GetDownLoadingTip", &InitLangUtil::GetDownLoadTip)
      .Static("IsGoogle", &IsGoogle)
      .Static("IsOfficial", &IsOfficial)
      .Static("IsIOSChannel", &IsIOSChannel)
      .Static("IsHM", &IsHM);
}

void RegisterSettingTypes() {
  RegisterEnum("EAppLang", kLanguages);
  RegisterEnum("EAppNation", kNations);
  RegisterEnum("EAppChannel", kChannels);
  Register<AppSettings>("AppSettings");
  Register<InitLangUtil>("InitLangUtil");
}

}  // namespace content
