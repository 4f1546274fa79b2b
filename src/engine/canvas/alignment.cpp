/*
 * Reads insets by the form of the value: [8, 4] becomes left 8, top 4, right 8 and bottom 4.
 */
#include "engine/canvas/alignment.h"

namespace engine {

Insets Convert<Insets>::From(const Value& value) {
  const auto* list = value.If<ValueList>();
  Vec4 edges;
  if (list && list->size() == 2) {
    edges = Vec4(FromValue<Vec2>(value), FromValue<Vec2>(value));
  } else {
    edges = list || value.If<Vec4>() ? FromValue<Vec4>(value) : Vec4(FromValue<float>(value));
  }
  return {edges.x, edges.y, edges.z, edges.w};
}

}  // namespace engine
