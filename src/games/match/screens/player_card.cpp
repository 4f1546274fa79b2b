/*
 * Fills the players' cards and handles the prop buttons on them. PlayerCard::Show hides
 * everything, then opens the one card for the seat, and PlayerDetails fills in its figures and
 * gives the prop buttons that seat as their target. A click on a button goes to the match
 * controller and starts the cooldown, which each button keeps for itself. A press and release on
 * the background closes the card.
 */
#include "games/match/screens/player_card.h"

#include "engine/canvas/controls/control.h"
#include "engine/canvas/input/pointer_event.h"
#include "engine/core/text/format.h"
#include "framework/common/common_method.h"
#include "framework/config/globe_text.h"
#include "games/match/flow/match_controller.h"
#include "games/shared/sound_manage.h"

namespace games::match {
namespace {

constexpr int kPropsInRow = 6;
constexpr float kPropSpacing = 76;
constexpr int kThreeDigitMoney = 33;
constexpr int kFemale = 1;

/// If the card has the row's first button, which is named after its type, copies that for the others.
void AddPropRow(SceneObject& body, int firstType, int firstProp) {
  const Ref<SceneObject> first = body.Find(Format("Button_DJ/{0}", firstType));
  if (!first) return;
  // All copies are made before any PropButton is added, so no clone comes with one already on it.
  std::vector buttons{first};
  while (buttons.size() < kPropsInRow) buttons.push_back(first->Clone(first->Parent()));
  // For the second row, with firstType 7 and firstProp 10, the third button is named "9", lies 152
  // to the right of the first and sends FaceID 12.
  for (int i = 0; i < kPropsInRow; ++i) {
    buttons[i]->SetName(std::to_string(firstType + i));
    buttons[i]->SetLocalPosition(first->LocalPosition() + kRight * (kPropSpacing * static_cast<float>(i)));
    const Ref<PropButton> prop = buttons[i]->Add<PropButton>();
    prop->FaceID = firstProp + i;
    prop->SetEmotionType(firstType + i);
  }
}

}  // namespace

void PropButton::OnCreate() {
  OnClick(&GetObject(), this, [this] { Throw(); });
}

// Type 9 is above kPropsInRow, so it takes the icon ending in "vip3".
void PropButton::SetEmotionType(int type) {
  if (type < 1 || type > 2 * kPropsInRow) return;
  CommonMethod::ChangeSpriteFromAssets(At<Image>("icon"),
                                       type <= kPropsInRow ? Format("8ball_grxx_dj_icon_{0}", type)
                                                           : Format("8ball_grxx_dj_icon_vip{0}", type - kPropsInRow));
}

void PropButton::Throw() {
  // A set time means the button is still cooling down, so the click is dropped.
  if (m_fLastSendTime) return;
  m_fLastSendTime = Clock::Real();
  if (MatchController* controller = MatchController::Instance())
    controller->CallBack_SendFaceAni(FaceID, LocalTablePos);
}

void PropButton::OnUpdate() {
  if (m_fLastSendTime) Refresh();
}

// Real time goes on while the card is hidden, so OnEnable calls this to catch up. 2 s after a
// throw, left is 1 - 2 / 5 = 0.6 and the mask is 60% filled. From 5 s on the time is cleared,
// which also ends the refreshing in OnUpdate.
void PropButton::Refresh() {
  const double left = m_fLastSendTime ? 1 - (Clock::Real() - *m_fLastSendTime) / COLDING_TIME : 0;
  const bool cooling = left > 0;
  if (!cooling) m_fLastSendTime.reset();
  At("mask")->SetActive(cooling);
  At<Image>("mask")->SetFillAmount(static_cast<float>(left));
  Get<Button>()->SetEnabled(!cooling);
  Get<Image>()->touchable = !cooling;
}

void PlayerCard::OnCreate() {
  const Ref<PointerRelay> background = GetObject().GetOrAdd<PointerRelay>();
  background->Pressed.Add(this, [this](PointerEvent&) { m_bPointerDownClose = true; });
  background->Released.Add(this, [this](PointerEvent&) {
    // A release counts only after a press on the background since the last Hide.
    if (!m_bPointerDownClose) return;
    Hide();
    shared::BLD_SoundManage::PlayBtnSound();
  });

  m_cards[kOwnSide] = At("Self")->Add<PlayerDetails>(m_profile);
  m_cards[kOtherSide] = At("Other")->Add<PlayerDetails>(m_profile);
  if (m_profile.vipCard) m_oternInfo_VIP = At(m_profile.vipCard)->Add<PlayerDetails>(m_profile);
  // Last, because Hide goes through the cards created above.
  Hide();
}

void PlayerCard::Show(int localSeat) {
  Hide();
  if (localSeat != kOwnSide && localSeat != kOtherSide) return;
  GetObject().SetActive(true);
  const auto player = PlayerAt(localSeat);
  if (!player) return;
  m_cards[localSeat]->Show(*player, localSeat);
  ShowExtras(m_cards[localSeat]->Body(), *player);
}

void PlayerCard::Hide() {
  m_bPointerDownClose = false;
  GetObject().SetActive(false);
  for (const Ref<PlayerDetails>& card : m_cards) card->Hide();
  if (m_oternInfo_VIP) m_oternInfo_VIP->Hide();
}

void PlayerDetails::OnCreate() {
  m_body = At(m_profile.body);
  m_body->At("SwallowTouchArea")->GetOrAdd<PointerRelay>()->Pressed.Add(this, [](PointerEvent&) {});
  AddPropRow(*m_body, 1, 0);
  AddPropRow(*m_body, 1 + kPropsInRow, 10);
}

void PlayerDetails::Show(const MatchPlayer& player, int localSeat) {
  GetObject().SetActive(true);
  SceneObject& body = *m_body;
  // Whole per cent, rounded down: 2 wins in 3 games give 66. The product is taken in 64 bits so
  // that it cannot overflow an int, and a player with no games gets 0 instead of a division by
  // zero.
  const int64_t winRate = player.AllNum > 0 ? int64_t{player.WinNum} * 100 / player.AllNum : 0;
  PlayerFace(body.At("HeadIcon/HeadIcon_Mask"), body.At<Text>("Text_Name")).Show(player);
  body.At<Text>("TextMoney")->SetText(CommonMethod::MoneyString(player.iMoney, kThreeDigitMoney));
  body.At<Text>("Text_Num")
      ->SetText(Format("<color=#426DABFF>{0}</color><color=#B86291FF>{1}</color>",
                       AG_GameText::GetText(m_profile.gamesText), player.AllNum));
  body.At<Text>("Text_WinRate")
      ->SetText(Format("<color=#426DABFF>{0}</color><color=#B86291FF>{1}%</color>",
                       AG_GameText::GetText(m_profile.winRateText), winRate));
  CommonMethod::ChangeSpriteFromAssets(body.At<Image>("ImgSexType"),
                                       player.iSexType == kFemale ? "8ball_grxx_gender_girl" : "8ball_grxx_gender_boy");
  // Set on every Show, since a button throws at whatever seat it holds.
  for (const Ref<PropButton>& prop : body.GetAllInChildren<PropButton>()) prop->LocalTablePos = localSeat;
}

void PlayerCard::Describe(Type<PlayerCard>& type) {
  type.Base<Component>().Method("Show", &PlayerCard::Show).Method("Hide", &PlayerCard::Hide);
}

}  // namespace games::match
