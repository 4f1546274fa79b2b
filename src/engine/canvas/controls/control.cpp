/*
 * Turns pointer events into three flags, the flags into one ControlState, and the state into a
 * tint that fades in on the target graphic. OnPointer keeps the flags up to date even while the
 * control is locked, but passes events on to the subclass's OnUse only while it is interactable.
 * Button builds on that and raises Clicked.
 */
#include "engine/canvas/controls/control.h"

namespace engine {

using enum PointerAction;

Color StateColors::For(ControlState state) const {
  // The array must keep the order of ControlState, whose value is the index: Pressed is 2, the
  // third colour.
  const Color color = std::array{normal, hovered, pressed, selected, disabled}[static_cast<size_t>(state)];
  // Alpha is scaled too: 0.7 with a multiplier of 0.5 gives 0.35.
  return color * Color{multiplier, multiplier, multiplier, multiplier};
}

Control::Control() : PointerHandler({Enter, Exit, Down, Up, Select, Deselect}) {}

bool Control::IsInteractable() const {
  // Starts at the control's own object and climbs to the root on each call, so nothing is cached
  // that could go stale.
  for (Ref<SceneObject> object = &GetObject(); object; object = object->Parent()) {
    if (!std::ranges::all_of(RunningOn<GraphicGroup>(*object), &GraphicGroup::interactable)) return false;
  }
  return m_interactable;
}

void Control::SetInteractable(bool interactable) {
  m_interactable = interactable;
  if (IsRunning()) ShowState(State(), false);
}

ControlState Control::State() const {
  // The order decides which state wins: a selected control under the pointer shows Selected, and a
  // pressed one Pressed.
  if (!IsInteractable()) return ControlState::Disabled;
  if (m_pressed) return ControlState::Pressed;
  return m_selected ? ControlState::Selected : m_hovered ? ControlState::Hovered : ControlState::Normal;
}

void Control::OnPointer(PointerEvent& event) {
  const ControlState before = State();
  if (event.action == Enter || event.action == Exit) m_hovered = event.action == Enter;
  if (event.action == Down || event.action == Up) m_pressed = event.action == Down;
  if (event.action == Select || event.action == Deselect) m_selected = event.action == Select;
  // Fades on a change alone, so an event that leaves the state alone does not start the fade
  // again.
  if (State() != before) ShowState(State(), false);
  if (IsInteractable()) OnUse(event);
}

void Control::ShowState(ControlState state, bool atOnce) {
  if (const Ref<Graphic> graphic = target ? target : Get<Graphic>()) {
    graphic->FadeTint(colors.For(state), atOnce ? 0 : colors.fadeSeconds);
  }
}

void Control::OnEnable() { ShowState(State(), true); }

void Control::OnDisable() {
  // Otherwise a control disabled in mid-press could come back still pressed.
  m_hovered = m_pressed = m_selected = false;
  ShowState(ControlState::Normal, true);
}

void Button::OnUse(PointerEvent& event) {
  if (event.action == Click) Clicked.Raise();
}

void StateColors::Describe(Type<StateColors>& type) {
  type.Field("normal", &StateColors::normal)
      .Field("hovered", &StateColors::hovered)
      .Field("pressed", &StateColors::pressed)
      .Field("selected", &StateColors::selected)
      .Field("disabled", &StateColors::disabled)
      .Field("multiplier", &StateColors::multiplier)
      .Field("fadeSeconds", &StateColors::fadeSeconds);
}

void Control::Describe(Type<Control>& type) {
  type.Base<Widget>()
      .Field("target", &Control::target)
      .Field("colors", &Control::colors)
      .Field("interactable", &Control::m_interactable, &Control::SetInteractable);
}

void Button::Describe(Type<Button>& type) { type.Base<Control>().Event("click", &Button::Clicked); }

}  // namespace engine
