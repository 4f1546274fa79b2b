// A button that sounds when it is clicked, and tints more graphics than one.
#pragma once

#include "engine/canvas/controls/control.h"
#include "ui/prelude.h"

namespace ui {

class ColorTintGraphicHelper : public Component {
 public:
  bool useSourceColors = true;
  Ref<Graphic> targetGraphic;
  StateColors m_Colors;  ///< Its fade counts even when the colours are the button's.

  void DoStateTransition(const StateColors& sourceColors, ControlState state, bool instant);
  void StartColorTween(Color color, bool instant);

  static void Describe(Type<ColorTintGraphicHelper>& type);
};

class SoundButton : public Button {
 public:
  std::string soundName = "Default_Button_M";
  bool isPlaySound = true;
  std::vector<Ref<ColorTintGraphicHelper>> extraColorTintGraphicHelpers;

  /// It sounds even while it is not interactable.
  void OnPointer(PointerEvent& event) override;
  void OnPointerClick();

  static void Describe(Type<SoundButton>& type);

 private:
  void ShowState(ControlState state, bool atOnce) override;
};

}  // namespace ui
