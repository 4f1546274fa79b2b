// Eight-ball's effects: a run of pots, and a table cleared in one visit.
#pragma once

#include "games/match/screens/game_animations.h"

namespace games::eightball {

using EB_AniGameTip = match::TipBanner;

/// Goes on a copy of "8ball_Combo_Layer".
class EB_AniComboAndCleanTable : public match::SoundingEffect {
 public:
  /// For 2 to 7 pots.
  void ShowAniCombo(int count);
  void ShowAniCleanTable() { PlayPart("CleanTable", "sound_8ball_cleantable"); }

 private:
  void PlayPart(std::string_view name, const std::string& clip);
};

class EB_GameAniLayer : public match::GameAnimations {
 public:
  void ShowAniCombo(int count) { m_aniCombo->ShowAniCombo(count); }
  void ShowAniCleanTable() { m_aniCleanTable->ShowAniCleanTable(); }

 private:
  void AddEffects() override;

  Ref<EB_AniComboAndCleanTable> m_aniCombo;
  Ref<EB_AniComboAndCleanTable> m_aniCleanTable;
};

}  // namespace games::eightball
