// Components that hide, and keep the pointer from, whatever of their descendants lies outside them.
#pragma once

#include "engine/canvas/rect_transform.h"

namespace engine {

/// What a rectangular mask clips besides the canvas's own graphics, such as renderers that draw in the world. It
/// registers with the mask that RectMask::For picks for it, which tells it the rectangle whenever that changes.
class Clippable {
 public:
  /// Finds its mask anew, and moves its registration there.
  virtual void RecalculateClipping() = 0;
  virtual void Cull(const Rect& rect, bool valid) = 0;
  /// `rect` is in the space of the root canvas; `valid` is false when it is empty.
  virtual void SetClipRect(const Rect& rect, bool valid) = 0;
  virtual void SetClipSoftness(Vec2 softness) = 0;

 protected:
  ~Clippable() = default;
};

/// Cuts to its rectangle, which it takes to be upright. It is the cheaper of the two.
class RectMask : public Widget {
 public:
  static void Describe(Type<RectMask>& type) { type.Base<Widget>(); }

  /// The mask that clips what stands at `object`: the nearest running one above it.
  static Ref<RectMask> For(const SceneObject& object);

  /// `clippable` is a second base of `owner`. It is told the rectangle at the next late update, and then whenever the
  /// rectangle changes, until it is removed or its owner is gone.
  void AddClippable(Component& owner, Clippable& clippable);
  void RemoveClippable(const Clippable& clippable);
  size_t ClippableCount() const { return m_clippables.size(); }

 private:
  struct Registered {
    Ref<Component> owner;
    Clippable* clippable;
    bool told = false;
  };

  void OnLateUpdate() override;
  /// Those registered find their masks anew.
  void OnDisable() override;

  std::vector<Registered> m_clippables;
  std::optional<Rect> m_rect;  ///< As last told.
};

/// Cuts to the shape of the graphic on its object. The pointer is kept to the rectangle.
class ShapeMask : public Widget {
 public:
  static void Describe(Type<ShapeMask>& type) { type.Base<Widget>().Field("show", &ShapeMask::show); }

  bool show = true;  ///< The graphic itself is drawn too.
};

}  // namespace engine
