/*
 * Fills one player's row of the result and the foul tip beside it. ResultRow::Show resets what the
 * last game left, then shows the player and lets RevealRun bring in the longest run after 1 s.
 * LossTip::Show puts up the icon at once and leaves its text bubble to two timers: one opens it
 * after 5 s, and the opening starts the one that closes it 3 s later.
 */
#include "games/match/screens/result_row.h"

#include "engine/core/text/format.h"
#include "framework/common/common_method.h"
#include "framework/timing/common_extensions.h"

namespace games::match {
namespace {

constexpr int kLossTypes = 4;
constexpr Vec2 kBubblePadding{50, 40};
constexpr float kBubbleDelay = 5;
constexpr float kBubbleSeconds = 3;
constexpr float kRunDelay = 1;

}  // namespace

void LossTip::OnCreate() {
  m_imgTextBg = At<RectTransform>("tips");
  m_textTip = At<Text>("tips/Text");
  CommonExtensions::InitTimer_CallBack(&GetObject(), this, [this](int timer, int) {
    if (timer == kOpen) return ShowLossTip();
    m_imgTextBg->GetObject().SetActive(false);
  });
  Hide();
}

void LossTip::Show(int lossType, const std::string& text) {
  Hide();
  // Loss types outside 1 to 4 leave the tip hidden.
  if (lossType < 1 || lossType > kLossTypes) return;
  GetObject().SetActive(true);
  for (int type = m_iFirstToggled; type <= kLossTypes; ++type) {
    At(Format("tips_btn_{0:D2}", type))->SetActive(type == lossType);
  }
  m_imgTextBg->GetObject().SetActive(false);
  m_textTip->SetText(text);
  if (text.empty()) return;
  // Measured after SetText, as the size comes from the new text: 200 by 30 gives a bubble of 250
  // by 70.
  m_imgTextBg->SetSize(Vec2(m_textTip->PreferredWidth(), m_textTip->PreferredHeight()) + kBubblePadding);
  CommonExtensions::SetTimer(&GetObject(), kOpen, kBubbleDelay, 1);
}

void LossTip::ShowLossTip() {
  if (!IsRunning() || m_textTip->GetText().empty()) return;
  m_imgTextBg->GetObject().SetActive(true);
  // Drops an opening that is still waiting, so that a bubble opened early does not open a second
  // time.
  CommonExtensions::KillAllTimer(&GetObject());
  CommonExtensions::SetTimer(&GetObject(), kClose, kBubbleSeconds, 1);
  Pop(&m_imgTextBg->GetObject());
}

void ResultRow::OnCreate() {
  m_face = {At("HeadIcon_Mask"), At<Text>("TextName")};
  m_goComboAni = At("combo/combo");
  m_goCleanTableAni = At("combo/CleanTable");
  m_goRegame = Find("regame");
  m_lossTip = At("TX_tips")->Add<LossTip>();
  Hide();
}

void ResultRow::Show(const PlayerData& player, bool won, int longestRun) {
  for (const Ref<SceneObject>& part : {m_goComboAni, m_goCleanTableAni, m_goRegame}) {
    if (part) part->SetActive(false);
  }
  m_lossTip->Hide();
  At("eff_ring_loop")->SetActive(won);
  At("winner")->SetActive(won);
  GetObject().SetActive(true);
  // SetRegame compares with this, so another user's wish to play again does not mark the row.
  m_iNowUserID = player.iUserID;
  m_face.Show(player);
  // A run outside kShort to kCleanTable shows nothing.
  if (longestRun >= Run::kShort && longestRun <= Run::kCleanTable) StartRoutine(RevealRun(longestRun));
}

void ResultRow::SetRegame(int userId) {
  if (m_goRegame && userId == m_iNowUserID) m_goRegame->SetActive(true);
}

Routine ResultRow::RevealRun(int run) {
  co_await Seconds(kRunDelay);
  // A cleared table has an animation of its own and no number.
  if (run == Run::kCleanTable) {
    m_goCleanTableAni->SetActive(true);
    co_return;
  }
  CommonMethod::ChangeSpriteFromAssets(m_goComboAni->Get<Image>(),
                                       run < Run::kLong ? "8ball_combo_bg1" : "8ball_combo_bg2");
  Run::ShowNumber(m_goComboAni->At<Image>("ImgNum"), run);
  m_goComboAni->SetActive(true);
}

void Run::ShowNumber(Ref<Image> image, int run) {
  CommonMethod::ChangeSpriteFromAssets(image, Format("8ball_combo_num{0}", run));
}

}  // namespace games::match
