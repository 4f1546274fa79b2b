// What eight-ball adds to the screens before and after a game, and to a player's card.
#pragma once

#include "games/match/screens/matching_screen.h"
#include "games/match/screens/player_card.h"
#include "games/match/screens/result_screens.h"

namespace games::eightball {

using EB_MatchLayer = match::MatchingScreen;

/// Shows the player's own gain or loss, and how many stakes the winner took.
class EB_GameResult : public match::ResultPanel {
 public:
  enum LossType { LT_NONE = 0, LT_8_FOUL = 2, LT_TIME_OUT = 4 };

  std::span<const match::LossTexts> Texts() const override;

 private:
  void OnCreate() override;
  int64_t ShownMoney(const match::Outcome& outcome) const override;
  void ShowExtras(const match::Outcome& outcome) override;
};

class EB_GameResultManage : public match::ResultScreens {
  Ref<match::ResultPanel> AddPanel(SceneObject& object) override { return object.Add<EB_GameResult>(); }
};

/// Goes on "8ball_GameUserInfo_Layer".
class EB_PlayerDetailLayer : public match::PlayerCard {
 public:
  EB_PlayerDetailLayer() : PlayerCard({.body = "ImgBg", .gamesText = 11, .winRateText = 12}) {}

 private:
  void ShowExtras(SceneObject& body, const match::MatchPlayer& player) override;
};

void RegisterScreenTypes();

}  // namespace games::eightball
