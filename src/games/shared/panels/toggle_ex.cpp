/*
 * Shows one of two child objects for a tab and binds the click to the off one alone; a click only
 * runs the callback, which has to lead to SetIsOn for the tab to change.
 */
#include "games/shared/panels/toggle_ex.h"

#include "engine/canvas/controls/control.h"

namespace games::shared {

void BLD_Toggle_Ex::OnCreate() {
  m_goOff = At("BtnNormal");
  m_goOn = At("BtnHighLight");
}

void BLD_Toggle_Ex::SetContent(Ref<SceneObject> goContent, std::function<void()> call) {
  m_goContent = goContent;
  m_goOff->At<Button>(".")->Clicked.Add(this, std::move(call));
}

void BLD_Toggle_Ex::SetIsOn(bool bIsOn) {
  m_goOff->SetActive(!bIsOn);
  m_goOn->SetActive(bIsOn);
  if (m_goContent) m_goContent->SetActive(bIsOn);
}

void BLD_Toggle_Ex::Describe(Type<BLD_Toggle_Ex>& type) {
  type.Base<Component>().Method("SetContent", &BLD_Toggle_Ex::SetContent).Method("SetIsOn", &BLD_Toggle_Ex::SetIsOn);
}

}  // namespace games::shared
