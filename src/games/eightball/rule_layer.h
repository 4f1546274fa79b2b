// The rules of eight-ball, as the match's menu shows them.
#pragma once

#include "games/prelude.h"

namespace games::eightball {

/// Goes on "8ball_Rule_Layer", and hides that. Where the language has no text, the template's stays.
class EB_RuleLayer : public Component {
 public:
  void Show(int /*gameId*/) { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }

  // For a template to bind
  void EventTrigger_OnPointerUp();
  void EventTrigger_OnPointerUp_Swallow() {}

  static void Describe(Type<EB_RuleLayer>& type);

 private:
  void OnCreate() override;
};

}  // namespace games::eightball
