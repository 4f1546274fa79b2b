/*
 * Effects that count down in OnUpdate and switch their own object off when the time runs out; tips
 * and sounding effects start through ShowFor, which restarts that countdown.
 */
#include "games/match/screens/banners.h"

#include "games/shared/localized_texts.h"
#include "games/shared/sound_manage.h"

namespace games::match {

void TimedEffect::Hide() {
  m_fAniTime = 0;
  GetObject().SetActive(false);
}

// Switching the object off and on is what restarts its animation. The time is set last because
// Hide zeroes it.
void TimedEffect::ShowFor(float seconds) {
  Hide();
  Show();
  m_fAniTime = seconds;
}

void TimedEffect::OnUpdate() {
  // An effect put up by Show alone has 0 here and stays until Hide.
  if (m_fAniTime <= 0) return;
  m_fAniTime -= Clock::Delta();
  if (m_fAniTime <= 0) Hide();
}

void TipBanner::OnCreate() {
  m_goAniStrongTip = At("Tip_Strong");
  m_goAniWeakTip = At("Tip_Weak");
  Hide();
}

void TipBanner::ShowAniTip(const std::string& text, float seconds, std::string name, bool pop) {
  m_name = std::move(name);
  m_goAniStrongTip->SetActive(false);
  m_goAniWeakTip->SetActive(true);
  m_goAniWeakTip->At<Text>("BG/Text")->SetText(shared::WithLineBreaks(text));
  ShowFor(seconds > 0 ? seconds : kUsualSeconds);
  if (pop) Pop(m_goAniWeakTip);
}

void TipBanner::ShowAniGameStart(bool selfFirst) {
  // With the weak tip off, IsShowTip is false during this banner, though AniName keeps the last
  // text's name.
  m_goAniWeakTip->SetActive(false);
  m_goAniStrongTip->SetActive(true);
  m_goAniStrongTip->At("ImgSelfTip")->SetActive(selfFirst);
  m_goAniStrongTip->At("ImgOtherTip")->SetActive(!selfFirst);
  ShowFor();
  shared::BLD_SoundManage::PlayEffectSound("sound_8ball_prompt");
}

void SoundingEffect::OnCreate() {
  m_soundAni = OwnSound(GetObject());
  Hide();
}

void SoundingEffect::Play(const std::string& clip) {
  m_soundAni.Stop();
  ShowFor();
  m_soundAni.Play(clip);
}

}  // namespace games::match
