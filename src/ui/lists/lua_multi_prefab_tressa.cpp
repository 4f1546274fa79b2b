/*
 * Runs a recycling list whose item models name the template that each row is built from, and
 * passes the rows' life on to Lua. A row keeps the index of its template, and it may be reused
 * only for an item whose model holds the same index. Binding a model to a row schedules a twin
 * pass while the model is pending, and the size hook clears that mark, so an unchanged item isn't
 * measured again. Indices from scripts are checked before models are made from them.
 */
#include "ui/lists/lua_multi_prefab_tressa.h"

#include <list>

#include "engine/core/text/format.h"

namespace ui {

void LuaMultiPrefabTressaParams::Describe(Type<LuaMultiPrefabTressaParams>& type) {
  using Self = LuaMultiPrefabTressaParams;
  ListParams::Describe(type);
  type.Field("prefabs", &Self::prefabs).Field("OpenDebugLog", &Self::OpenDebugLog);
}

void LuaMultiPrefabTressaLuaModel::Describe(Type<LuaMultiPrefabTressaLuaModel>& type) {
  using Self = LuaMultiPrefabTressaLuaModel;
  type.Constructor<Value, int32_t>({nullptr, 0}).Field("data", &Self::data).Field("prefabIndex", &Self::prefabIndex);
}

void LuaMultiPrefabTressaModel::Describe(Type<LuaMultiPrefabTressaModel>& type) {
  using Self = LuaMultiPrefabTressaModel;
  type.Field("ModelData", &Self::ModelData)
      .Field("PrefabIndex", &Self::PrefabIndex)
      .Field("PendingToChangeSize", &Self::PendingToChangeSize);
}

void LuaMultiPrefabTressaViewsHolder::CollectViews() {
  // The base call finds the root's SizeFitter, which MarkForRebuild and UnmarkForRebuild switch on
  // and off. Without it the row wouldn't follow its content while it is measured.
  FittedViewsHolder::CollectViews();
  luaBehaviour = root->Get<lua::LuaBehaviour>();
}

void LuaMultiPrefabTressaViewsHolder::OnViewsHolderCreated(int prefabIndex, const LuaMultiPrefabTressaParams& params) {
  // Stored before the script runs, because the script is handed this row and can read the property
  // at once.
  SuitableModelPrefabIndex = prefabIndex;
  CallScript(luaBehaviour, "OnViewsHolderCreated", prefabIndex, params, *this);
}

void LuaMultiPrefabTressaViewsHolder::Describe(Type<LuaMultiPrefabTressaViewsHolder>& type) {
  using Self = LuaMultiPrefabTressaViewsHolder;
  DescribeHooks(type)
      .Property("CSF", &Self::ContentSizeFitter)
      .Property("SuitableModelPrefabIndex", &Self::SuitableModelPrefabIndex)
      .Method("OnViewsHolderCreated", &Self::OnViewsHolderCreated)
      .Method("OnUpdateItemSizeOnTwinPass", &Self::OnUpdateItemSizeOnTwinPass);
}

template <class... Args>
void LuaMultiPrefabTressa::DebugLog(std::string_view pattern, const Args&... args) const {
  if (!Parameters.OpenDebugLog) return;
  Log::Error("【Tressa{0}】:{1}", reinterpret_cast<uintptr_t>(&GetObject()), Format(pattern, args...));
}

Ref<SceneObject> LuaMultiPrefabTressa::PrefabAt(int prefabIndex) const {
  const auto& prefabs = Parameters.prefabs;
  // With 3 templates, 0 to 2 pass, while -1 and 3 throw. std::ssize is signed, so the comparison
  // has no surprise for negative numbers.
  if (prefabIndex >= 0 && prefabIndex < std::ssize(prefabs)) return prefabs[prefabIndex];
  throw Error("The list {} has no template {}", GetObject().Name(), prefabIndex);
}

const LuaMultiPrefabTressa::Items& LuaMultiPrefabTressa::Checked(const Items& items) const {
  // PrefabAt is called just for its throw. The whole batch is walked before ModelsOf sees it: with
  // 2 templates and the indices 0, 1, 5, the third item throws and none of the three is inserted.
  for (const LuaMultiPrefabTressaLuaModel& item : items) PrefabAt(item.prefabIndex);
  return items;
}

std::shared_ptr<lua::LuaTable> LuaMultiPrefabTressa::GetItemLua(int visibleIndex) const {
  const Row row = GetItemViewsHolder(visibleIndex);
  // The cast holds because CreateViewsHolder makes each row as a Holder. A row without a behaviour
  // gives null too.
  return row ? static_cast<Holder&>(*row).Table() : nullptr;
}

void LuaMultiPrefabTressa::SortVisibleViewsHolderInHierarchy(
    const std::function<double(Holder&, Holder&)>& comparison) {
  // A list's merge sort stays in bounds even when a script's comparison contradicts itself.
  std::list<std::shared_ptr<Holder>> rows;
  for (int i = 0; i < VisibleItemsCount(); ++i) rows.push_back(std::static_pointer_cast<Holder>(GetItemViewsHolder(i)));
  // A negative result means "goes first". The sort is stable, so rows that compare as 0 keep their
  // visible order.
  rows.sort([&](const auto& a, const auto& b) { return comparison(*a, *b) < 0; });
  for (int place = 0; const auto& row : rows) row->root->GetObject().SetSiblingIndex(place++);
}

float LuaMultiPrefabTressa::EstimatedLength() const {
  // The base estimate is only ever lowered: with 100 from the base and templates of 80 and 120
  // along the scroll axis, the result is 80. Null templates and those without a RectTransform are
  // passed over.
  float shortest = RecyclingList::EstimatedLength();
  for (const Ref<SceneObject>& prefab : Parameters.prefabs) {
    if (const auto frame = prefab ? prefab->Get<RectTransform>() : nullptr)
      shortest = std::min(shortest, frame->Size()[Axis()]);
  }
  return shortest;
}

RecyclingList::Row LuaMultiPrefabTressa::CreateViewsHolder(int itemIndex) {
  const int prefabIndex = mData.At(itemIndex)->PrefabIndex;
  const auto row = std::make_shared<Holder>();
  row->Init(PrefabAt(prefabIndex), Window().GetObject(), itemIndex);
  Guarded("making a row", [&] { row->OnViewsHolderCreated(prefabIndex, Parameters); });
  return row;
}

bool LuaMultiPrefabTressa::IsRecyclable(const ViewsHolder& row, int itemIndex) {
  return static_cast<const Holder&>(row).SuitableModelPrefabIndex == mData.At(itemIndex)->PrefabIndex;
}

void LuaMultiPrefabTressa::UpdateViewsHolder(ViewsHolder& row) {
  const auto model = mData.At(row.ItemIndex);
  static_cast<Holder&>(row).OnModelAttached(*model, row.ItemIndex);
  // The model is attached first, so the script can fill the row before its size is taken.
  if (model->PendingToChangeSize) ScheduleTwinPass(row);
}

float LuaMultiPrefabTressa::UpdateItemSizeOnTwinPass(ViewsHolder& row) {
  DebugLog("UpdateItemSizeOnTwinPass, {0}", row.ItemIndex);
  // The script goes first, so what it changes in the row can still count in the size that the base
  // returns.
  static_cast<Holder&>(row).OnUpdateItemSizeOnTwinPass();
  return RecyclingList::UpdateItemSizeOnTwinPass(row);
}

void LuaMultiPrefabTressa::OnItemSizeChangedPreTwinPass(ViewsHolder& row) {
  const bool width = Parameters.horizontal;
  DebugLog(width ? "OnItemWidthChangedPreTwinPass, {0}" : "OnItemHeightChangedPreTwinPass, {0}", row.ItemIndex);
  // Cleared before the script's hook, so that a script which sets the flag again there keeps it
  // set.
  mData.At(row.ItemIndex)->PendingToChangeSize = false;
  auto& scripted = static_cast<Holder&>(row);
  width ? scripted.OnItemWidthChangedPreTwinPass() : scripted.OnItemHeightChangedPreTwinPass();
}

void LuaMultiPrefabTressa::OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& row, int newItemIndex) {
  DebugLog("OnBeforeRecycleOrDisableViewsHolder, {0}, {1}", row.ItemIndex, newItemIndex);
  static_cast<Holder&>(row).OnBeforeRecycleOrDisableCellViewsHolder(newItemIndex);
}

