/*
 * Shows a splash picture and destroys it once removal has been asked for and the least time has
 * passed. ShowSplash starts the clock and a poll of DelayEvent; RemoveSplash sets the flag and
 * tries at once, leaving an early request to the poll.
 */
#include "framework/panels/splash_panel.h"

#include "framework/common/singleton.h"

namespace framework {

Ref<SplashPanel> SplashPanel::GetInstance() { return Registered<SplashPanel>(); }

void SplashPanel::OnCreate() {
  imageBackground = At<Image>(".");
  imageLogo = At<Image>("Logo");
  imageLogo->SetEnabled(true);
  Registered<SplashPanel>() = this;
}

void SplashPanel::ShowSplash(int /*orientation*/, int width, int height) {
  imageBackground->Frame().SetSize(Vec2(width, height));
  m_fTimeBeginShow = Clock::Real();
  bRemoveSplash = false;
  // Drops the poll of an earlier ShowSplash, so that only one runs.
  CancelCalls();
  CallRepeating(0, 0.1f, [this] { DelayEvent(); });
}

void SplashPanel::RemoveSplash() {
  bRemoveSplash = true;
  DelayEvent();
}

void SplashPanel::DelayEvent() {
  // With fMinShowTime 1, a removal asked for after 0.4 seconds waits until a poll finds the full
  // second gone.
  if (!bRemoveSplash || Clock::Real() - m_fTimeBeginShow < fMinShowTime) return;
  CancelCalls();
  GetObject().SetActive(false);
  GetObject().Destroy();
}

void SplashPanel::Describe(Type<SplashPanel>& type) {
  type.Base<Component>()
      .Field("fMinShowTime", &SplashPanel::fMinShowTime)
      .Static("GetInstance", GetInstance)
      .Method("ShowSplash", &SplashPanel::ShowSplash)
      .Method("SetMinShowTime", &SplashPanel::SetMinShowTime)
      .Method("RemoveSplash", &SplashPanel::RemoveSplash);
}

}  // namespace framework
