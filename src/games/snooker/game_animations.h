// Snooker's effect: the points of a break, in a colour that rises with them.
#pragma once

#include "games/match/screens/game_animations.h"

namespace games::snooker {

using SNK_AniGameTip = match::TipBanner;

/// Gives "combo_bg_1" and "combo_bg_2" of a badge the colour for those points.
void ShowBreakBand(SceneObject& badge, int points);

/// Goes on a copy of "snooker_Combo".
class SNK_AniCombo : public match::SoundingEffect {
 public:
  /// Negative points only hide it.
  void ShowAniScore(int points);
};

class SNK_GameAniLayer : public match::GameAnimations {
 public:
  void ShowAniScore(int points) { m_aniCombo->ShowAniScore(points); }

 private:
  void AddEffects() override { m_aniCombo = AddEffect<SNK_AniCombo>("snooker_Combo", "AniCombo"); }

  Ref<SNK_AniCombo> m_aniCombo;
};

}  // namespace games::snooker
