// Components that pass what the pointer does on to scripts.
#pragma once

#include "engine/canvas/controls/control.h"
#include "lua/behaviours/lua_behaviour.h"
#include "ui/prelude.h"

namespace ui {

/// Calls a function of its script, and then raises the matching event.
class PointerBridge : public Component, public PointerHandler {
 public:
  Ref<lua::LuaBehaviour> lua;

 protected:
  using PointerHandler::PointerHandler;
  void Tell(const std::string& function, const Event<PointerEvent&>& event, PointerEvent& data);
};

/// A long press or a double click comes on top of the ordinary clicks. Times are real seconds.
class Clickable : public PointerBridge {
 public:
  Clickable() { Take({PointerAction::Down, PointerAction::Up, PointerAction::Click}); }

  bool useDouble = false;
  float dobleInterval = 0.2f;
  bool usePress = false;
  float pressTime = 0.7f;
  Event<PointerEvent&> onClick, onPress, on2Click, onUp, onDown;

  void OnPointer(PointerEvent& event) override;

  static void Describe(Type<Clickable>& type);

 private:
  void OnUpdate() override;
  void OnDisable() override { mPressEventData = nullptr; }

  std::optional<double> mLastDownTime;  ///< When the pointer was last let go.
  double mCurDownTime = 0;
  Ref<PointerEvent> mPressEventData;  ///< While a press may still become a long one.
};

class Hoverable : public PointerBridge {
 public:
  Hoverable() { Take({PointerAction::Enter, PointerAction::Exit}); }

  Event<PointerEvent&> onEnter, onExit;

  void OnPointer(PointerEvent& event) override;

  static void Describe(Type<Hoverable>& type);
};

/// Takes every action on its object, and has one handler for each, which gets that object first.
class UIEventTriggerListener : public Component, public PointerHandler {
 public:
  using Handler = std::function<void(SceneObject&, PointerEvent&)>;
  using StateHandler = std::function<void(SceneObject&, bool)>;

  /// Adds one when there is none.
  static Ref<UIEventTriggerListener> Get(SceneObject& object) { return object.GetOrAdd<UIEventTriggerListener>(); }

  Handler onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick, onDrag, onDrop, onScroll, onMove,
      onUpdateSelected, onInitializePotentialDrag, onBeginDrag, onEndDrag, onDoselect, onDeselect, onSubmit, onCancel;
  std::function<void(SceneObject&)> onClick;
  StateHandler onHover, onPress, onSelect;

  /// The control on its own object, taken when it is created if none was set.
  Ref<Control> m_selectable;
  bool m_bHover = false, m_bPressed = false, m_bSelected = false;  ///< As last reported.

  /// That of `m_selectable`; true without one.
  bool interactable() const;
  void Clear();

  /// Each does nothing while the listener is disabled; else notes the state and reports it with the listener's own
  /// object.
  virtual void OnHover(SceneObject&, bool hovered) { Report(m_bHover, onHover, hovered); }
  virtual void OnPress(SceneObject&, bool pressed) { Report(m_bPressed, onPress, pressed); }
  virtual void OnSelect(SceneObject&, bool selected) { Report(m_bSelected, onSelect, selected); }

  bool Takes(PointerAction) const override { return true; }
  void OnPointer(PointerEvent& event) override;

  static void Describe(Type<UIEventTriggerListener>& type);

 private:
  void OnCreate() override;
  void Report(bool& kept, StateHandler handler, bool state);
};

}  // namespace ui
