// The fixture for tests of screens: it works the pointer and the keyboard through the queue that the window fills.
#pragma once

#include "engine/render/input.h"
#include "tests/support/engine_test.h"

namespace support {

/// Each action runs the frames that it needs. One on an object aims at its middle, and so hits whatever is on top
/// there.
class CanvasTest : public EngineTest {
 protected:
  using Target = engine::Ref<engine::SceneObject>;

  /// In screen pixels, for a point that is given as a fraction of the object's rectangle.
  static engine::Vec2 ScreenPoint(const Target& object, engine::Vec2 fraction = {0.5f, 0.5f});

  void Click(const Target& object) { Click(ScreenPoint(object)); }
  void Click(engine::Vec2 point);
  /// Presses, moves by so many screen pixels over `frames` frames, and lets go.
  void Drag(const Target& object, engine::Vec2 by, int frames = 4) { Drag(ScreenPoint(object), by, frames); }
  void Drag(engine::Vec2 from, engine::Vec2 by, int frames = 4);
  /// Clicks the object first.
  void TypeInto(const Target& object, std::string text);
  void PressKey(engine::Key key);
  void TurnWheel(const Target& object, float notches);

  void PointerDown(engine::Vec2 point, int pointer = 0);
  void PointerMove(engine::Vec2 point, int pointer = 0);
  void PointerUp(engine::Vec2 point, int pointer = 0);

 private:
  void Send(engine::InputEvent event);
};

}  // namespace support
