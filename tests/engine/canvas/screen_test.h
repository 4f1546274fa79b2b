// A root canvas of the design size, for tests to build on.
#pragma once

#include "engine/canvas/canvas.h"
#include "module/types.h"
#include "tests/support/canvas_test.h"

namespace engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("({}, {}) {} x {}", rect.x, rect.y, rect.width, rect.height);
}

class ScreenTest : public support::CanvasTest {
 protected:
  ScreenTest() { module::RegisterTypes(); }

  /// Builds the objects of a JSON list, without its brackets, on a new canvas, and runs a frame.
  void Show(std::string_view children) {
    m_root = Build(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
    RunFrame();
  }

  Ref<SceneObject> At(std::string_view path) const { return m_root->At(path); }
  template <class T>
  T& At(std::string_view path) const {
    return *m_root->At<T>(path);
  }

  /// To the nearest pixel.
  Rect OnScreen(std::string_view path) const {
    const Vec2 low = glm::round(ScreenPoint(At(path), {0, 0})), high = glm::round(ScreenPoint(At(path), {1, 1}));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  Ref<SceneObject> m_root;
};

}  // namespace engine
