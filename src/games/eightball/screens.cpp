/*
 * Adds eight-ball's parts to the shared result panel and player card. The panel sets up its
 * buttons once, then reads each outcome for the player's own amount and for the winner's gain as a
 * multiple of the stake. Whether the game is in a private room decides what the "again" button
 * does and which icon the card shows. RegisterScreenTypes ties these classes to their names.
 */
#include "games/eightball/screens.h"

#include "framework/common/common_method.h"
#include "framework/state/globe_data.h"
#include "games/eightball/game_animations.h"
#include "games/eightball/rule_layer.h"

namespace games::eightball {
namespace {

using match::kOtherSide;
using match::kOwnSide;

constexpr float kMultipleDelay = 0.6f;
constexpr float kRoomForMultiple = 28;

bool InPrivateRoom() { return GlobeData::GetInstance().IsFdGame(); }

// Parameters are taken by value, since the routine goes on after ShowMultiple has returned.
Routine RevealMultiple(Ref<Text> text, int64_t multiple) {
  co_await Seconds(kMultipleDelay);
  text->SetText("x" + std::to_string(multiple));
  text->GetObject().SetActive(true);
}

/// The stakes won are worth showing from 2 on; the winner's badge then moves aside.
void ShowMultiple(match::ResultRow& row, int64_t multiple) {
  const Ref<SceneObject> badge = row.At("winner");
  const Vec3 place = badge->LocalPosition();
  // Set in both cases, so a badge that was moved for an earlier game returns to 0.
  badge->SetLocalPosition({multiple > 1 ? -kRoomForMultiple : 0, place.y, place.z});
  // Hidden until RevealMultiple has waited and set the new number, so an old one does not show
  // meanwhile.
  row.At("winner_text")->SetActive(false);
  if (multiple > 1 && row.IsRunning()) row.StartRoutine(RevealMultiple(row.At<Text>("winner_text"), multiple));
}

}  // namespace

std::span<const match::LossTexts> EB_GameResult::Texts() const {
  // Static, so the returned span stays valid after the call.
  static constexpr match::LossTexts kTexts[] = {
      {.lossType = LT_8_FOUL, .winnerBanner = 27, .loserBanner = 28, .rowTip = 30},
      {.lossType = LT_TIME_OUT, .winnerBanner = 25, .loserBanner = 26, .rowTip = 29}};
  return kTexts;
}

void EB_GameResult::OnCreate() {
  ResultPanel::OnCreate();
  // The room is checked at the click, not when the panel is created.
  OfferButton("again", [this] { InPrivateRoom() ? OnClick_Continue() : OnClick_ChangeTable(); });
  for (const int side : {kOwnSide, kOtherSide}) {
    Row(side).At("combo")->SetActive(true);
    Row(side).At("combo_snooker")->SetActive(false);
    match::OnClick(At(side == kOwnSide ? "root/btn_loss_type_left" : "root/btn_loss_type_right"), this,
                   [this, side] { Row(side).Tip().ShowLossTip(); });
  }
}

int64_t EB_GameResult::ShownMoney(const match::Outcome& outcome) const {
  const auto own = match::PlayerAt(kOwnSide);
  // Results are indexed by server seat; entry 0 stands in when the player has no seat.
  return outcome.record.liShowMoneyResult.at(own ? own->ServerTablePos : 0);
}

void EB_GameResult::ShowExtras(const match::Outcome& outcome) {
  const int stake = match::MatchTable::Instance().BasePoint;
  const int64_t money = static_cast<int32_t>(outcome.record.liShowMoneyResult[0]);
  // The sign is dropped, so a loss in entry 0 serves as well as a win: -600 at a stake of 200
  // gives 3, shown as "x3". A remainder is cut off, and a stake of 0 gives 0 instead of a division
  // by zero.
  const int64_t multiple = stake == 0 ? 0 : std::abs(money) / stake;
  // The losing side gets 0, which keeps its number hidden.
  for (const int side : {kOwnSide, kOtherSide}) ShowMultiple(Row(side), outcome.won[side] ? multiple : 0);
  At("root/BG/ad3")->SetActive(outcome.won[kOwnSide]);
}

void EB_PlayerDetailLayer::ShowExtras(SceneObject& body, const match::MatchPlayer&) {
  CommonMethod::ChangeSpriteFromAssets(body.At<Image>("icon_jb"),
                                       InPrivateRoom() ? "8ball_game_icon_fd" : "8ball_game_icon_hb");
}

void RegisterScreenTypes() {
  RegisterDerived<EB_GameAniLayer, match::GameAnimations>("EB_GameAniLayer");
  RegisterDerived<EB_GameResultManage, match::ResultScreens>("EB_GameResultManage");
  RegisterDerived<EB_PlayerDetailLayer, match::PlayerCard>("EB_PlayerDetailLayer");
  Register<EB_RuleLayer>("EB_RuleLayer");
}

}  // namespace games::eightball
