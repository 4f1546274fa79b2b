/*
 * Shows one game's result and turns the player's choice into a message. Show reads the Outcome,
 * fills the rows and starts both a 30 s timer that quits and the wait for the coins, after which
 * CountCoins brings up the button layer. A level-up message may arrive before or after that point;
 * CheckLevelUp runs at both and announces the award once both conditions hold. Continuing hides
 * the panel, while quitting leaves it up and locks out further choices.
 */
#include "games/match/screens/result_panel.h"

#include "framework/common/common_method.h"
#include "framework/timing/common_extensions.h"
#include "games/shared/sound_manage.h"
#include "net/transport/receivers.h"

namespace games::match {
namespace {

using shared::BLD_SoundManage;

constexpr int AUTO_CONTINUE_TIMER = 1;
constexpr float kPatienceSeconds = 30;
constexpr float kCoinSeconds = 3;
constexpr float kDrawSeconds = 1.5f;
constexpr int kFullMoney = 1;

}  // namespace

void ResultPanel::OnCreate() {
  m_rows[kOwnSide] = At("root/TX/tx_left")->Add<ResultRow>();
  m_rows[kOtherSide] = At("root/TX/tx_right")->Add<ResultRow>();
  m_goBtnLayer = At("root/Btn_Layer");
  OnBackClick(At("root/Btn_back"), this, [this] { OnClick_Quit(); });
  CommonExtensions::InitTimer_CallBack(&GetObject(), this, [this](int, int) { OnClick_Quit(); });
  Hide();
}

void ResultPanel::OfferButton(std::string_view name, std::function<void()> action) {
  for (const Ref<SceneObject>& button : m_goBtnLayer->Children()) button->SetActive(button->Name() == name);
  OnClick(m_goBtnLayer->At(name), this, std::move(action));
}

void ResultPanel::Show() {
  if (IsShow()) return;
  const Outcome outcome = Outcome::Read(Texts());
  GetObject().SetActive(true);
  // Drops the last game's level-up, so that it is not announced again with this result.
  m_msgLevelUp.reset();
  m_bCanShowLevelUpAni = m_bClickQuit = false;

  for (const int side : {kOwnSide, kOtherSide}) FillRow(side, outcome);
  ShowExtras(outcome);
  ShowWinner(outcome.won);
  At<Text>("root/gold_num/Text")->SetText(CommonMethod::MoneyString(ShownMoney(outcome), kFullMoney));
  if (outcome.HasWinner())
    BLD_SoundManage::PlayEffectSound(outcome.won[kOwnSide] ? "sound_8ball_win" : "sound_8ball_loss");

  CommonExtensions::SetTimer(&GetObject(), AUTO_CONTINUE_TIMER, kPatienceSeconds, 1);
  StartRoutine(CountCoins(outcome.HasWinner() ? kCoinSeconds : kDrawSeconds));
}

void ResultPanel::Hide() {
  GetObject().SetActive(false);
  m_goBtnLayer->SetActive(false);
  ShowWinner({});
  HideExtras();
}

// Wins go by local seat, but the record's run counts go by server seat. The tip needs a winner on
// the other side, so a draw shows none.
void ResultPanel::FillRow(int localSeat, const Outcome& outcome) {
  ResultRow& row = Row(localSeat);
  const auto player = PlayerAt(localSeat);
  if (!player) return row.Hide();
  const bool won = outcome.won[localSeat];
  row.Show(*player, won, outcome.record.cMaxBallPotComboNum.at(player->ServerTablePos));
  if (outcome.HasWinner() && !won && outcome.EndedOnFoul()) row.Tip().Show(outcome.record.cLossType, outcome.loserTip);
}

// A draw, or the empty argument that Hide passes, turns off all four.
void ResultPanel::ShowWinner(PerSeat<bool> won) {
  At("root/icon_victory")->SetActive(won[kOwnSide]);
  At("root/gold/eff_jinbi_get_l")->SetActive(won[kOwnSide]);
  At("root/icon_lose")->SetActive(won[kOtherSide]);
  At("root/gold/eff_jinbi_get_r")->SetActive(won[kOtherSide]);
}

Routine ResultPanel::CountCoins(float seconds) {
  co_await Seconds(seconds);
  m_goBtnLayer->SetActive(true);
  m_bCanShowLevelUpAni = true;
  CheckLevelUp();
}

void ResultPanel::ShowLevelUp(ByteView message) {
  m_msgLevelUp = XConvert::ToObject<PlayerUpdateLvdDef>(message);
  CheckLevelUp();
}

void ResultPanel::CheckLevelUp() {
  if (!m_bCanShowLevelUpAni || !m_msgLevelUp || m_msgLevelUp->iAwardMoney <= 0) return;
  InsideMsgUtil::SendInsideMsg(GameDefine::LEVEL_UP_ANI, int64_t{m_msgLevelUp->iAwardMoney});
}

void ResultPanel::SetPlayerRegame(int localSeat, int userId) {
  if (localSeat == kOtherSide) Row(kOtherSide).SetRegame(userId);
}

void ResultPanel::GoOn(const char* how) {
  if (m_bClickQuit) return;
  BLD_SoundManage::PlayBtnSound();
  // Hidden before the message goes out, so that a receiver can call Show again, which returns
  // early while the panel is up.
  Hide();
  InsideMsgUtil::SendInsideMsg(GameDefine::CLICK_CONTINUE, how);
}

void ResultPanel::OnClick_Quit() {
  // The timer and the back button both end here; the first to come sends the only quit message for
  // this showing.
  if (std::exchange(m_bClickQuit, true)) return;
  BLD_SoundManage::PlayBtnSound();
  InsideMsgUtil::SendInsideMsg(GameDefine::CLICK_QUIT);
}

}  // namespace games::match
