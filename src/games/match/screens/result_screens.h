// The end of a game: a banner if it ended on a foul, and then the result panel.
#pragma once

#include "games/match/screens/banners.h"
#include "games/match/screens/result_panel.h"

namespace games::match {

/// Goes on an empty object, fills that from the scene's assets and hides it. While it shows, the table takes no touch.
class ResultScreens : public Component {
 public:
  /// Shows the result that the table's model holds. GAME_RESULT_REAL_SHOW goes out when the panel opens.
  void Show();
  void Hide(bool selfOnly = false);
  bool IsShow() const { return GetObject().IsActiveSelf(); }
  ResultPanel& Panel() const { return *m_gameResultLayer; }

  // Both wait for the panel.
  void ShowLevelUp(ByteView message);
  void SetPlayerRegame(int localSeat, int userId);

  static void Describe(Type<ResultScreens>& type);

 protected:
  virtual Ref<ResultPanel> AddPanel(SceneObject& object) = 0;

 private:
  void OnCreate() override;
  Routine ShowBannerThenPanel(std::string banner);

  Ref<ResultPanel> m_gameResultLayer;
  Ref<TipBanner> m_gameEndAniTip;
  std::optional<Bytes> m_levelUpMsg;
  std::map<int, int> m_dicUserRegameInfo;  ///< Users by local seat.
};

}  // namespace games::match
