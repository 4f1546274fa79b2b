/*
 * Pointer events and state changes go to the base button first. A click then plays the button's
 * sound, and a state change is passed with the button's own colours to the extra tint helpers,
 * which choose between those and their own.
 */
#include "ui/widgets/controls/sound_button.h"

#include "media/sound/sound_manager.h"

namespace ui {

void ColorTintGraphicHelper::DoStateTransition(const StateColors& sourceColors, ControlState state, bool instant) {
  // An inactive helper ignores the change, so its graphic keeps the tint it had.
  if (GetObject().IsActive()) StartColorTween((useSourceColors ? sourceColors : m_Colors).For(state), instant);
}

void ColorTintGraphicHelper::StartColorTween(Color color, bool instant) {
  if (targetGraphic) targetGraphic->FadeTint(color, instant ? 0 : m_Colors.fadeSeconds);
}

void ColorTintGraphicHelper::Describe(Type<ColorTintGraphicHelper>& type) {
  using Self = ColorTintGraphicHelper;
  type.Base<Component>()
      .Field("useSourceColors", &Self::useSourceColors)
      .Field("targetGraphic", &Self::targetGraphic)
      .Field("m_Colors", &Self::m_Colors);
}

void SoundButton::OnPointer(PointerEvent& event) {
  Button::OnPointer(event);
  if (event.action == PointerAction::Click && isPlaySound) media::SoundManager::PlayIfPresent(soundName);
}

void SoundButton::OnPointerClick() {
  // Sending a click event through OnPointer, not straight to the base button, makes a call from
  // code sound under the same isPlaySound rule.
  PointerEvent click;
  click.action = PointerAction::Click;
  OnPointer(click);
}

void SoundButton::ShowState(ControlState state, bool atOnce) {
  Button::ShowState(state, atOnce);
  for (const Ref<ColorTintGraphicHelper>& helper : extraColorTintGraphicHelpers) {
    if (helper) helper->DoStateTransition(colors, state, atOnce);
  }
}

void SoundButton::Describe(Type<SoundButton>& type) {
  using Self = SoundButton;
  type.Base<Button>()
      .Field("soundName", &Self::soundName)
      .Field("isPlaySound", &Self::isPlaySound)
      .Field("extraColorTintGraphicHelpers", &Self::extraColorTintGraphicHelpers)
      .Method("OnPointerClick", [](Self& self, Ref<PointerEvent>) { self.OnPointerClick(); }, {nullptr});
}

}  // namespace ui
