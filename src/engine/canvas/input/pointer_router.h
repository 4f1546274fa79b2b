// Turns the raw input of each frame into actions on the objects of the canvases.
#pragma once

#include <map>

#include "engine/canvas/input/pointer_event.h"

namespace engine {

/// Reached as Service<PointerRouter>().
class PointerRouter : public Object {
 public:
  /// Screen pixels that a press may wander before it is a drag.
  float dragThreshold = 10;

  static void Describe(Type<PointerRouter>& type);
  PointerRouter();

  /// What was pressed last, if it takes Select.
  Ref<SceneObject> Selected() const { return m_selected; }
  /// Null selects nothing.
  void Select(Ref<SceneObject> object);
  /// Whether a touchable graphic lies under pointer 0.
  bool IsOverCanvas() const;

 private:
  struct Pointer {
    std::shared_ptr<PointerEvent> event = std::make_shared<PointerEvent>();
    std::vector<Ref<SceneObject>> hovered;  ///< From the graphic under it upward.
    Ref<SceneObject> pressed, clicked, dragged;
  };

  void RouteFrame();
  void Route(const InputEvent& input);
  void RouteKey(Key key);
  void MoveTo(Pointer& pointer, Vec2 position);
  void Hover(Pointer& pointer, Ref<SceneObject> over);
  void Press(Pointer& pointer);
  void Drag(Pointer& pointer);
  void Release(Pointer& pointer);
  void Select(Ref<SceneObject> object, PointerEvent& cause);

  std::map<int, Pointer> m_pointers;
  Ref<SceneObject> m_selected;
};

}  // namespace engine
