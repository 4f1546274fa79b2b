// Components that hide, and keep the pointer from, whatever of their descendants lies outside them.
#pragma once

#include "engine/canvas/rect_transform.h"

namespace engine {

/// Cuts to its rectangle, which it takes to be upright. It is the cheaper of the two.
class RectMask : public Widget {
 public:
  static void Describe(Type<RectMask>& type) { type.Base<Widget>(); }
};

/// Cuts to the shape of the graphic on its object. The pointer is kept to the rectangle.
class ShapeMask : public Widget {
 public:
  static void Describe(Type<ShapeMask>& type) { type.Base<Widget>().Field("show", &ShapeMask::show); }

  bool show = true;  ///< The graphic itself is drawn too.
};

}  // namespace engine
