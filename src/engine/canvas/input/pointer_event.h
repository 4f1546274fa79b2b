// What the pointer does to the objects on a canvas, and the two ways of being told.
#pragma once

#include <bitset>

#include "engine/render/input.h"
#include "engine/scene/scene.h"

namespace engine {

enum class PointerAction {
  Enter,
  Exit,
  Down,
  Up,     ///< Goes to whoever took the Down, wherever the pointer now is.
  Click,  ///< After Up, when the pointer is still over the object, even if that object was dragged.
  PrepareDrag,
  BeginDrag,
  Drag,  ///< The object that takes this one is also told the other three steps of a drag.
  EndDrag,
  Drop,
  Scroll,
  // The rest go to the selected object.
  Select,
  Deselect,
  WhileSelected,
  Navigate,
  Submit,
  Cancel,
  Count,
};

/// One pointer's state. Positions are screen pixels from the bottom left.
class PointerEvent : public Object {
 public:
  static void Describe(Type<PointerEvent>& type);

  PointerAction action = PointerAction::Enter;
  int pointer = 0;
  Vec2 position;
  Vec2 delta;  ///< Since the previous move. For Navigate, the direction.
  Vec2 pressPosition;
  Vec2 wheel;
  bool dragging = false;
  Ref<SceneObject> over;  ///< The graphic under the pointer.
};

/// A second base for a component that answers the pointer. An action goes to the nearest object, from the touched
/// graphic upward, on which an enabled handler takes it, and there to every handler that does.
class PointerHandler {
 public:
  virtual bool Takes(PointerAction action) const { return m_taken[static_cast<size_t>(action)]; }
  virtual void OnPointer(PointerEvent& event) = 0;

 protected:
  PointerHandler() = default;
  PointerHandler(std::initializer_list<PointerAction> actions) { Take(actions); }
  virtual ~PointerHandler() = default;
  void Take(std::initializer_list<PointerAction> actions);

 private:
  std::bitset<static_cast<size_t>(PointerAction::Count)> m_taken;
};

/// Offers the actions as events, for templates and for code. One without a listener passes on to the parents.
class PointerRelay : public Component, public PointerHandler {
 public:
  static void Describe(Type<PointerRelay>& type);

  Event<PointerEvent&> Entered, Exited, Pressed, Released, Clicked, DragBegan, Dragged, DragEnded, Scrolled, Selected,
      Deselected;

  /// Removes every listener.
  void Clear();
  bool Takes(PointerAction action) const override;
  void OnPointer(PointerEvent& event) override;
};

}  // namespace engine
