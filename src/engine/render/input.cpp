/*
 * Queues input events and answers questions about the current frame. Once a frame, CatchUp lets
 * the listeners of Gathering add events, makes the queue the current events and replays them
 * through Follow, which tracks held keys and the pointer. Queries go through State, which catches
 * up first.
 */
#include "engine/render/input.h"

#include <set>

#include "engine/scene/scene.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

struct InputState : Object {
  InputState() { Engine::On(Phase::Input).Add(this, &InputState::CatchUp); }

  /// Queries call this too, so that it does not matter who listened to the phase first.
  void CatchUp() {
    // The frame number is stored before Gathering is raised. A listener's Push comes back here
    // through State, finds the frame taken up and returns, instead of recursing without end.
    if (std::exchange(frame, Clock::Frame()) == Clock::Frame()) return;
    gathering.Raise();
    // What is pushed from here on waits for the next frame.
    current = std::exchange(queued, {});
    pressedKeys.clear();
    for (const InputEvent& event : current) Follow(event);
  }

  void Follow(const InputEvent& event) {
    if (event.kind == Kind::KeyDown) {
      // insert reports true only for a key that was not held, so repeats are left out. A key that
      // goes down and up within one frame still counts as pressed.
      if (heldKeys.insert(event.key).second) pressedKeys.insert(event.key);
    } else if (event.kind == Kind::KeyUp) {
      heldKeys.erase(event.key);
    } else if (event.kind != Kind::Text && event.pointer == 0) {
      position = event.position;
      if (event.kind == Kind::PointerDown) held = true;
      if (event.kind == Kind::PointerUp) held = false;
    }
  }

  // Searches the events and not the held flag, so a click that begins and ends within one frame is
  // both pressed and released.
  bool Happened(Kind kind) const {
    return std::ranges::any_of(current, [kind](const InputEvent& e) { return e.kind == kind && e.pointer == 0; });
  }

  int64_t frame = Clock::Frame();
  Event<> gathering;
  std::vector<InputEvent> queued, current;
  std::set<Key> heldKeys, pressedKeys;
  Vec2 position;
  bool held = false;
  bool multiTouch = true;
};

InputState& State() {
  InputState& state = Service<InputState>();
  state.CatchUp();
  return state;
}

}  // namespace

void Input::Push(InputEvent event) {
  if (event.pointer == 0 || State().multiTouch) State().queued.push_back(std::move(event));
}

Event<>& Input::Gathering() { return State().gathering; }
// The span is good until the next catch-up replaces the vector.
std::span<const InputEvent> Input::Events() { return State().current; }
Vec2 Input::PointerPosition() { return State().position; }
bool Input::IsPointerHeld() { return State().held; }
bool Input::WasPointerPressed() { return State().Happened(Kind::PointerDown); }
bool Input::WasPointerReleased() { return State().Happened(Kind::PointerUp); }
bool Input::IsKeyHeld(Key key) { return State().heldKeys.contains(key); }
bool Input::WasKeyPressed(Key key) { return State().pressedKeys.contains(key); }
void Input::SetMultiTouch(bool enabled) { State().multiTouch = enabled; }

void Input::Describe(Type<Input>& type) {
  type.StaticProperty("pointerPosition", &PointerPosition)
      .Static("IsPointerHeld", &Input::IsPointerHeld)
      .Static("WasPointerPressed", &Input::WasPointerPressed)
      .Static("WasPointerReleased", &Input::WasPointerReleased)
      .Static("SetMultiTouch", &Input::SetMultiTouch);
}

}  // namespace engine
