// Snooker's effects, and the badges of a result row: the points of a break, in a colour that rises with them.
#pragma once

#include "games/match/screens/game_animations.h"

namespace games::snooker {

using SNK_AniGameTip = match::TipBanner;

/// Goes on a copy of "snooker_Combo".
class SNK_AniCombo : public match::SoundingEffect {
 public:
  /// Negative points only hide it.
  void ShowAniScore(int points);
};

/// The highest break on a result row, in the colour of its points. It stays until it is hidden.
class SNK_AniCombo_Result : public Component {
 public:
  /// No points only hide it.
  void ShowAniScore(int points);
  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }
};

/// The points of the frame on a result row.
class SNK_AniTotalScore : public Component {
 public:
  /// No points only hide it.
  void ShowTotalScore(int points);
  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }
};

class SNK_GameAniLayer : public match::GameAnimations {
 public:
  void ShowAniScore(int points) { m_aniCombo->ShowAniScore(points); }

 private:
  void AddEffects() override { m_aniCombo = AddEffect<SNK_AniCombo>("snooker_Combo", "AniCombo"); }

  Ref<SNK_AniCombo> m_aniCombo;
};

}  // namespace games::snooker
