// The base of what can be pressed, and the plain button.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/input/pointer_event.h"

namespace engine {

enum class ControlState { Normal, Hovered, Pressed, Selected, Disabled };

/// The tint of a control's graphic in each state.
struct StateColors {
  static void Describe(Type<StateColors>& type);
  Color For(ControlState state) const;

  Color normal = kWhite;
  Color hovered{0.94f, 0.94f, 0.94f};
  Color pressed{0.76f, 0.76f, 0.76f};
  Color selected = kWhite;
  Color disabled{0.6f, 0.6f, 0.6f, 0.7f};
  float multiplier = 1;
  float fadeSeconds = 0.08f;
};

/// With no graphic on or beneath its object it has nothing to be touched by.
class Control : public Widget, public PointerHandler {
 public:
  static void Describe(Type<Control>& type);
  Control();

  Ref<Graphic> target;  ///< What is tinted; without one, the graphic on its own object.
  StateColors colors;

  /// Its own switch is on, and no GraphicGroup above it is locked.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  ControlState State() const;

  void OnPointer(PointerEvent& event) override;

 protected:
  /// Gets the actions that the subclass has asked for with Take, while the control is interactable.
  virtual void OnUse(PointerEvent& /*event*/) {}
  virtual void ShowState(ControlState state, bool atOnce);
  void OnEnable() override;
  void OnDisable() override;

  /// `part`, or else the first descendant of that name.
  template <class T>
  Ref<T> PartOr(const Ref<T>& part, std::string_view name) const {
    const Ref<SceneObject> named = part ? nullptr : GetObject().FindDescendant(name);
    if constexpr (std::same_as<T, SceneObject>) {
      return part ? part : named;
    } else {
      return named ? named->Get<T>() : part;
    }
  }

 private:
  bool m_interactable = true;
  bool m_hovered = false;
  bool m_pressed = false;
  bool m_selected = false;
};

class Button : public Control {
 public:
  static void Describe(Type<Button>& type);
  Button() { Take({PointerAction::Click}); }

  Event<> Clicked;

 protected:
  void OnUse(PointerEvent& event) override;
};

}  // namespace engine
