#include "lobby/billiards/lobby_tip.h"

#include "framework/timing/common_extensions.h"

namespace lobby {
namespace {

constexpr int kHideTimer = 1;
constexpr Vec2 kPadding{50, 30}, kSmallest{245, 52};

}  // namespace

void BLD_LobbyTip::OnCreate() {
  m_imgBG = At<Image>("bg");
  m_textTip = At<Text>("bg/Text");
  CommonExtensions::InitTimer_CallBack(&GetObject(), this, [this](int, int) { Hide(); });
  Hide();
}

void BLD_LobbyTip::ShowTip(const std::string& text, float seconds) {
  GetObject().SetActive(true);
  CommonExtensions::KillAllTimer(&GetObject());
  if (text != m_textTip->GetText()) {
    m_textTip->SetText(text);
    const Vec2 wanted(m_textTip->PreferredWidth(), m_textTip->PreferredHeight());
    m_imgBG->Frame().SetSize(glm::max(wanted + kPadding, kSmallest));
  }
  if (seconds > 0) CommonExtensions::SetTimer(&GetObject(), kHideTimer, seconds, 1);
}

}  // namespace lobby
