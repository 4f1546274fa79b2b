/*
 * Turns a toggle's state into visible changes: objects switched on or off, graphics recoloured, or
 * a rule of the toggle's group relaxed. UIToggle hears of a change through OnToggleValueChanged.
 * The followers subscribe themselves on creation and use one Show hook for both the first state
 * and later changes.
 */
#include "ui/widgets/controls/toggles.h"

namespace ui {
namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

void UIToggle::OnFirstFrame() {
  // Applies the starting state through SetToggle, which publishes nothing.
  if (toggle) SetToggle(toggle->IsOn());
}

void UIToggle::OnToggleValueChanged(bool on) {
  // The objects switch before the event goes out, so subscribers find the page in its new state.
  SetToggle(on);
  if (!mKeyValueChangeEvent.empty()) framework::EventAggregator::Get().Publish(mKeyValueChangeEvent, on);
}

void UIToggle::SetToggle(bool on) {
  SetAllActive({goPage, goOn}, on);
  SetAllActive({goOff}, !on);
}

void UIToggle::Switch(bool on) {
  if (toggle && toggle->IsOn() != on) toggle->SetOn(on);
}

// The toggle keeps its state. Open reactivates only this object, so the page stays hidden until
// SetToggle(true) runs.
void UIToggle::Close() { SetAllActive({goPage, &GetObject()}, false); }

void UIToggle::Describe(Type<UIToggle>& type) {
  type.Base<Component>()
      .Field("toggle", &UIToggle::toggle)
      .Field("goOn", &UIToggle::goOn)
      .Field("goOff", &UIToggle::goOff)
      .Field("goPage", &UIToggle::goPage)
      .Method("OnToggleValueChanged", &UIToggle::OnToggleValueChanged)
      .Method("SetToggle", &UIToggle::SetToggle)
      .Method("Select", &UIToggle::Select)
      .Method("Unselect", &UIToggle::Unselect)
      .Method("IsOn", &UIToggle::IsOn)
      .Method("Open", &UIToggle::Open)
      .Method("Close", &UIToggle::Close);
}

void ToggleFollower::OnCreate() {
  const Ref<Toggle> toggle = Get<Toggle>();
  if (!toggle) return;
  toggle->Changed.Add(this, &ToggleFollower::Show);
  // The subscription reports later changes only, so the present state is shown here.
  Show(toggle->IsOn());
}

void ToggleActive::Show(bool isSelected) {
  SetAllActive(activeWhenSelectedGos, isSelected);
  SetAllActive(inactiveWhenSelectedGos, !isSelected);
}

void ToggleActive::Describe(Type<ToggleActive>& type) {
  type.Base<Component>()
      .Field("activeWhenSelectedGos", &ToggleActive::activeWhenSelectedGos)
      .Field("inactiveWhenSelectedGos", &ToggleActive::inactiveWhenSelectedGos);
}

void ToggleColors::Show(bool isSelected) {
  for (const Ref<Graphic>& target : targets) {
    if (target) target->SetColor(isSelected ? selectedColor : unselectedColor);
  }
}

void ToggleColors::Describe(Type<ToggleColors>& type) {
  type.Base<Component>()
      .Field("targets", &ToggleColors::targets)
      .Field("selectedColor", &ToggleColors::selectedColor)
      .Field("unselectedColor", &ToggleColors::unselectedColor);
}

Ref<ToggleGroup> ToggleDisable::Group() const {
  const Ref<Toggle> toggle = Get<Toggle>();
  return toggle ? toggle->Group() : nullptr;
}

void ToggleDisable::OnEnable() {
  // Until the first disable there is no saved value, and the group is left alone.
  if (const auto group = Group(); group && value) group->allowNone = *value;
}

void ToggleDisable::OnDisable() {
  // With allowNone false, hiding saves false and sets true; showing again puts false back.
  if (const auto group = Group()) value = std::exchange(group->allowNone, true);
}

}  // namespace ui
