// What eight-ball adds to the screens before and after a game, and to a player's card.
#pragma once

#include "games/match/screens/matching_screen.h"
#include "games/match/screens/player_card.h"
#include "games/match/screens/result_screens.h"

namespace games::eightball {

using EB_MatchLayer = match::MatchingScreen;
using EB_Match_PlayerInfo = EB_MatchLayer::Card;

/// Shows the player's own gain or loss, and how many stakes the winner took.
class EB_GameResult : public match::ResultPanel {
 public:
  using EB_Result_PlayerInfo = match::ResultRow;
  using EB_GameResult_PlayerLossTip = match::LossTip;

  enum LossType { LT_NONE = 0, LT_8_FOUL = 2, LT_TIME_OUT = 4 };

  std::span<const match::LossTexts> Texts() const override;

 private:
  void OnCreate() override;
  int64_t ShownMoney(const match::Outcome& outcome) const override;
  void ShowExtras(const match::Outcome& outcome) override;
};

class EB_GameResultManage : public match::ResultScreens {
 public:
  using LossType = EB_GameResult::LossType;
  using enum EB_GameResult::LossType;

 private:
  Ref<match::ResultPanel> AddPanel(SceneObject& object) override { return object.Add<EB_GameResult>(); }
};

/// Goes on "8ball_GameUserInfo_Layer".
class EB_PlayerDetailLayer : public match::PlayerCard {
 public:
  using EB_PlayerDetailInfo = match::PlayerDetails;
  using EB_PlayerEmotion = match::PropButton;

  EB_PlayerDetailLayer() : PlayerCard({.body = "ImgBg", .gamesText = 11, .winRateText = 12}) {}

 private:
  void ShowExtras(SceneObject& body, const match::MatchPlayer& player) override;
};

void RegisterScreenTypes();

}  // namespace games::eightball
