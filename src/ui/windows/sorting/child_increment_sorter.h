// Stacks a part of a window above the part that it lies in.
#pragma once

#include "ui/windows/sorting/orderables.h"

namespace ui {

class WindowChildSorter;

class ChildIncrementSorter : public Component {
 public:
  static constexpr int kUnplaced = INT32_MIN;

  int orderOffset = 0;
  int BaseOrder = kUnplaced;  ///< What its elements are placed from, in the present pass.
  bool isFreezed = false;     ///< It no longer holds what a nested sorter does.

  /// Joins the sorters above it, and records what is on and beneath its object.
  void BuildTreeAndLoadOrder();
  void LoadOrderable();
  /// Of an innermost sorter: freezes it and all above it.
  void SetTreeStructFreezed();
  /// Gives the highest order that it set; or BaseOrder, when it set none or was placed already.
  static int SetDepth(ChildIncrementSorter& sorter);

  static void Describe(Type<ChildIncrementSorter>& type);

 private:
  void OnCreate() override { BuildTreeAndLoadOrder(); }
  void OnFirstFrame() override;

  template <class T>
  void Load(T& element, bool add) {
    add ? m_orderables.Record(element) : m_orderables.Forget(Ref(&element));
  }
  void ForgetWhatIsHeldBy(const std::vector<Ref<ChildIncrementSorter>>& nested);
  int OrderBeneath() const;

  Ref<ChildIncrementSorter> Parent;
  std::vector<Ref<ChildIncrementSorter>> mChildren;
  Ref<WindowChildSorter> mBaseSorter;
  Orderables m_orderables;
};

}  // namespace ui
