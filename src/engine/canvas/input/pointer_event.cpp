/*
 * Ties pointer actions to the event members of a relay through one table, kRoutes. Clear, Takes,
 * OnPointer and Describe all walk or search that table, so a row added there reaches all four.
 * Actions without a row, such as PrepareDrag and Drop, are refused by Takes.
 */
#include "engine/canvas/input/pointer_event.h"

namespace engine {
namespace {

struct Route {
  PointerAction action;
  const char* field;
  Event<PointerEvent&> PointerRelay::* event;
};

constexpr Route kRoutes[] = {
    {PointerAction::Enter, "enter", &PointerRelay::Entered},
    {PointerAction::Exit, "exit", &PointerRelay::Exited},
    {PointerAction::Down, "down", &PointerRelay::Pressed},
    {PointerAction::Up, "up", &PointerRelay::Released},
    {PointerAction::Click, "click", &PointerRelay::Clicked},
    {PointerAction::BeginDrag, "beginDrag", &PointerRelay::DragBegan},
    {PointerAction::Drag, "drag", &PointerRelay::Dragged},
    {PointerAction::EndDrag, "endDrag", &PointerRelay::DragEnded},
    {PointerAction::Scroll, "scroll", &PointerRelay::Scrolled},
    {PointerAction::Select, "select", &PointerRelay::Selected},
    {PointerAction::Deselect, "deselect", &PointerRelay::Deselected},
};

}  // namespace

void PointerEvent::Describe(Type<PointerEvent>& type) {
  type.Field("pointer", &PointerEvent::pointer)
      .Field("position", &PointerEvent::position)
      .Field("delta", &PointerEvent::delta)
      .Field("pressPosition", &PointerEvent::pressPosition)
      .Field("wheel", &PointerEvent::wheel)
      .Field("dragging", &PointerEvent::dragging)
      .Field("over", &PointerEvent::over);
}

// Adds to what is already taken; nothing is cleared, so repeated calls accumulate.
void PointerHandler::Take(std::initializer_list<PointerAction> actions) {
  for (PointerAction action : actions) m_taken.set(static_cast<size_t>(action));
}

void PointerRelay::Clear() {
  for (const Route& route : kRoutes) (this->*route.event).Clear();
}

bool PointerRelay::Takes(PointerAction action) const {
  // A press looks for its drag target by Drag alone. A listener for just the beginning or the end
  // must therefore claim Drag too, or its object would not be picked.
  if (action == PointerAction::Drag && !(DragBegan.IsEmpty() && DragEnded.IsEmpty())) return true;
  const Route* route = std::ranges::find(kRoutes, action, &Route::action);
  return route != std::end(kRoutes) && !(this->*route->event).IsEmpty();
}

// Needs an action that has a row in kRoutes. The router's Send asks Takes first, which refuses the
// others.
void PointerRelay::OnPointer(PointerEvent& event) {
  (this->*std::ranges::find(kRoutes, event.action, &Route::action)->event).Raise(event);
}

void PointerRelay::Describe(Type<PointerRelay>& type) {
  type.Base<Component>().Method("Clear", &PointerRelay::Clear);
  for (const Route& route : kRoutes) type.Event(route.field, route.event);
}

}  // namespace engine