void LuaMultiPrefabTressa::OnBeforeDestroyViewsHolder(ViewsHolder& row, bool isActive) {
  DebugLog("OnBeforeDestroyViewsHolder, {0}, {1}", row.ItemIndex, isActive);
  row.OnBeforeDestroy();
}

void LuaMultiPrefabTressa::RebuildLayoutDueToScrollViewSizeChange() {
  DebugLog("RebuildLayoutDueToScrollViewSizeChange");
  // The inherited version marks each model pending before the adapter rebuilds, so rows bound
  // afterwards are measured for the new window.
  ScriptedList::RebuildLayoutDueToScrollViewSizeChange();
}

void LuaMultiPrefabTressa::Describe(Type<LuaMultiPrefabTressa>& type) {
  using Self = LuaMultiPrefabTressa;
  DescribeRows(type)
      .Field("luaBehaviour", &Self::luaBehaviour)
      .Method("GetCSModelByIndex", &Self::GetCSModelByIndex)
      .Method("SortVisibleViewsHolderInHierarchy", &Self::SortVisibleViewsHolderInHierarchy)
      .Method("InsertOne", &Self::InsertOne, {false})
      .Method("InsertOneAtStart",
              [](Self& self, Value data, int prefab, bool freeze) { self.InsertOne(0, data, prefab, freeze); }, {false})
      .Method(
          "InsertOneAtEnd",
          [](Self& self, Value data, int prefab, bool freeze) { self.InsertOne(self.Count(), data, prefab, freeze); },
          {false});
  // Items has to be spelled out, as no argument lets the compiler deduce it.
  DescribeEnds<Items>(type);
  DescribeScrollToEnd<false>(type, "Start");
  DescribeScrollToEnd<true>(type, "End");
}

}  // namespace ui
