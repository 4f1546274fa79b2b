// What the mouse, the fingers and the keyboard did. The window and tests fill the same queue.
#pragma once

#include <span>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class Type;

/// A key that types a character has the code of that character, unshifted: `Key{'a'}`.
enum class Key {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Escape = 27,
  Space = 32,
  Delete = 127,
  Left = 256,
  Right,
  Up,
  Down,
  Home,
  End,
  Shift,
  Control,
};

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };

  Kind kind = Kind::PointerMove;
  Vec2 position;        ///< Pointer and wheel events: screen pixels from the bottom left.
  int pointer = 0;      ///< The mouse's left button and the first finger are 0.
  Vec2 wheel;           ///< Notches; +y is away from the user.
  Key key = Key::None;  ///< A key that is held repeats its KeyDown.
  std::string text;     ///< UTF-8.
};

class Input {
 public:
  static void Describe(Type<Input>& type);

  /// Queues an event for the next frame.
  static void Push(InputEvent event);
  /// Raised at the start of a frame: what a listener pushes still counts for that frame.
  static Event<>& Gathering();
  /// This frame's events, in order.
  static std::span<const InputEvent> Events();

  /// These follow pointer 0.
  static Vec2 PointerPosition();
  static bool IsPointerHeld();
  static bool WasPointerPressed();
  static bool WasPointerReleased();

  static bool IsKeyHeld(Key key);
  /// In this frame; repeats do not count.
  static bool WasKeyPressed(Key key);

  /// While it is off, the events of every pointer but 0 are dropped.
  static void SetMultiTouch(bool enabled);
};

}  // namespace engine
