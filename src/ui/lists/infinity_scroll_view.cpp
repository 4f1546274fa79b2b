/*
 * Runs a list and a grid that hold no item contents and leave the filling of rows and cells to
 * callbacks and to the ViewsFiller on the prefab. A count change in the list first adjusts mData,
 * which keeps one size flag per item, and then goes to the base class, which works on the visible
 * rows. Filling a row calls onUpdateViewsHolder, then the row's own filler, and last reads the
 * flag to decide on a rebuild. The grid fills its cells in the same order but keeps no flags.
 */
#include "ui/lists/infinity_scroll_view.h"

namespace ui {
namespace {

// Describes what the two lists have in common, so their script interfaces stay alike. The pairs
// {false, false} stand for keepEnd and keepVelocity when a script leaves them out, and must match
// the defaults in the C++ declarations.
template <class List>
Type<List>& DescribeCounted(Type<List>& type) {
  return type.Field("Parameters", &List::Parameters)
      .Field("onCreateViewsHolder", &List::onCreateViewsHolder)
      .Field("onUpdateViewsHolder", &List::onUpdateViewsHolder)
      .Method("SetCount", &List::SetCount, {false, false})
      .Method("Insert", &List::Insert, {false, false})
      .Method("RemoveRange", &List::RemoveRange, {false, false});
}

}  // namespace

// Looks both functions up once, so a function replaced in the table later is not used until Init
// runs again. With no instance it returns before the lookup, and in a fresh component both hooks
// then do nothing.
void LuaUpdateViewsHolder::Init() {
  Table = Actor ? Actor->GetLuaInstance() : nullptr;
  if (!Table) return;
  onCreateViewsHolder = Table->GetAs<HandleViewsHolder>("OnCreateViewsHolder");
  onUpdateViewsHolder = Table->GetAs<HandleViewsHolder>("OnUpdateViewsHolder");
}

// Table goes in as the first argument, so the Lua function receives its own instance as self.
void LuaUpdateViewsHolder::OnCreateViewsHolder(ViewsHolder& holder) const {
  if (onCreateViewsHolder) onCreateViewsHolder(Table, holder);
}

void LuaUpdateViewsHolder::OnUpdateViewsHolder(ViewsHolder& holder) const {
  if (onUpdateViewsHolder) onUpdateViewsHolder(Table, holder);
}

void LuaUpdateViewsHolder::Describe(Type<LuaUpdateViewsHolder>& type) {
  using Self = LuaUpdateViewsHolder;
  type.Base<Component>()
      .Field("Actor", &Self::Actor)
      .Property("Table", &Self::Table)
      .Method("Init", &Self::Init)
      .Method("OnCreateViewsHolder", &Self::OnCreateViewsHolder)
      .Method("OnUpdateViewsHolder", &Self::OnUpdateViewsHolder);
}

// The check comes before mData is touched, and mData has its new length before the base class is
// told, because filling a row looks up its model by index. A reset has no position, hence the -1.
void InfinityScrollView::SetCount(int itemsCount, bool keepEnd, bool keepVelocity) {
  CheckChange(CountChange::Reset, 0, 0, itemsCount);
  mData.resize(itemsCount);
  ChangeItemsCount(CountChange::Reset, itemsCount, -1, keepEnd, keepVelocity);
}

void InfinityScrollView::Insert(int index, int itemsCount, bool keepEnd, bool keepVelocity) {
  CheckChange(CountChange::Insert, std::ssize(mData), index, itemsCount);
  // The new models start with their size change pending. Inserting 2 at index 3 of 5 puts them at
  // 3 and 4 and moves the old 3 and 4 to 5 and 6.
  mData.insert(mData.begin() + index, itemsCount, {});
  ChangeItemsCount(CountChange::Insert, itemsCount, index, keepEnd, keepVelocity);
}

void InfinityScrollView::RemoveRange(int index, int itemsCount, bool keepEnd, bool keepVelocity) {
  // A count of zero or less ends here, with no check and no call to the base class.
  if (itemsCount <= 0) return;
  CheckChange(CountChange::Remove, std::ssize(mData), index, itemsCount);
  // With 10 models, index 2 and count 3 erase models 2, 3 and 4 and leave 7.
  mData.erase(mData.begin() + index, mData.begin() + index + itemsCount);
  ChangeItemsCount(CountChange::Remove, itemsCount, index, keepEnd, keepVelocity);
}

void InfinityScrollView::ChangeItemsCount(CountChange mode, int count, int index, bool keepEnd, bool keepVelocity) {
  // Resizing keeps the flags of the surviving models: going from 3 to 5 would leave the first
  // three marked as measured. A reset may put other contents at any index, so all flags return to
  // pending.
  if (mode == CountChange::Reset) std::ranges::fill(mData, InfinityModel());
  RecyclingList::ChangeItemsCount(mode, count, index, keepEnd, keepVelocity);
}

// Uses the check for removing one item at this index as its range check, since the same indexes
// are valid for both: 0 to 3 in a list of 4.
InfinityModel& InfinityScrollView::ModelAt(int index) {
  CheckChange(CountChange::Remove, std::ssize(mData), index, 1);
  return mData[index];
}

RecyclingList::Row InfinityScrollView::CreateViewsHolder(int itemIndex) {
  const auto row = std::make_shared<InfinityItemViewHolder>();
  row->Init(Parameters.itemPrefab, Window().GetObject(), itemIndex);
  if (onCreateViewsHolder) Guarded("making a row", [&] { onCreateViewsHolder(*row); });
  return row;
}

void InfinityScrollView::UpdateViewsHolder(ViewsHolder& row) {
  auto& item = static_cast<InfinityItemViewHolder&>(row);
  // The callback and the filler both run before the flag is read, so a MarkItemSizeChange made by
  // either of them for this item takes effect in this same fill.
  if (onUpdateViewsHolder) onUpdateViewsHolder(item);
  item.UpdateViews();
  // The script may have removed the item.
  if (row.ItemIndex < RowCount() && ModelAt(row.ItemIndex).HasPendingVisualSizeChange) row.MarkForRebuild();
}

// A new size of the view can change the size of any row, so every model is marked pending before
// the base class rebuilds.
void InfinityScrollView::RebuildLayoutDueToScrollViewSizeChange() {
  std::ranges::fill(mData, InfinityModel());
  RecyclingList::RebuildLayoutDueToScrollViewSizeChange();
}

void InfinityScrollView::Describe(Type<InfinityScrollView>& type) {
  // Offered for the list alone, as the grid has no size flags to mark.
  DescribeCounted(type.Base<RecyclingList>()).Method("MarkItemSizeChange", &InfinityScrollView::MarkItemSizeChange);
}

// The cast is unchecked and relies on NewCell, which makes cells of this type.
void GridInfinityScrollView::OnCellViewsHolderCreated(CellViewsHolder& cell, CellGroup&) {
  if (onCreateViewsHolder) onCreateViewsHolder(static_cast<InfinityCellViewsHolder&>(cell));
}

void GridInfinityScrollView::UpdateCellViewsHolder(CellViewsHolder& cell, CellGroup&) {
  auto& item = static_cast<InfinityCellViewsHolder&>(cell);
  if (onUpdateViewsHolder) onUpdateViewsHolder(item);
  item.UpdateViews();
}

void GridInfinityScrollView::Describe(Type<GridInfinityScrollView>& type) {
  DescribeCounted(type.Base<RecyclingGrid>());
}

}  // namespace ui
