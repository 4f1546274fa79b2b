/*
 * Fills in what the match panels leave to snooker: the tips and score animations of the result
 * panel, and the ID line of a player's card. OnCreate finds each side's parts by path and keeps
 * them in arrays indexed by side, which HideExtras and ShowExtras then use, so the binding has to
 * come first. RegisterScreenTypes ties each snooker class to its match base under a name.
 */
#include "games/snooker/screens.h"

#include "engine/core/text/format.h"
#include "framework/common/common_method.h"
#include "games/snooker/game_animations.h"
#include "games/snooker/table_item.h"

namespace games::snooker {
// The table is static, so the returned span stays valid after the call. LT_NONE has no entry.
std::span<const match::LossTexts> SNK_GameResult::Texts() const {
  static constexpr match::LossTexts kTexts[] = {
      {.lossType = LT_FOUL_ONLY_BLACK, .winnerBanner = 17, .loserBanner = 16},
      {.lossType = LT_SURRENDER, .winnerBanner = 12, .loserBanner = 24, .rowTip = 22},
      {.lossType = LT_TIME_OUT, .winnerBanner = 13, .loserBanner = 14, .rowTip = 21}};
  return kTexts;
}

void SNK_GameResult::OnCreate() {
  // Bound before the panel first hides.
  for (const int side : {match::kOtherSide, match::kOwnSide}) {
    // The player's own side is the left column; the paths below hang on this prefix.
    const std::string row = side == match::kOwnSide ? "root/TX/tx_left/" : "root/TX/tx_right/";
    m_imgWinIconSp[side] = At<Image>(row + "TX_tips/tips_btn_04");
    m_goWinTips[side] = At(row + "TX_tips/tips");
    m_aniTotalScore[side] = At(row + "combo_snooker/SkorTinggi")->GetOrAdd<SNK_AniTotalScore>();
    m_aniCombo[side] = At(row + "combo_snooker/combo")->GetOrAdd<SNK_AniCombo_Result>();
  }
  ResultPanel::OnCreate();
  OfferButton("change", [this] { OnClick_ChangeTable(); });
  // Snooker's tips leave the first sign, a foul on the last black, as the content has it.
  for (const int side : {match::kOtherSide, match::kOwnSide}) Row(side).Tip().ToggleSignsFrom(LT_FOUL_ONLY_BLACK + 1);
}

void SNK_GameResult::HideExtras() {
  for (const int side : {match::kOtherSide, match::kOwnSide}) {
    m_imgWinIconSp[side]->GetObject().SetActive(false);
    m_aniTotalScore[side]->Hide();
    m_goWinTips[side]->SetActive(false);
  }
}

void SNK_GameResult::InvokeShow() {
  CallAfter(2, [this] { Show(); });
}

int64_t SNK_GameResult::ShownMoney(const match::Outcome& outcome) const {
  // One side loses what the other gains, so the largest amount is the winner's: of -500 and 450,
  // 450 is shown. The record must hold at least one amount.
  return std::ranges::max(outcome.record.liShowMoneyResult);
}

void SNK_GameResult::ShowExtras(const match::Outcome&) {
  for (const int side : {match::kOwnSide, match::kOtherSide}) {
    const auto player = SNK_TableItem::Instance().LocalPlayer<SNK_PlayerNode>(side);
    // A side without a player is passed over, and the other is still filled.
    if (!player) continue;
    m_aniTotalScore[side]->ShowTotalScore(player->m_iGameScore);
    m_aniCombo[side]->ShowAniScore(player->m_iHighestComboScore);
  }
}

void SNK_PlayerDetailLayer::ShowExtras(SceneObject& body, const match::MatchPlayer& player) {
  // Compares addresses, not IDs: the caller must pass the table's own player object, as a copy
  // would count as the opponent and have its ID masked.
  const bool own = &player == match::PlayerAt(match::kOwnSide).get();
  const std::string id = own ? std::to_string(player.iUserID) : CommonMethod::GetHideIDString(player.iUserID);
  body.At<Text>("Text_ID")->SetText(Format("ID:{0}", id));
}

void RegisterScreenTypes() {
  RegisterDerived<SNK_GameAniLayer, match::GameAnimations>("SNK_GameAniLayer");
  RegisterDerived<SNK_GameResultManage, match::ResultScreens>("SNK_GameResultManage");
  RegisterDerived<SNK_MatchLayer, match::MatchingScreen>("SNK_MatchLayer");
  RegisterDerived<SNK_PlayerDetailLayer, match::PlayerCard>("SNK_PlayerDetailLayer");
}

}  // namespace games::snooker
