/*
 * Gives the canvases, sort groups and masks under one object their orders, counted from what that
 * object lies on. Sorters link into a tree through Parent and mChildren, and also register with a
 * WindowChildSorter, which runs each pass: freeze, reset BaseOrder, then SetDepth. Freezing leaves
 * each element with its innermost sorter.
 */
#include "ui/windows/sorting/child_increment_sorter.h"

#include "ui/windows/base_window.h"

namespace ui {

void ChildIncrementSorter::BuildTreeAndLoadOrder() {
  // A template's parts are created before the window that they are in, which would bring the sorter.
  if (const Ref<BaseWindow> window = GetObject().GetInParents<BaseWindow>())
    window->GetObject().GetOrAdd<WindowChildSorter>();
  mBaseSorter = GetObject().GetInParents<WindowChildSorter>();
  // The search starts at the parent object, so that a sorter cannot become its own Parent.
  const Ref<SceneObject> above = GetObject().Parent();
  Parent = above ? above->GetInParents<ChildIncrementSorter>() : nullptr;
  if (Parent && !std::ranges::count(Parent->mChildren, Ref(this))) Parent->mChildren.push_back(this);
  if (!mBaseSorter) return;

  // For the same reason, outer sorters go before the nested ones that are there already.
  auto& siblings = mBaseSorter->mIncrementSorters;
  // Removed first, so that a repeated call moves the sorter and does not list it twice. If B is
  // put in [A, C] and C lies within B, the result is [A, B, C].
  std::erase(siblings, Ref(this));
  const auto isNested = [&](const auto& other) { return other && other->GetObject().IsWithin(GetObject()); };
  siblings.insert(std::ranges::find_if(siblings, isNested), this);
  LoadOrderable();
}

// Takes in what nested sorters hold as well; freezing removes that later. The orders found now
// become the offsets for later passes, so this belongs before the elements are placed.
void ChildIncrementSorter::LoadOrderable() {
  for (const auto& canvas : GetObject().GetAllInChildren<Canvas>()) Load(*canvas, true);
  for (const auto& group : GetObject().GetAllInChildren<SortGroup>()) Load(*group, true);
  for (const auto& mask : GetObject().GetAllInChildren<WorldMask>()) Load(*mask, true);
}

void ChildIncrementSorter::OnFirstFrame() {
  if (mBaseSorter) mBaseSorter->SetDepthIncrement();
}

void ChildIncrementSorter::SetTreeStructFreezed() {
  // The pass calls this on each sorter, but only those without children go on. An outer sorter is
  // frozen by the first of them to reach it, and the exchange keeps the rest from repeating the
  // work.
  if (isFreezed || !mChildren.empty()) return;
  for (Ref<ChildIncrementSorter> outer = Parent; outer; outer = outer->Parent) {
    if (!std::exchange(outer->isFreezed, true)) outer->ForgetWhatIsHeldBy(outer->mChildren);
  }
  isFreezed = true;
}

// It has to go all the way down, because a nested sorter that is already frozen no longer lists
// what its own children hold. With C in B in A, B has dropped C's elements by the time A is
// reached.
void ChildIncrementSorter::ForgetWhatIsHeldBy(const std::vector<Ref<ChildIncrementSorter>>& nested) {
  for (const Ref<ChildIncrementSorter>& sorter : nested) {
    if (!sorter) continue;
    m_orderables.Forget(sorter->m_orderables);
    ForgetWhatIsHeldBy(sorter->mChildren);
  }
}

int ChildIncrementSorter::SetDepth(ChildIncrementSorter& sorter) {
  if (sorter.BaseOrder != kUnplaced) return sorter.BaseOrder;
  // An unplaced parent is placed first. With 100 beneath and an offset of 5, BaseOrder is 105;
  // canvases recorded at 0 and 2 get 105 and 107, and 107 is returned. A second call in the same
  // pass returns 105.
  sorter.BaseOrder = AddOrders(sorter.Parent ? SetDepth(*sorter.Parent) : sorter.OrderBeneath(), sorter.orderOffset);
  return sorter.m_orderables.Place(sorter.BaseOrder).value_or(sorter.BaseOrder);
}

int ChildIncrementSorter::OrderBeneath() const {
  // A canvas or group on the object itself is passed over, since it is placed from this very
  // result. With a canvas at 30 and a group at 50 above, the answer is 50; with neither, it is the
  // window's root depth.
  const Ref<Canvas> canvas = Get<Canvas>() ? nullptr : GetObject().GetInParents<Canvas>();
  const Ref<SortGroup> group = Get<SortGroup>() ? nullptr : GetObject().GetInParents<SortGroup>();
  const int order = std::max(canvas ? canvas->order : kUnplaced, group ? group->sortingOrder : kUnplaced);
  return order == kUnplaced ? mBaseSorter->curRootDepth : order;
}

void ChildIncrementSorter::Describe(Type<ChildIncrementSorter>& type) {
  using Self = ChildIncrementSorter;
  type.Base<Component>()
      .Field("orderOffset", &Self::orderOffset)
      .Property("BaseOrder", &Self::BaseOrder, [](Self& self, int order) { self.BaseOrder = order; })
      .Property("isFreezed", &Self::isFreezed, [](Self& self, bool frozen) { self.isFreezed = frozen; })
      .Method("BuildTreeAndLoadOrder", &Self::BuildTreeAndLoadOrder)
      .Method("LoadOrderable", &Self::LoadOrderable)
      .Method("LoadIncCanvas", &Self::Load<Canvas>)
      .Method("LoadIncSorts", &Self::Load<SortGroup>)
      .Method("LoadIncMasks", &Self::Load<WorldMask>)
      .Method("SetTreeStructFreezed", &Self::SetTreeStructFreezed)
      .Static("SetDepth", &Self::SetDepth);
}

}  // namespace ui
