// Carries a window's depth into all that it is made of, and culls that.
#pragma once

#include "ui/windows/sorting/child_increment_sorter.h"

namespace ui {

/// Every window has one on its root. It works on what it has recorded, and never searches again.
class WindowChildSorter : public Component {
 public:
  int curRootDepth = 0;

  /// Records what is on and beneath its object. What an increment sorter holds is left to that, but for drawables.
  void LoadOrderables();
  virtual void LoadCanvas(Canvas& canvas) { m_orderables.Record(canvas); }
  virtual void LoadSortGroup(SortGroup& group) { m_orderables.Record(group); }
  virtual void LoadSpriteMask(WorldMask& mask) { m_orderables.Record(mask); }
  /// A child sorter follows this one's depth and culling.
  void LoadChildSorter(Ref<WindowChildSorter> sorter);
  void UnloadChildSorter(Ref<WindowChildSorter> sorter);

  void SetDepth(int rootDepth);
  void SetDepthIncrement();
  int GetRootDepth() const { return curRootDepth; }
  /// Disables its canvases and drawables, or enables them.
  virtual void Cull(bool cull);
  bool IsCulled() const { return mIsCulled; }

  static Ref<ChildIncrementSorter> GetIncInParentOrSelf(const Component& component) {
    return component.GetObject().GetInParents<ChildIncrementSorter>();
  }

  static void Describe(Type<WindowChildSorter>& type);

 private:
  friend class ChildIncrementSorter;

  Orderables m_orderables;
  std::vector<Ref<Drawable>> mRenderers;
  std::vector<Ref<WindowChildSorter>> mChildSorters;
  std::vector<Ref<ChildIncrementSorter>> mIncrementSorters;
  bool mIsCulled = false;
};

/// Lets a part that is made after its window follow that window's depth.
class ChildAutoSorter : public Component {
 public:
  void SortSelf();
  Ref<WindowChildSorter> GetChildSorter() const { return mSorter; }

  static void Describe(Type<ChildAutoSorter>& type);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { SortSelf(); }
  void OnDestroy() override;

  Ref<WindowChildSorter> mRootSorter, mSorter;
};

}  // namespace ui
