/*
 * Shows points on badges whose two background pictures follow from the band the points fall in.
 * The effect during play also takes its sound from that band, while the badges of a result row are
 * silent and simply stay visible or hidden.
 */
#include "games/snooker/game_animations.h"

#include "framework/common/common_method.h"

namespace games::snooker {
namespace {

struct BreakBand {
  const char* first;
  const char* second;
  const char* clip;
};

BreakBand BandOf(int points) {
  // The limits are exclusive and must rise from line to line: 12 is still blue, 13 to 24 are
  // green, and 25 is already yellow.
  if (points < 13) return {"snooker_combo_blue_1", "snooker_combo_blue_2", "sound_8ball_2combo"};
  if (points < 25) return {"snooker_combo_green_1", "snooker_combo_green_2", "sound_8ball_5combo"};
  return {"snooker_combo_yellow_1", "snooker_combo_yellow_2", "sound_8ball_cleantable"};
}

/// Gives "combo_bg_1" and "combo_bg_2" of a badge the colour for those points.
void ShowBreakBand(SceneObject& badge, int points) {
  const BreakBand band = BandOf(points);
  CommonMethod::ChangeSpriteFromAssets(badge.At<Image>("combo_bg_1"), band.first);
  CommonMethod::ChangeSpriteFromAssets(badge.At<Image>("combo_bg_2"), band.second);
}

}  // namespace

void SNK_AniCombo::ShowAniScore(int points) {
  // Zero still plays, in blue, unlike on a result row.
  if (points < 0) return Hide();
  At<Text>("combo_num/combo_num_text")->SetText(std::to_string(points));
  ShowBreakBand(GetObject(), points);
  Play(BandOf(points).clip);
}

void SNK_AniCombo_Result::ShowAniScore(int points) {
  ShowBreakBand(GetObject(), points);
  At<Text>("combo_num_text")->SetText(std::to_string(points));
  GetObject().SetActive(points > 0);
}

void SNK_AniTotalScore::ShowTotalScore(int points) {
  At<Text>("Text")->SetText(std::to_string(points));
  GetObject().SetActive(points > 0);
}

}  // namespace games::snooker
