/*
 * Connects the recycling grid to the scripts on its cells. A cell is made and bound to the script
 * on its "Views" child, then given a model each time it is filled. A model with a pending size
 * makes UpdateCellViewsHolder schedule a second pass for the whole group, and
 * ForceRebuildCellGroup clears the flag and rebuilds the cell before the group is measured.
 */
#include "ui/lists/lua_grid_tressa.h"

#include "engine/canvas/layout/layout_groups.h"

namespace ui {
namespace {

// Unchecked, and valid because NewCell makes no other kind of cell.
LuaCellViewsHolder& Scripted(CellViewsHolder& cell) { return static_cast<LuaCellViewsHolder&>(cell); }

}  // namespace

void LuaGridParams::Describe(Type<LuaGridParams>& type) {
  GridParams::Describe(type);
  type.Field("reverseCellGroupArrangement", &LuaGridParams::reverseCellGroupArrangement);
}

void LuaGridModel::Describe(Type<LuaGridModel>& type) {
  type.Field("ModelData", &LuaGridModel::ModelData).Field("PendingToChangeSize", &LuaGridModel::PendingToChangeSize);
}

void LuaCellViewsHolder::CollectViews() {
  CellViewsHolder::CollectViews();
  // If views is the root itself, the prefab has no separate child for the contents, and the cell
  // is refused before a script is looked up.
  if (views == root)
    throw Error("The item {} needs one child object named 'Views' for its view", root->GetObject().Name());
  luaBehaviour = views->Get<lua::LuaBehaviour>();
}

void LuaGridTressa::OnCellViewsHolderCreated(CellViewsHolder& cell, CellGroup& group) {
  // Repeated with the same value for each cell of a group. A later change of the setting reaches a
  // group only when a cell is created in it.
  group.root->Get<StackLayout>()->reverse = Parameters.reverseCellGroupArrangement;
  Scripted(cell).OnCellViewsHolderCreated(Parameters);
}

void LuaGridTressa::UpdateCellViewsHolder(CellViewsHolder& cell, CellGroup& group) {
  const auto model = mData.At(cell.ItemIndex);
  Scripted(cell).OnModelAttached(*model, cell.ItemIndex);
  // The flag stays set here, because ForceRebuildCellGroup still needs it to tell which cells to
  // rebuild.
  if (model->PendingToChangeSize) ScheduleTwinPass(group);
}

float LuaGridTressa::ForceRebuildCellGroup(CellGroup& group) {
  for (const auto& cell : group.cells) {
    // Not every cell of a group need hold an item. With 7 items, indexes 0 to 6 are looked up,
    // while a cell at -1 or 7 is skipped.
    if (cell->ItemIndex < 0 || cell->ItemIndex >= Count()) continue;
    // Reads and clears the flag in one step, so a cell is rebuilt once per change.
    if (std::exchange(mData.At(cell->ItemIndex)->PendingToChangeSize, false)) cell->Rebuild(Axis());
  }
  // Comes last, so that the group is measured with its cells already at their new sizes.
  return RecyclingGrid::ForceRebuildCellGroup(group);
}

void LuaGridTressa::OnItemSizeChangedPreTwinPass(ViewsHolder& group) {
  for (const auto& cell : static_cast<CellGroup&>(group).cells) {
    // The hook follows the scroll direction: width for a horizontal grid, height for a vertical
    // one. Cells without an item are told too, as there is no index test here.
    Parameters.horizontal ? Scripted(*cell).OnItemWidthChangedPreTwinPass()
                          : Scripted(*cell).OnItemHeightChangedPreTwinPass();
  }
}

void LuaGridTressa::OnItemIndexChangedDueInsertOrRemove(CellViewsHolder& cell, bool wasInsert, int index) {
  Scripted(cell).OnItemIndexChangedDueInsertOrRemove(cell.ItemIndex, wasInsert, index);
}

void LuaGridTressa::OnBeforeRecycleOrDisableCellViewsHolder(CellViewsHolder& cell, int newItemIndex) {
  Scripted(cell).OnBeforeRecycleOrDisableCellViewsHolder(newItemIndex);
}

void LuaGridTressa::Describe(Type<LuaGridTressa>& type) {
  using Self = LuaGridTressa;
  // InsertOneAtStart and InsertOneAtEnd are lambdas over InsertOne. The end is read at the time of
  // the call: with 4 items, the new value goes to index 4.
  DescribeItems(type)
      .Field("luaBehaviour", &Self::luaBehaviour)
      .Method("GetGridModelByIndex", &Self::GetGridModelByIndex)
      .Method("InsertOne", &Self::InsertOne, {false})
      .Method("InsertOneAtStart", [](Self& self, Value value, bool freeze) { self.InsertOne(0, value, freeze); },
              {false})
      .Method("InsertOneAtEnd",
              [](Self& self, Value value, bool freeze) { self.InsertOne(self.Count(), value, freeze); }, {false});
  DescribeEnds<ValueList>(type);
  DescribeScrollToEnd<false>(type, "FirstGroup");
  DescribeScrollToEnd<true>(type, "LastGroup");
}

}  // namespace ui
