/*
 * Shows one part of the combo effect, switches off its siblings and plays the matching sound. The
 * layer adds the same prefab twice, so a run of pots and a cleared table each have their own copy.
 */
#include "games/eightball/game_animations.h"

#include "games/match/screens/result_row.h"

namespace games::eightball {

using match::Run;

void EB_AniComboAndCleanTable::ShowAniCombo(int count) {
  // The upper bound is exclusive: a cleared table has its own part and is asked for by
  // ShowAniCleanTable.
  if (count < Run::kShort || count >= Run::kCleanTable) return Hide();
  const bool isLong = count >= Run::kLong;
  const char* part = isLong ? "eff_combo_5_7" : "eff_combo_2_4";
  for (const char* number : {"Num", "Num/eff_num"}) Run::ShowNumber(At(part)->At<Image>(number), count);
  PlayPart(part, isLong ? "sound_8ball_5combo" : "sound_8ball_2combo");
}

void EB_AniComboAndCleanTable::PlayPart(std::string_view name, const std::string& clip) {
  for (const Ref<SceneObject>& part : GetObject().Children()) part->SetActive(part->Name() == name);
  Play(clip);
}

void EB_GameAniLayer::AddEffects() {
  m_aniCombo = AddEffect<EB_AniComboAndCleanTable>("8ball_Combo_Layer", "AniCombo");
  m_aniCleanTable = AddEffect<EB_AniComboAndCleanTable>("8ball_Combo_Layer", "AniCleanTable");
}

}  // namespace games::eightball
