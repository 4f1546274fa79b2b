/*
 * In the input phase, RouteFrame turns the queued input events into actions on scene objects. Each
 * pointer id keeps its own event and its own pressed, clicked and dragged targets, while all share
 * one selection. Route moves the pointer first, which updates the hover chain and a drag in
 * progress, and then presses, releases or scrolls at the new position. NearestTaking finds the
 * target and Send tells it; keys go to the selection instead.
 */
#include "engine/canvas/input/pointer_router.h"

#include <ranges>

#include "engine/canvas/canvas.h"

namespace engine {
namespace {

using enum PointerAction;
using Kind = InputEvent::Kind;

PointerHandler* AsHandlerOf(const Ref<Component>& component, PointerAction action) {
  auto* handler = dynamic_cast<PointerHandler*>(component.Get());
  return handler && component->IsRunning() && handler->Takes(action) ? handler : nullptr;
}

Ref<SceneObject> NearestTaking(Ref<SceneObject> object, std::initializer_list<PointerAction> actions) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->ComponentList()) {
      if (std::ranges::any_of(actions, [&](auto action) { return AsHandlerOf(component.get(), action); }))
        return object;
    }
  }
  return nullptr;
}

// Asks each component just before its turn, so one that an earlier handler stopped is passed over.
// Nothing climbs to the parents here: the caller has already picked the object.
void Send(const Ref<SceneObject>& object, PointerAction action, PointerEvent& event) {
  if (!object) return;
  for (const Ref<Component>& component : object->GetAll<Component>()) {
    if (PointerHandler* handler = AsHandlerOf(component, action)) {
      event.action = action;
      Guarded("a pointer handler", [&] { handler->OnPointer(event); });
    }
  }
}

/// Forgets an object that has been switched off, so that it gets no release even if it is switched on again.
void ForgetIfInactive(Ref<SceneObject>& object) {
  if (object && !object->IsActive()) object = nullptr;
}

// Right gives (1, 0) and Down (0, -1). A key that is no arrow gives zero, by which RouteKey tells
// it apart.
Vec2 DirectionOf(Key key) {
  return Vec2((key == Key::Right) - (key == Key::Left), (key == Key::Up) - (key == Key::Down));
}

}  // namespace

PointerRouter::PointerRouter() { Engine::On(Phase::Input).Add(this, &PointerRouter::RouteFrame); }

void PointerRouter::RouteFrame() {
  ForgetIfInactive(m_selected);
  for (Pointer& pointer : m_pointers | std::views::values) {
    for (Ref<SceneObject>* held : {&pointer.pressed, &pointer.clicked, &pointer.dragged}) ForgetIfInactive(*held);
  }
  const std::span<const InputEvent> inputs = Input::Events();
  const auto isMove = [&](size_t i) { return i < inputs.size() && inputs[i].kind == Kind::PointerMove; };
  for (size_t i = 0; i < inputs.size(); ++i) {
    // Of several moves in a row by one pointer, the last is routed. Its delta runs from the last
    // routed position: from x = 0, moves to 4 and 9 give one delta of 9. Objects crossed in
    // between get no Enter or Exit.
    const bool superseded = isMove(i) && isMove(i + 1) && inputs[i].pointer == inputs[i + 1].pointer;
    if (!superseded) Route(inputs[i]);
  }
  Send(m_selected, WhileSelected, *m_pointers[0].event);
}

void PointerRouter::Route(const InputEvent& input) {
  if (input.kind == Kind::KeyDown) RouteKey(input.key);
  if (input.kind == Kind::KeyDown || input.kind == Kind::KeyUp || input.kind == Kind::Text) return;

  Pointer& pointer = m_pointers[input.pointer];
  PointerEvent& event = *pointer.event;
  event.pointer = input.pointer;
  // A press with no release before it: the window lost the release.
  if (input.kind == Kind::PointerDown) {
    // With this cleared, Release still sends Up, and Drop and EndDrag after a drag, but no Click.
    // It runs before MoveTo, so these carry the last known position.
    pointer.clicked = nullptr;
    Release(pointer);
  }
  MoveTo(pointer, input.position);
  if (input.kind == Kind::PointerDown) {
    Press(pointer);
  } else if (input.kind == Kind::PointerUp) {
    Release(pointer);
    // Pointer 0 goes on hovering after a release. The others end here, so everything they were
    // over gets its Exit.
    if (input.pointer != 0) Hover(pointer, nullptr);
  } else if (input.kind == Kind::Wheel) {
    event.wheel = input.wheel;
    Send(NearestTaking(event.over, {Scroll}), Scroll, event);
  }
}

void PointerRouter::RouteKey(Key key) {
  PointerEvent& event = *m_pointers[0].event;
  if (key == Key::Enter) Send(m_selected, Submit, event);
  if (key == Key::Escape) Send(m_selected, Cancel, event);
  if (DirectionOf(key) != Vec2()) {
    // Borrows pointer 0's event, whose delta is computed afresh by its next move.
    event.delta = DirectionOf(key);
    Send(m_selected, Navigate, event);
  }
}

