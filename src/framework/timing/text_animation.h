// Shows a number that an animation or code keeps changing.
#pragma once

#include "engine/canvas/text/text.h"
#include "framework/prelude.h"

namespace framework {

/// Goes on an object that has a Text.
class TextAnimation : public Component {
 public:
  int num = 0;

  static void Describe(Type<TextAnimation>& type) { type.Base<Component>().Field("num", &TextAnimation::num); }

 private:
  void OnFirstFrame() override { text = Get<Text>(); }
  void OnUpdate() override {
    if (text) text->SetText(std::to_string(num));
  }

  Ref<Text> text;
};

}  // namespace framework
