// A list of Lua values in which each item chooses the template of its row.
#pragma once

#include "ui/lists/scripted_list.h"

namespace ui {

struct LuaMultiPrefabTressaParams : ListParams {
  std::vector<Ref<SceneObject>> prefabs;  ///< Inactive objects, in place of `itemPrefab`.
  bool OpenDebugLog = false;

  static void Describe(Type<LuaMultiPrefabTressaParams>& type);
};

/// An item as a script hands it in.
struct LuaMultiPrefabTressaLuaModel {
  Value data;
  int32_t prefabIndex = 0;

  static void Describe(Type<LuaMultiPrefabTressaLuaModel>& type);
};

struct LuaMultiPrefabTressaModel : Object {
  explicit LuaMultiPrefabTressaModel(const LuaMultiPrefabTressaLuaModel& item)
      : ModelData(item.data), PrefabIndex(item.prefabIndex) {}
  void MarkPending() { PendingToChangeSize = true; }
  static void Describe(Type<LuaMultiPrefabTressaModel>& type);

  Value ModelData;
  int32_t PrefabIndex = 0;
  bool PendingToChangeSize = true;
};

class LuaMultiPrefabTressaViewsHolder : public ScriptedViews<FittedViewsHolder> {
 public:
  int32_t SuitableModelPrefabIndex = -1;  ///< The template that it was made from.

  void OnViewsHolderCreated(int prefabIndex, const LuaMultiPrefabTressaParams& params);
  void OnUpdateItemSizeOnTwinPass() { CallScript(luaBehaviour, "OnUpdateItemSizeOnTwinPass"); }

  static void Describe(Type<LuaMultiPrefabTressaViewsHolder>& type);

 private:
  void CollectViews() override;
};

class LuaMultiPrefabTressa : public ScriptedList<LuaMultiPrefabTressaModel, LuaMultiPrefabTressaParams> {
 public:
  using Items = std::vector<LuaMultiPrefabTressaLuaModel>;
  using Holder = LuaMultiPrefabTressaViewsHolder;

  Ref<lua::LuaBehaviour> luaBehaviour;

  /// These throw Error, and change nothing, when an item names a template that there is not.
  void LuaResetItems(const Items& items, bool freezeEndEdge = false) {
    mData.Reset(ModelsOf(Checked(items)), freezeEndEdge);
  }
  void InsertItems(int index, const Items& items, bool freezeEndEdge = false) {
    mData.Insert(index, ModelsOf(Checked(items)), freezeEndEdge);
  }
  void InsertOne(int index, const Value& data, int prefabIndex, bool freezeEndEdge = false) {
    InsertItems(index, {{data, prefabIndex}}, freezeEndEdge);
  }

  std::shared_ptr<LuaMultiPrefabTressaModel> GetCSModelByIndex(int index) const { return mData.At(index); }
  /// Null beyond the visible rows.
  std::shared_ptr<lua::LuaTable> GetItemLua(int visibleIndex) const;
  /// Sets the order in which the visible rows are drawn. The comparison is negative when its first row goes first.
  void SortVisibleViewsHolderInHierarchy(const std::function<double(Holder&, Holder&)>& comparison);

  static void Describe(Type<LuaMultiPrefabTressa>& type);

 private:
  std::string_view LogName() const override { return "LuaMultiPrefabTressa"; }
  float EstimatedLength() const override;
  Row CreateViewsHolder(int itemIndex) override;
  bool IsRecyclable(const ViewsHolder& row, int itemIndex) override;
  void UpdateViewsHolder(ViewsHolder& row) override;
  float UpdateItemSizeOnTwinPass(ViewsHolder& row) override;
  void OnItemSizeChangedPreTwinPass(ViewsHolder& row) override;
  void OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& row, int newItemIndex) override;
  void OnBeforeDestroyViewsHolder(ViewsHolder& row, bool isActive) override;
  void RebuildLayoutDueToScrollViewSizeChange() override;
  void OnScrollPositionChanged(double position) override {
    CallScript(luaBehaviour, "OnScrollPositionChanged", position);
  }
  void OnItemsRefreshed(int previousCount, int newCount) override {
    CallScript(luaBehaviour, "OnItemsRefreshed", previousCount, newCount);
  }

  const Items& Checked(const Items& items) const;
  Ref<SceneObject> PrefabAt(int prefabIndex) const;
  template <class... Args>
  void DebugLog(std::string_view pattern, const Args&... args) const;
};

}  // namespace ui
