// The scene objects that show one item of a recycling list, and later another.
#pragma once

#include "engine/canvas/rect_transform.h"

namespace engine {

class ViewsHolder : public Object {
 public:
  static void Describe(Type<ViewsHolder>& type);

  Ref<RectTransform> root;
  int ItemIndex = -1;

  /// Copies `original` beneath `parent`, activates the copy and collects its views. Leaves nothing when that throws.
  void Init(const Ref<SceneObject>& original, SceneObject& parent, int itemIndex);
  /// Lays it out at once between a mark and an unmark, and gives the length that it then has.
  float Rebuild(AxisIndex axis);

  /// A list measures the rows that are marked in its second pass.
  virtual void MarkForRebuild() { m_marked = true; }
  virtual void UnmarkForRebuild() { m_marked = false; }
  virtual void OnBeforeDestroy() {}

 protected:
  virtual void CollectViews() {}

  Vec2 m_originalSize;

 private:
  friend class RecyclingList;
  friend class RecyclingGrid;

  bool m_marked = false;
  bool m_toMeasure = false;
  bool m_seen = false;  ///< It has been on the screen with its present item, and so must not jump.
};

}  // namespace engine
