// A tab: a button while it is off, a highlight and its page while it is on.
#pragma once

#include "games/prelude.h"

namespace games::shared {

class BLD_Toggle_Ex : public Component {
 public:
  /// `call` is run when the tab is clicked while it is off.
  void SetContent(Ref<SceneObject> goContent, std::function<void()> call);
  void SetIsOn(bool bIsOn);

  static void Describe(Type<BLD_Toggle_Ex>& type);

 private:
  void OnCreate() override;

  Ref<SceneObject> m_goOff, m_goOn, m_goContent;
};

}  // namespace games::shared
