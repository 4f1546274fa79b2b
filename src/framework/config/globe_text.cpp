#include "framework/config/globe_text.h"

#include "engine/assets/assets.h"
#include "engine/core/text/format.h"
#include "engine/core/text/strings.h"
#include "framework/models/gd_util.h"
#include "framework/resources/asset_util.h"
#include "framework/state/globe_data.h"

namespace framework {
namespace {

/// Trimmed, and up to the first empty one.
std::vector<std::string> LeadingLines(std::string_view text) {
  std::vector<std::string> lines;
  for (const std::string& line : SplitLines(text)) {
    if (IsBlank(line)) break;
    lines.emplace_back(Trim(line));
  }
  return lines;
}

GlobeText::Table ParseTable(const std::string& fileName, std::string_view text) {
  GlobeText::Table table;
  for (const std::string& line : LeadingLines(text)) {
    const std::vector<std::string> pieces = Split(line, "=");
    if (line.starts_with('#') || pieces.size() < 2) continue;
    const std::string key(Trim(pieces[0]));
    if (!table.emplace(key, Replace(Trim(pieces[1]), "\\n", "\n")).second) {
      throw FormatError("{} has the key \"{}\" twice", fileName, key);
    }
  }
  return table;
}

std::string LookUp(const GlobeText::Table& table, const std::string& key, const std::string& defaultValue) {
  if (const auto found = table.find(key); found != table.end()) return found->second;
  return defaultValue.empty() ? key : defaultValue;
}

}  // namespace

std::string GlobeText::BaseTextAddress(int languageType) {
  return fmt::format("Games_Resource/Config/base_text_{}.txt", languageType);
}

void GlobeText::ReadBaseText(const std::string& fileName, int type) {
  Table& table = Service<GlobeText>().BaseTextDictionary;
  if (table.empty()) table = ReadDicText(fileName, type);
}

void GlobeText::ReadGameText(const std::string& fileName, int type) {
  Table& table = Service<GlobeText>().GameTextDictionary;
  if (table.empty()) table = ReadDicText(fileName, type);
}

void GlobeText::ReadForbiddenText(const std::string& fileName, int type) {
  if (ForbiddenTexts().empty()) Service<GlobeText>().ForbiddenTextList = ReadListText(fileName, type);
}

GlobeText::Table GlobeText::ReadDicText(const std::string& fileName, int) {
  const auto asset = AssetUtil::LoadAssetAA<TextAsset>(fileName, false);
  if (!asset) {
    Log::Error("GlobeText ReadDicText file: [{}] failed, not found", fileName);
    return {};
  }
  if (asset->text.empty()) {
    Log::Error("GlobeText ReadDicText file: [{}] failed, such file is empty", fileName);
    return {};
  }
  Table table = ParseTable(fileName, asset->text);
  Log::Info("GlobeText ReadText g_szKeyValueText.Count={0}", table.size());
  return table;
}

std::vector<std::string> GlobeText::ReadListText(const std::string& fileName, int type) {
  const auto asset = type == kBuiltIn ? Assets::BuiltIn<TextAsset>(fileName) : AssetsHelper::Get<TextAsset>(fileName);
  if (!asset || asset->text.empty()) {
    Log::Error("GlobeText ReadListText szFileName={} {}", fileName,
               asset ? "strAssetText == null || strAssetText.Length == 0" : "textAsset == null");
    return {};
  }
  std::vector<std::string> lines = LeadingLines(asset->text);
  Log::Info("GlobeText ReadListText lisText.Count={0}", lines.size());
  return lines;
}

std::string GlobeText::GetBaseText(const std::string& key, const std::string& defaultValue) {
  return LookUp(Service<GlobeText>().BaseTextDictionary, key, defaultValue);
}

std::string GlobeText::GetBaseText(Tips tip, const std::string& defaultValue) {
  return GetBaseText(KeyOf(tip), defaultValue);
}

std::string GlobeText::GetGameText(const std::string& key, const std::string& defaultValue) {
  return LookUp(Service<GlobeText>().GameTextDictionary, key, defaultValue);
}

void GlobeText::Describe(Type<GlobeText>& type) {
  const auto byKey = [](std::string key, std::string fallback) { return GetBaseText(key, fallback); };
  const auto byTip = [](int tip, std::string fallback) { return GetBaseText(static_cast<Tips>(tip), fallback); };
  type.Static("ReadBaseText", ReadBaseText, {kBuiltIn})
      .Static("ReadGameText", ReadGameText, {kBuiltIn})
      .Static("ResetText", ResetText)
      .Static("GetBaseText", byKey, {""})
      .Static("GetBaseText", byTip, {""})
      .Static("GetGameText", GetGameText, {""});
}

void AG_GameText::ReadText(const std::string& format, bool force) {
  if (force) ClearText();
  if (std::exchange(Service<AG_GameText>().g_bIsAlreadReadText, true)) return;
  const int gameId = GlobeData::GetInstance().GetOrbelUserLoginData().iGameID;
  ReadTextFromFile(Format(format, gameId, GdUtil::GlobalParams().m_iLanguageType));
}

void AG_GameText::ReadTextFromFile(const std::string& name) {
  const auto asset = AssetUtil::GetAsset<TextAsset>(AssetUtil::kSceneAssets, name);
  if (!asset) return;
  std::vector<std::string>& texts = Service<AG_GameText>().g_listGameText;
  texts.push_back(name);
  std::ranges::move(Split(asset->text, "\n"), std::back_inserter(texts));
  Log::Info("AG_GameText.ReadTextFromFile {0} Text.Count={1}", name, texts.size());
}

std::string AG_GameText::GetText(int index) {
  const std::vector<std::string>& texts = Service<AG_GameText>().g_listGameText;
  return index >= 0 && index < std::ssize(texts) ? texts[index] : std::string();
}

void AG_GameText::Describe(Type<AG_GameText>& type) {
  type.Static("ReadText", [](bool force) { ReadText(force); }, {false})
      .Static("ClearText", ClearText)
      .Static("GetText", GetText)
      .Static("GetBastText", GetBastText);
}

}  // namespace framework
