// What snooker adds to the screens before and after a frame, and to a player's card.
#pragma once

#include "games/match/screens/matching_screen.h"
#include "games/match/screens/player_card.h"
#include "games/match/screens/result_screens.h"

namespace games::snooker {

class SNK_MatchLayer : public match::MatchingScreen {
  void PlayBackSound() override {}
};

using SNK_Match_PlayerInfo = SNK_MatchLayer::Card;

class SNK_AniCombo_Result;
class SNK_AniTotalScore;

/// Shows the winner's gain, and each player's score and highest break. Its arrays hold the opponent's part first.
class SNK_GameResult : public match::ResultPanel {
 public:
  using SNK_Result_PlayerInfo = match::ResultRow;
  using SNK_GameResult_PlayerLossTip = match::LossTip;

  enum LossType { LT_NONE = 0, LT_FOUL_ONLY_BLACK = 1, LT_SURRENDER = 3, LT_TIME_OUT = 4 };

  std::span<const match::LossTexts> Texts() const override;
  /// Shows it 2 s from now.
  void InvokeShow();

 private:
  void OnCreate() override;
  int64_t ShownMoney(const match::Outcome& outcome) const override;
  void ShowExtras(const match::Outcome& outcome) override;
  void HideExtras() override;

  match::PerSeat<Ref<Image>> m_imgWinIconSp;
  match::PerSeat<Ref<SceneObject>> m_goWinTips;
  match::PerSeat<Ref<SNK_AniTotalScore>> m_aniTotalScore;
  match::PerSeat<Ref<SNK_AniCombo_Result>> m_aniCombo;
};

class SNK_GameResultManage : public match::ResultScreens {
  Ref<match::ResultPanel> AddPanel(SceneObject& object) override { return object.Add<SNK_GameResult>(); }
};

/// Goes on "snk_GameUserInfo_Layer".
class SNK_PlayerDetailLayer : public match::PlayerCard {
 public:
  using SNK_PlayerDetailInfo = match::PlayerDetails;
  using SNK_PlayerEmotion = match::PropButton;

  SNK_PlayerDetailLayer() : PlayerCard({.body = ".", .gamesText = 18, .winRateText = 19, .vipCard = "Other_VIP"}) {}

 private:
  void ShowExtras(SceneObject& body, const match::MatchPlayer& player) override;
};

void RegisterScreenTypes();

}  // namespace games::snooker
