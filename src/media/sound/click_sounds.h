// Controls that sound when they are clicked.
#pragma once

#include "engine/canvas/controls/toggle.h"
#include "media/prelude.h"

namespace media {

/// A second base for such a component.
struct ClickSound {
  std::string soundName = "Default_Button_M";
  bool isPlaySound = true;

  void PlayClickSound() const;

  template <class T>
  static Type<T>& DescribeClickSound(Type<T>& type) {
    return type.Field("soundName", &ClickSound::soundName).Field("isPlaySound", &ClickSound::isPlaySound);
  }
};

/// Goes beside a Button.
class ButtonSound : public Component, public ClickSound {
 public:
  static void Describe(Type<ButtonSound>& type) { DescribeClickSound(type.Base<Component>()); }

 private:
  void OnCreate() override;
};

class SoundToggle : public Toggle, public ClickSound {
 public:
  void OnPointer(PointerEvent& event) override;

  static void Describe(Type<SoundToggle>& type) { DescribeClickSound(type.Base<Toggle>()); }
};

}  // namespace media
