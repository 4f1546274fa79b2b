#include "content/settings/init_lang_util.h"

#include "content/settings/app_settings.h"
#include "engine/core/text/format.h"
#include "engine/core/text/strings.h"

namespace content {
namespace {

struct Translations {
  std::string_view en, zh, ar;
};

constexpr Translations sDownloadingTips = {
    .en = "Downloading {0:N2}/{1:N2}MB",
    .zh = "正在为您下zai最新资源 {0:N2}/{1:N2}MB",
    .ar = "جاري تحديث الموارد {1:N2}/{0:N2} ميغابايت",
};
constexpr Translations sLoadingTips = {
    .en = "Loading...",
    .zh = "正在加载中",
    .ar = "جار تحميل اللعبة",
};
constexpr Translations sHUTips = {
    .en = "New version avaliable, it takes {0:N2}MB celluar data to download, would you like to update?",
    .zh = "发现新版本，需要{0:N2}MB 流量下zai，是否更新？",
    .ar =
        "تم العثور على تحديث جديد للنسخة ستحتاج لاستهلاك {0:N2} ميجابايت فقط للتحديث، هل تريد التحديث الان؟ نقترح "
        "أستخدامك شبكة الWifi اثناء التحديث  ",
};
constexpr Translations sForceUpdateTips = {
    .en = "app vesion is out of date , please update.",
    .zh = "app版本过低，请更新。",
    .ar = "النسخة الحالية قديمة، يرجي تحديث التطبيق",
};
constexpr Translations sNewAppTips = {
    .en = "New App {0} avaliable,would you like to update?",
    .zh = "发现新App版本 {0}，是否更新？",
    .ar = "هناك إصدار جديد {0}هل تريد التحديث ، اذا لم تقم بالتحديث فلن تتمكن من تجربة محتوي التحديث الجديد",
};

constexpr std::string_view kToOfficialWebsite =
    "تم اكتشاف إصدار جديد للعبة، إذا لم تقم بالتحديث فلن تستطيع دخول اللعبة؛\n"
    "التحديث الجديد به طرق لعب اكثر وجوائز وفيرة، اذهب الى الموقع الرسمي للعبة قم بالتحديث لاحدث إصدار؛\n";

struct LangChannelString {
  std::string_view lang;
  EAppChannel channel;
  std::string_view content;
};

constexpr LangChannelString sTipsList[] = {
    {"AR", EAppChannel::Google, "جمع القسائم وأستبدلها بشحن رصيد من فوادفون، اورانج، أتصالات"},
    {"AR", EAppChannel::Official,
     "الحسابات التى تم تحميلها وتسجيلها من خلال متجر جوجل بلاي لن تضيع، سجل دخول للعبة مباشرة"},
    {"AR", EAppChannel::Google, "سجل دخول يومياً وأحصل على قسائم استبدال، تذكر استلامها يومياً!"},
    {"AR", EAppChannel::Official, "يمكن إستلام مرة ذهب إضافية مجانية يومياً بنسخة الموقع الرسمي!"},
    {"ZH", EAppChannel::Google, "收集话费券可以兑换vodafone、Orange、Etisalat话费"},
    {"ZH", EAppChannel::Official, "收集话费券可以兑换vodafone XJ、OrangeXJ、Etisalat XJ的现金"},
    {"ZH", EAppChannel::Google, "每天登陆就会送话费券，记得每天都要来领哦！"},
    {"ZH", EAppChannel::Official, "每天登陆就会送话费券，记得每天都要来领哦！"},
};

constexpr float kLeastMegabytes = 0.01f;

std::string GetTip(const Translations& dic) {
  const std::string language = AppSettings::GetLanguage();
  return std::string(language == "ZH" ? dic.zh : language == "AR" ? dic.ar : dic.en);
}

std::string HostOf(std::string_view address) {
  if (Contains(address, "://")) address = SplitOnce(address, "://").second;
  return std::string(address.substr(0, address.find_first_of(":/?#")));
}

}  // namespace

std::string InitLangUtil::GetDownLoadTip() { return GetTip(sDownloadingTips); }
std::string InitLangUtil::GetLoadingTip() { return GetTip(sLoadingTips); }
std::string InitLangUtil::GetForceAppUpdateTip() { return GetTip(sForceUpdateTips); }
std::string InitLangUtil::GetNewAppTip(std::string_view version) { return Format(GetTip(sNewAppTips), version); }

std::string InitLangUtil::GetHUTip(float downloadSize) {
  return Format(GetTip(sHUTips), std::max(downloadSize, kLeastMegabytes));
}

std::string InitLangUtil::GetToOfficialWebsiteTip() {
  return std::string(kToOfficialWebsite) + HostOf(AppSettings::sOfficialLink());
}

std::vector<std::string> InitLangUtil::GetTips() {
  std::vector<std::string> tips;
  for (const auto& [lang, channel, content] : sTipsList) {
    if (lang == AppSettings::GetLanguage() && NameOf(channel) == AppSettings::GetChannel()) tips.emplace_back(content);
  }
  return tips;
}

void InitLangUtil::Describe(Type<InitLangUtil>& type) {
  type.Static("GetDownLoadTip", &GetDownLoadTip)
      .Static("GetLoadingTip", &GetLoadingTip)
      .Static("GetHUTip", &GetHUTip)
      .Static("GetForceAppUpdateTip", &GetForceAppUpdateTip)
      .Static("GetNewAppTip", &GetNewAppTip)
      .Static("GetToOfficialWebsiteTip", &GetToOfficialWebsiteTip)
      .Static("GetTips", &GetTips);
}

}  // namespace content
