/*
 * Keeps a shown number in step with its value. The scrolling one splits an amount into the part
 * already shown and the part still to add, and a repeating call moves steps from one to the other
 * until SetNum closes the count. The other writes its number out on every update.
 */
#include "ui/widgets/controls/numbers.h"

#include "engine/core/text/format.h"
#include "net/util/tools.h"

namespace ui {

void UIDigitalScroll::OnCreate() {
  if (!m_pTextNum) m_pTextNum = Get<Text>();
}

void UIDigitalScroll::SetTextVaule(std::string text) {
  if (m_pTextNum) m_pTextNum->SetText(std::move(text));
}

void UIDigitalScroll::SetUpdate(bool counting) {
  m_bUpdate = counting;
  // Calls a copy, so the callback may replace itself.
  if (const auto callback = m_pCallBack) callback(counting);
}

void UIDigitalScroll::SetNum(int64_t num, int type) {
  m_iType = type;
  m_iNum = num;
  m_iAddNum = 0;
  SetTextVaule(net::Tools::GetMonyString(num, type));
  CancelCalls();
  // Comes last, so a callback that starts a new count from here doesn't have its repeating call
  // cancelled.
  SetUpdate(false);
}

void UIDigitalScroll::AddNum(int64_t add, int type) {
  // A negative `add` counts as 0, and a large one is cut so that neither the total nor the pending
  // part overflows: 5 below INT64_MAX, adding 10 adds 5.
  m_iAddNum += Clamp(add, 0, INT64_MAX - std::max(GetNum(), m_iAddNum));
  m_iType = type;
  if (m_iAddNum <= 0) return;
  m_iAddNumSpeed = GetAddSpeed(m_iAddNum, 60);
  CancelCalls();
  CallRepeating(0, m_fUpdateTime, [this] { UpdateNum(); });
  SetUpdate(true);
}

void UIDigitalScroll::UpdateNum() {
  // Switching counting off with SetUpdate pauses it here, while the repeating call goes on.
  if (!m_bUpdate || m_iAddNum <= 0) return;
  const int64_t step = std::min(m_iAddNum, m_iAddNumSpeed);
  m_iNum += step;
  m_iAddNum -= step;
  // The last step goes through SetNum, which also ends the repeating call and tells the callback.
  m_iAddNum == 0 ? SetNum(m_iNum, m_iType) : SetTextVaule(net::Tools::GetMonyString(m_iNum, m_iType));
}

// Divides rounding up, without a sum that could overflow: 100 in 60 steps gives 99 / 60 + 1 = 2,
// so 50 steps are enough.
int64_t UIDigitalScroll::GetAddSpeed(int64_t value, int times) {
  return value > 0 && times > 0 ? (value - 1) / times + 1 : 1;
}

void UIDigitalScroll::Describe(Type<UIDigitalScroll>& type) {
  using Self = UIDigitalScroll;
  type.Base<Component>()
      .Field("m_pTextNum", &Self::m_pTextNum)
      .Method("SetCallBack", &Self::SetCallBack)
      .Method("SetUpdateTime", &Self::SetUpdateTime)
      .Method("SetTextVaule", &Self::SetTextVaule)
      .Method("SetNum", &Self::SetNum, {1})
      .Method("AddNum", &Self::AddNum, {1})
      .Method("GetNum", &Self::GetNum)
      .Method("GetAddNum", &Self::GetAddNum)
      .Method("GetUpdate", &Self::GetUpdate)
      .Method("SetUpdate", &Self::SetUpdate);
}

void UITextAnimation::OnFirstFrame() {
  if (const Ref<Text> own = Get<Text>(); own && !mText && !mTmpText) (own->Sprites() ? mTmpText : mText) = own;
}

void UITextAnimation::OnUpdate() {
  if (mText) mText->SetText(ToText(num));
  if (!mTmpText) return;
  std::string text;
  // Goes character by character, so a separator needs a sprite too.
  for (const char c : ToText(num, "N0"))
    text += useSprite ? fmt::format("<sprite name=\"{0}\"/>", c) : std::string(1, c);
  mTmpText->SetText(text);
}

void UITextAnimation::Describe(Type<UITextAnimation>& type) {
  using Self = UITextAnimation;
  type.Base<Component>()
      .Field("mText", &Self::mText)
      .Field("mTmpText", &Self::mTmpText)
      .Field("useSprite", &Self::useSprite)
      .Field("num", &Self::num);
}

}  // namespace ui
