/*
 * Shows a grid as a recycling list whose rows are groups of cells. The base list counts, creates
 * and recycles groups, while this class converts between group and cell indices using m_perGroup
 * and m_cellCount. A change in either count goes through ChangeItemsCount, which resets the base
 * list to the matching number of groups.
 */
#include "engine/canvas/lists/recycling_grid.h"

#include "engine/canvas/layout/layout_groups.h"

namespace engine {
namespace {

constexpr int kMostCellsPerGroup = 256;

// The cast relies on the rows of this list being made by CreateViewsHolder.
auto& CellsOf(const ViewsHolder& row) { return static_cast<const CellGroup&>(row).cells; }

}  // namespace

void CellViewsHolder::CollectViews() {
  const Ref<SceneObject> child = root->Find("Views");
  views = child ? child->GetOrAdd<RectTransform>() : root;
}

int RecyclingGrid::CellsThatFit() const {
  const GridParams& params = Params();
  int cells = params.cellsPerGroup;
  if (const auto cell = params.itemPrefab ? params.itemPrefab->Get<RectTransform>() : nullptr; cell && cells <= 0) {
    cells = ToInt((Breadth() + params.spacing) / (cell->Size()[1 - Axis()] + params.spacing));
  }
  // At least 1, since the result becomes the divisor m_perGroup.
  return Clamp(cells, 1, kMostCellsPerGroup);
}

int RecyclingGrid::ItemAt(int groupIndex, int place) const {
  const int index = groupIndex * m_perGroup + place;
  // With 10 cells, 4 to a group, group 2 holds items 8 and 9, and its last two places give -1.
  return groupIndex >= 0 && index < m_cellCount ? index : -1;
}

void RecyclingGrid::ChangeItemsCount(CountChange mode, int count, int index, bool keepEnd, bool keepVelocity) {
  CheckChange(mode, m_cellCount, index, count);
  if (mode == CountChange::Reset) {
    m_cellCount = count;
    m_perGroup = CellsThatFit();
    // Rounds up, so 10 cells at 4 to a group make 3 groups.
    return RecyclingList::ChangeItemsCount(mode, (count + m_perGroup - 1) / m_perGroup, index, keepEnd, keepVelocity);
  }
  const bool inserted = mode == CountChange::Insert;
  m_cellCount += inserted ? count : -count;
  for (int visible = 0; const Row group = GetItemViewsHolder(visible); ++visible) {
    // Groups before the one with the changed index keep their items. The visible cells from there
    // on are told before the reset below gives them new indices.
    if (group->ItemIndex < index / m_perGroup) continue;
    for (const auto& cell : CellsOf(*group)) {
      if (cell->ItemIndex < 0) continue;
      Guarded("moving a cell", [&] { OnItemIndexChangedDueInsertOrRemove(*cell, inserted, index); });
    }
  }
  ChangeItemsCount(CountChange::Reset, m_cellCount, -1, keepEnd, keepVelocity);
}

void RecyclingGrid::RebuildLayoutDueToScrollViewSizeChange() {
  RecyclingList::RebuildLayoutDueToScrollViewSizeChange();
  // Groups of the former size are then refused by IsRecyclable.
  if (m_perGroup != CellsThatFit()) ChangeItemsCount(CountChange::Reset, m_cellCount);
}

RecyclingList::Row RecyclingGrid::CreateViewsHolder(int groupIndex) {
  const Ref<SceneObject> object = SceneObject::Create("CellGroup", &Window().GetObject());
  const Ref<StackLayout> layout =
      Params().horizontal ? Ref<StackLayout>(object->Add<ColumnLayout>()) : object->Add<RowLayout>();
  layout->spacing = Params().spacing;
  const auto group = std::make_shared<CellGroup>();
  group->root = &layout->Frame();
  group->m_originalSize = Vec2(EstimatedLength());
  try {
    // Makes a full set of cells even for a short last group, so that the group can later be reused
    // for any other.
    for (int place = 0; place < m_perGroup; ++place) {
      const auto cell = group->cells.emplace_back(NewCell());
      cell->Init(Params().itemPrefab, *object, ItemAt(groupIndex, place));
      OnCellViewsHolderCreated(*cell, *group);
    }
  } catch (...) {
    // Removes the half-built group from the window before passing the error on.
    if (object) object->DestroyNow();
    throw;
  }
  return group;
}

void RecyclingGrid::UpdateViewsHolder(ViewsHolder& row) {
  for (int place = 0; const auto& cell : CellsOf(row)) {
    cell->ItemIndex = ItemAt(row.ItemIndex, place++);
    // Where the cell has a separate "Views" child, its root stays active and keeps its place in
    // the row.
    cell->views->GetObject().SetActive(cell->ItemIndex >= 0);
    if (cell->ItemIndex >= 0) UpdateCellViewsHolder(*cell, static_cast<CellGroup&>(row));
  }
}

bool RecyclingGrid::IsRecyclable(const ViewsHolder& row, int) { return std::ssize(CellsOf(row)) == m_perGroup; }

void RecyclingGrid::OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& row, int newGroupIndex) {
  for (int place = 0; const auto& cell : CellsOf(row)) {
    // Each cell learns which item it would show next, or -1 for none. Cells that were empty are
    // not told.
    const int next = ItemAt(newGroupIndex, place++);
    if (cell->ItemIndex >= 0) OnBeforeRecycleOrDisableCellViewsHolder(*cell, next);
  }
}

void RecyclingGrid::OnBeforeDestroyViewsHolder(ViewsHolder& row, bool) {
  for (const auto& cell : CellsOf(row)) cell->OnBeforeDestroy();
}

float RecyclingGrid::ForceRebuildCellGroup(CellGroup& group) {
  float longest = 0;
  for (const auto& cell : group.cells) {
    // Empty cells do not count, so a group without items has length 0.
    if (cell->ItemIndex >= 0) longest = std::max(longest, cell->root->Size()[Axis()]);
  }
  return longest;
}

}  // namespace engine
