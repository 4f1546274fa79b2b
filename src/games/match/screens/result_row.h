// One player's half of the result panel.
#pragma once

#include "games/match/screens/screen_parts.h"

namespace games::match {

/// The sign for the way in which a player lost, and a bubble that explains it.
class LossTip : public Component {
 public:
  /// A type that has no sign hides it. With a text, the bubble opens by itself after a while.
  void Show(int lossType, const std::string& text);
  /// The signs before this one keep whatever state they have when a type is shown. From the first, unless set.
  void ToggleSignsFrom(int lossType) { m_iFirstToggled = lossType; }
  void Hide() { GetObject().SetActive(false); }
  /// For a few seconds, if there is a text.
  void ShowLossTip();

 private:
  enum Timer { kOpen = 1, kClose };

  void OnCreate() override;

  Ref<RectTransform> m_imgTextBg;
  Ref<Text> m_textTip;
  int m_iFirstToggled = 1;
};

class ResultRow : public Component {
 public:
  /// With no mark and no tip.
  void Show(const PlayerData& player, bool won, int longestRun);
  void Hide() { GetObject().SetActive(false); }
  /// Marks the player as ready for another game, if it is the one shown.
  void SetRegame(int userId);
  LossTip& Tip() const { return *m_lossTip; }

 private:
  void OnCreate() override;
  Routine RevealRun(int run);

  PlayerFace m_face;
  Ref<SceneObject> m_goComboAni;
  Ref<SceneObject> m_goCleanTableAni;
  Ref<SceneObject> m_goRegame;  ///< Optional.
  Ref<LossTip> m_lossTip;
  int m_iNowUserID = 0;
};

/// Runs of pots that earn a badge: from the first on, the greater one, and the whole table.
struct Run {
  static constexpr int kShort = 2, kLong = 5, kCleanTable = 8;

  static void ShowNumber(Ref<Image> image, int run);
};

}  // namespace games::match