void PointerRouter::MoveTo(Pointer& pointer, Vec2 position) {
  PointerEvent& event = *pointer.event;
  event.delta = position - std::exchange(event.position, position);
  Hover(pointer, Canvas::ObjectAt(position));
  if (pointer.dragged && event.delta != Vec2()) Drag(pointer);
}

// Compares the old and new chains from graphic to root. Going from one button to another in the
// same panel sends Exit to the first and Enter to the second; the panel, being in both chains,
// hears nothing. A null object leaves the whole chain.
void PointerRouter::Hover(Pointer& pointer, Ref<SceneObject> over) {
  pointer.event->over = over;
  std::vector<Ref<SceneObject>> now;
  for (; over; over = over->Parent()) now.push_back(over);
  const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, now);
  for (const Ref<SceneObject>& object : before) {
    if (std::ranges::count(now, object) == 0) Send(object, Exit, *pointer.event);
  }
  for (const Ref<SceneObject>& object : now) {
    if (std::ranges::count(before, object) == 0) Send(object, Enter, *pointer.event);
  }
}

void PointerRouter::Press(Pointer& pointer) {
  PointerEvent& event = *pointer.event;
  event.pressPosition = event.position;
  event.delta = {};
  // Whoever loses the selection hears of it first, and may close what is under the pointer.
  const Ref<SceneObject> selectable = NearestTaking(event.over, {PointerAction::Select, Deselect});
  // Pressing where nothing takes Select or Deselect passes null, which clears the selection.
  Select(selectable, event);
  // The three targets are sought separately and may differ: in a scrolling list, the button can
  // hold the press and the click while the list holds the drag.
  pointer.pressed = NearestTaking(event.over, {Down, Up});
  pointer.clicked = NearestTaking(event.over, {Click});
  pointer.dragged = NearestTaking(event.over, {PointerAction::Drag});
  Send(pointer.pressed, Down, event);
  Send(pointer.dragged, PrepareDrag, event);
}

void PointerRouter::Drag(Pointer& pointer) {
  PointerEvent& event = *pointer.event;
  if (!event.dragging) {
    // Measured from the press, not from the last move. With a threshold of 10, going from (100,
    // 100) to (106, 108) is exactly 10 and starts the drag; that same move then sends both
    // BeginDrag and Drag.
    if (glm::distance(event.position, event.pressPosition) < dragThreshold) return;
    event.dragging = true;
    // A list that starts to scroll takes the press away from the button in it.
    if (pointer.clicked != pointer.dragged) pointer.clicked = nullptr;
    // Emptying the target here keeps Release from sending a second Up.
    if (pointer.pressed != pointer.dragged) Send(std::exchange(pointer.pressed, nullptr), Up, event);
    Send(pointer.dragged, BeginDrag, event);
  }
  Send(pointer.dragged, PointerAction::Drag, event);
}

void PointerRouter::Release(Pointer& pointer) {
  PointerEvent& event = *pointer.event;
  // The targets are taken out before any handler runs, so the pointer no longer holds them if a
  // handler causes more routing.
  const Ref<SceneObject> clicked = std::exchange(pointer.clicked, nullptr);
  const Ref<SceneObject> dragged = std::exchange(pointer.dragged, nullptr);
  Send(std::exchange(pointer.pressed, nullptr), Up, event);
  if (clicked && NearestTaking(event.over, {Click}) == clicked) Send(clicked, Click, event);
  if (event.dragging) {
    // Drop goes to what lies under the pointer, EndDrag to what was dragged. The dragging flag is
    // lowered after both, so their handlers still find it set.
    Send(NearestTaking(event.over, {Drop}), Drop, event);
    Send(dragged, EndDrag, event);
  }
  event.dragging = false;
}

void PointerRouter::Select(Ref<SceneObject> object) {
  const auto noPointer = std::make_shared<PointerEvent>();
  Select(object, *noPointer);
}

void PointerRouter::Select(Ref<SceneObject> object, PointerEvent& cause) {
  if (object == m_selected) return;
  // The new selection is in place before Deselect goes out. If that handler selects something
  // else, the check below fails and the outdated object gets no Select.
  Send(std::exchange(m_selected, object), Deselect, cause);
  if (object == m_selected) Send(object, PointerAction::Select, cause);
}

bool PointerRouter::IsOverCanvas() const { return bool(Canvas::ObjectAt(Input::PointerPosition())); }

void PointerRouter::Describe(Type<PointerRouter>& type) {
  // The setter is a lambda because Select is overloaded.
  type.Static("Current", [] { return Ref(&Service<PointerRouter>()); })
      .Property("selected", &PointerRouter::Selected, [](PointerRouter& self, Ref<SceneObject> to) { self.Select(to); })
      .Method("IsOverCanvas", &PointerRouter::IsOverCanvas);
}

}  // namespace engine
