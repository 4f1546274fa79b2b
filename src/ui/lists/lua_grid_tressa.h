// A grid of Lua values, each of whose cells has a script on its child "Views".
#pragma once

#include "engine/canvas/lists/recycling_grid.h"
#include "ui/lists/scripted_list.h"

namespace ui {

struct LuaGridParams : GridParams {
  // Handed to the layout of a cell group as its reverse setting when a cell is created.
  bool reverseCellGroupArrangement = false;

  static void Describe(Type<LuaGridParams>& type);
};

struct LuaGridModel : Object {
  explicit LuaGridModel(Value data) : ModelData(std::move(data)) {}
  void MarkPending() { PendingToChangeSize = true; }
  static void Describe(Type<LuaGridModel>& type);

  // A plain field, so assigning it does not mark the size. Whoever changes it in a way that
  // affects the size must also call MarkPending.
  Value ModelData;
  // Kept per cell although the second pass works on whole groups: it selects which cells of the
  // group are rebuilt. A new model starts as pending.
  bool PendingToChangeSize = true;
};

class LuaCellViewsHolder : public ScriptedViews<CellViewsHolder> {
 public:
  // The cell passes itself along, so the script can keep hold of the cell it belongs to.
  void OnCellViewsHolderCreated(const LuaGridParams& params) {
    CallScript(luaBehaviour, "OnCellViewsHolderCreated", params, *this);
  }

  static void Describe(Type<LuaCellViewsHolder>& type) { DescribeHooks(type); }

 private:
  void CollectViews() override;
};

class LuaGridTressa : public ScriptedList<LuaGridModel, LuaGridParams, RecyclingGrid> {
 public:
  // The script of the grid as a whole, told of scrolling. Each cell has its own field of the same
  // name, filled from its "Views" child.
  Ref<lua::LuaBehaviour> luaBehaviour;

  void LuaResetItems(const ValueList& values, bool freezeEndEdge = false) {
    mData.Reset(ModelsOf(values), freezeEndEdge);
  }
  // The values are wrapped in new models before they reach mData, and each of those starts with
  // its size pending.
  void InsertItems(int index, const ValueList& values, bool freezeEndEdge = false) {
    mData.Insert(index, ModelsOf(values), freezeEndEdge);
  }
  void InsertOne(int index, const Value& value, bool freezeEndEdge = false) {
    // The parentheses make a list of one element holding the value, so a single insert takes the
    // same path as a batch.
    InsertItems(index, ValueList(1, value), freezeEndEdge);
  }
  // Hands out the shared model and not a copy, so changes made through it are seen when the cell
  // is next filled.
  std::shared_ptr<LuaGridModel> GetGridModelByIndex(int index) const { return mData.At(index); }

  static void Describe(Type<LuaGridTressa>& type);

 private:
  std::string_view LogName() const override { return "LuaGridTressa"; }
  // The casts to LuaCellViewsHolder in the .cpp file depend on this type, so another kind of cell
  // must derive from it.
  std::shared_ptr<CellViewsHolder> NewCell() override { return std::make_shared<LuaCellViewsHolder>(); }
  void OnCellViewsHolderCreated(CellViewsHolder& cell, CellGroup& group) override;
  void UpdateCellViewsHolder(CellViewsHolder& cell, CellGroup& group) override;
  float ForceRebuildCellGroup(CellGroup& group) override;
  void OnItemSizeChangedPreTwinPass(ViewsHolder& group) override;
  void OnItemIndexChangedDueInsertOrRemove(CellViewsHolder& cell, bool wasInsert, int index) override;
  void OnBeforeRecycleOrDisableCellViewsHolder(CellViewsHolder& cell, int newItemIndex) override;
  void OnScrollPositionChanged(double position) override {
    CallScript(luaBehaviour, "OnScrollPositionChanged", position);
  }
};

}  // namespace ui
