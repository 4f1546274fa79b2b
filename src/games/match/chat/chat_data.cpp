/*
 * Finds chat phrases and emotes by id. Phrases are read from a text asset for the game and
 * language at the first request and kept in g_allChatWord; emote names come from a fixed table and
 * are loaded on demand.
 */
#include "games/match/chat/chat_data.h"

#include "engine/anim/skeleton.h"
#include "engine/assets/assets.h"
#include "framework/models/gd_util.h"
#include "framework/resources/asset_util.h"
#include "net/util/conf_file_reader.h"

namespace games::match {
namespace {

constexpr int kMostSections = 199;

// An emote's id is its index here, so reordering the names changes what an id shows.
constexpr const char* g_strSkeletonDataName[ChatData::kChoices] = {
    "eff_spine_ruvka_jmbq_hi_SkeletonData",     "eff_spine_ruvka_jmbq_shengqi_SkeletonData",
    "eff_spine_ruvka_jmbq_huachi_SkeletonData", "eff_spine_ruvka_jmbq_polengshui_SkeletonData",
    "eff_spine_ruvka_jmbq_zzz_SkeletonData",    "eff_spine_ruvka_jmbq_jigu_SkeletonData",
    "eff_spine_ruvka_jmbq_yumen_SkeletonData",  "eff_spine_ruvka_jmbq_ganbei_SkeletonData",
    "eff_spine_ruvka_jmbq_555_SkeletonData",
};

}  // namespace

void ChatData::CheckAndLoadData() {
  // The flag is set before the load is tried, so a missing asset is not looked for again and every
  // phrase stays empty.
  if (std::exchange(g_bIsLoadData, true)) return;
  const std::string key = fmt::format("0_urge_text_{}_{}", m_gameId, GdUtil::GlobalParams().m_iLanguageType);
  if (m_logsKey) Log::Info("chat content asset key: [{}]", key);
  const auto asset = AssetUtil::GetAsset<TextAsset>(AssetUtil::kSceneAssets, key);
  if (!asset) return;

  ConfFileReader reader;
  reader.LoadStr(asset->text);
  for (int number = 1; number <= kMostSections; ++number) {
    const std::string section = std::to_string(number);
    const int id = reader.GetInt(section, "sound_index", -1);
    // Sections must be numbered from 1 without gaps: with 1, 2 and 4, reading stops at 3 and the
    // fourth is lost. An id of -1 would end the list as well.
    if (id == -1) break;
    g_allChatWord.push_back({id, reader.GetString(section, "text")});
  }
}

std::string ChatData::GetChatWord(int id) {
  CheckAndLoadData();
  const auto found = std::ranges::find(g_allChatWord, id, &ChatWordInfo::iID);
  // If an id occurs twice the first entry wins; an unknown one gives an empty text.
  return found == g_allChatWord.end() ? "" : found->strText;
}

std::string ChatData::GetChatAniSkeletonDataName(int id) {
  return id >= 0 && id < kChoices ? g_strSkeletonDataName[id] : "";
}

std::shared_ptr<Skeleton> ChatData::FindEmote(int id) {
  const std::string name = GetChatAniSkeletonDataName(id);
  return name.empty() ? nullptr : AssetUtil::GetAsset<Skeleton>(name);
}

}  // namespace games::match
