/*
 * Turns pointer, keyboard and wheel actions into input events that all go through Send, which
 * queues one event and runs one frame, so that a press and its release never share a frame.
 */
#include "tests/support/canvas_test.h"

#include "engine/canvas/layout/layout.h"

namespace support {

using namespace engine;
using Kind = InputEvent::Kind;

Vec2 CanvasTest::ScreenPoint(const Target& object, Vec2 fraction) {
  // Pending layout changes must be applied first, or the rectangle could be an old one.
  Layout::Flush();
  const Ref<RectTransform> frame = object->At<RectTransform>(".");
  return frame->LocalToScreen(frame->LocalRect().Min() + frame->Size() * fraction);
}

void CanvasTest::Click(Vec2 point) {
  PointerDown(point);
  PointerUp(point);
}

void CanvasTest::Drag(Vec2 from, Vec2 by, int frames) {
  PointerDown(from);
  // With by = (40, 0) and four frames the moves reach 10, 20, 30 and 40, so the release comes
  // where the last move ended.
  for (int i = 1; i <= frames; ++i) PointerMove(from + by * float(i) / float(frames));
  PointerUp(from + by);
}

void CanvasTest::TypeInto(const Target& object, std::string text) {
  Click(object);
  Send({.kind = Kind::Text, .text = std::move(text)});
}

void CanvasTest::PressKey(Key key) {
  Send({.kind = Kind::KeyDown, .key = key});
  Send({.kind = Kind::KeyUp, .key = key});
}

void CanvasTest::TurnWheel(const Target& object, float notches) {
  Send({.kind = Kind::Wheel, .position = ScreenPoint(object), .wheel = {0, notches}});
}

void CanvasTest::PointerDown(Vec2 point, int pointer) { Send({Kind::PointerDown, point, pointer}); }
void CanvasTest::PointerMove(Vec2 point, int pointer) { Send({Kind::PointerMove, point, pointer}); }
void CanvasTest::PointerUp(Vec2 point, int pointer) { Send({Kind::PointerUp, point, pointer}); }

void CanvasTest::Send(InputEvent event) {
  Input::Push(std::move(event));
  RunFrame();
}

}  // namespace support
