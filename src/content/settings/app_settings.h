// The settings built into the app, the player's language, nation and quality, and the content server's addresses.
#pragma once

#include "content/settings/config_util.h"

namespace content {

enum class EAppLang { AR, EN, ZH };
enum class EAppNation { EG, SA, US, CN, IQ };
enum class EAppChannel { Google = 0, Official = 1, Apple = 5, HM = 6 };

/// Empty for a number that is no channel.
std::string NameOf(EAppChannel channel);

/// A text that is not set is empty; scripts get nil.
class AppSettings {
 public:
  static constexpr char sAppsettingTxt[] = "appsettings";
  static constexpr char sQualityLevelKey[] = "ReravQualityLevel";
  static constexpr char sLanguageKey[] = "ReravLanguage";
  static constexpr char sNationKey[] = "CorvaleNation";
  static constexpr char sChannelKey[] = "CorvaleChannel";
  static constexpr EAppLang sDefalutLan = EAppLang::EN;
  static constexpr EAppNation sDefalutNation = EAppNation::EG;
  static constexpr EAppChannel sDefalutChannel = EAppChannel::Google;

  /// The maker's web site: the deployment setting "officialLink".
  static std::string sOfficialLink();

  /// The built-in text. The deployment setting "cdn" takes the place of its own.
  static KeyValues ReadConfig();
  /// Read on first use.
  static KeyValues& GetSettingDic();
  static std::string GetValue(std::string_view key);
  /// This and the setters that stand on it act in an editor only.
  static void SetValue(const std::string& key, std::string val);
  static void SetSetting(const std::string& key, std::string val) { SetValue(key, std::move(val)); }
  static void ExportSetings() {}
  static Path GetExportPath();

  /// Without slashes at its end.
  static std::string ReadCDN();
  static std::string GetCurCDN();
  static void SetCurCDN(std::string cdn);
  static int GetCDNLength();
  /// The current address without its last two steps. It ends in a slash.
  static std::string GetSplicedCDN();
  static std::string GetForceFileCDN() { return GetSplicedCDN(); }
  static void ExportCDN(std::string cdn) { SetValue("cdn", std::move(cdn)); }

  static std::string GetAppVersion() { return GetValue("appVersion"); }
  /// 0 when the version is no whole number.
  static int32_t GetIntAppVersion();
  static void SetAppVersion(std::string ver) { SetValue("appVersion", std::move(ver)); }
  static std::vector<std::string> GetAttachDLCs();
  static void SetAttachDLCs(const std::vector<std::string>& names);

  static std::string GetPlatform();
  static bool IsAndroid();
  static bool IsIOS();
  static bool IsEditor() { return GetPlatform().ends_with("Editor"); }
  static bool IsDebug() { return false; }

  static std::string GetPrefs(std::string_view key);
  /// Stores nothing when either is blank.
  static void SetPrefs(std::string_view key, std::string_view val);
  static int32_t GetQualityLevel();
  static void SetQualityLevel(int32_t level);

  // The setters take an enumeration's name or a number, and log anything else.

  static std::string GetLanguage();
  static void SetLanguage(const std::string& lang);
  static std::vector<std::string> GetNationList();
  static std::string GetBuildNation();
  static std::string GetCurNation();
  static void SetCurNation(const std::string& nation);
  static std::vector<std::string> GetChannelList();
  static std::string GetChannel();
  static void SetChannel(const std::string& channel);
  static bool IsGoogle() { return GetChannel() == NameOf(EAppChannel::Google); }
  static bool IsOfficial() { return GetChannel() == NameOf(EAppChannel::Official); }
  static bool IsIOSChannel() { return GetChannel() == NameOf(EAppChannel::Apple); }
  static bool IsHM() { return GetChannel() == NameOf(EAppChannel::HM); }

  static void Describe(Type<AppSettings>& type);
};

void RegisterSettingTypes();

}  // namespace content
