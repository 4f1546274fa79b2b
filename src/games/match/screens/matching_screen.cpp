/*
 * Runs the wait for an opponent with coroutines and two flags. Show resets everything, then starts
 * the clock and the opening delay. The "VS" needs both the end of that delay and a call of
 * GameStart; whichever comes second starts HandOver, which shows it and then tells the controller.
 * The cards and the search sound follow the players as they come and go.
 */
#include "games/match/screens/matching_screen.h"

#include "engine/core/text/format.h"
#include "games/match/flow/match_controller.h"
#include "games/shared/sound_manage.h"
#include "net/transport/receivers.h"

namespace games::match {
namespace {

constexpr float kOpeningSeconds = 1;
constexpr float kVersusSeconds = 3;
constexpr const char* kSearchSound = "sound_8ball_matching";

}  // namespace

void MatchingScreen::Card::Bind(Ref<SceneObject> object) {
  face = {object->At("HeadIcon_Mask"), object->At<Text>("TextName")};
  m_tsHeadRolling = object->Find("eff_touxiang_huantu");
}

void MatchingScreen::Card::Show(const PlayerData* player) const {
  if (m_tsHeadRolling) m_tsHeadRolling->SetActive(!player);
  face.m_textName->GetObject().SetActive(player != nullptr);
  if (player) return face.Show(*player);
  face.m_headIcon->ClearHeadIcon("8ball_game_tx_00");
}

void MatchingScreen::OnCreate() {
  m_cards[kOwnSide].Bind(At("Self_Info"));
  m_cards[kOtherSide].Bind(At("Other_Info"));
  m_goMatching = At("Matching");
  m_textTime = At<Text>("Matching/BgTime/TextTime");
  m_goVSAni = At("vs");
  m_btnQuit = At("Btn_Back");
  OnBackClick(m_btnQuit, this, [this] { OnClickBack(); });
  m_soundMatching = OwnSound(GetObject(), true);
  Hide();
}

void MatchingScreen::Show() {
  // A second call must not start a second clock and a second opening.
  if (IsShow()) return;
  m_goVSAni->SetActive(false);
  m_soundMatching.Stop();
  GetObject().SetActive(true);
  // Has to be active before CountTime starts, which ends as soon as it finds this object inactive.
  m_goMatching->SetActive(true);
  m_btnQuit->SetActive(true);
  for (const Card& card : m_cards) card.Show(nullptr);
  m_bGameStart = m_bAniShowEnd = false;
  StartRoutine(CountTime());
  StartRoutine(Open());
  m_soundMatching.Play(kSearchSound);
}

void MatchingScreen::AddPlayerNode(int localSeat) {
  const auto player = IsShow() ? PlayerAt(localSeat) : nullptr;
  if (!player) return;
  m_cards.at(localSeat).Show(player.get());
  if (localSeat == kOtherSide) m_soundMatching.Stop();
}

void MatchingScreen::RemovePlayerNode(int localSeat) {
  if (localSeat == kOtherSide) m_soundMatching.Play(kSearchSound);
  if (localSeat == kOtherSide || localSeat == kOwnSide) m_cards[localSeat].Show(nullptr);
}

// Called 0.4 s after Show, it only sets the flag, and Open hands over at 1 s, so the controller is
// called at about 4 s. Called at 10 s, it hands over at once and the controller is called at about
// 13 s. Repeated calls do nothing until the next Show.
void MatchingScreen::GameStart() {
  if (std::exchange(m_bGameStart, true)) return;
  m_btnQuit->SetActive(false);
  m_soundMatching.Stop();
  if (m_bAniShowEnd) StartRoutine(HandOver());
}

Routine MatchingScreen::CountTime() {
  for (int seconds = 0; m_goMatching->IsActiveSelf(); ++seconds) {
    // 75 seconds show as "01:15".
    m_textTime->SetText(Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
    co_await Seconds(1);
  }
}

Routine MatchingScreen::Open() {
  co_await Seconds(kOpeningSeconds);
  m_bAniShowEnd = true;
  if (m_bGameStart) StartRoutine(HandOver());
}

Routine MatchingScreen::HandOver() {
  m_goMatching->SetActive(false);
  shared::BLD_SoundManage::PlayEffectSound("sound_8ball_matched");
  m_goVSAni->SetActive(true);
  co_await Seconds(kVersusSeconds);
  // Looked up after the wait, as the controller may have gone by then.
  if (MatchController* controller = MatchController::Instance()) controller->CallBack_GameStart();
}

void MatchingScreen::PlayBackSound() { shared::BLD_SoundManage::PlayBtnSound(); }

void MatchingScreen::OnClickBack() {
  if (m_bGameStart) return;
  PlayBackSound();
  InsideMsgUtil::SendInsideMsg(GameDefine::CLICK_QUIT);
}

void MatchingScreen::Describe(Type<MatchingScreen>& type) {
  type.Base<Component>()
      .Method("Show", &MatchingScreen::Show)
      .Method("Hide", &MatchingScreen::Hide)
      .Method("IsShow", &MatchingScreen::IsShow);
}

}  // namespace games::match
