// What the lists whose items are Lua values have in common.
#pragma once

#include "lua/behaviours/lua_behaviour.h"
#include "ui/lists/model_list_view.h"

namespace ui {

/// Calls a method of the behaviour's instance, if there are both.
template <class... Args>
void CallScript(const Ref<lua::LuaBehaviour>& script, const std::string& function, const Args&... args) {
  // The braces evaluate the pack from left to right, so the Lua function gets its arguments in the
  // order of the call. With no arguments the list is empty.
  lua::CallLuaHandler::SafeCallLua(script, function, ValueList{ToValue(args)...});
}

/// A row or a cell that passes each of its list's hooks to the Lua function of the same name.
template <class Holder>
class ScriptedViews : public Holder {
 public:
  // The concrete row has to fill this, as LuaMultiPrefabTressaViewsHolder does in CollectViews.
  // While it is null, Table() gives null and the hooks reach no script.
  Ref<lua::LuaBehaviour> luaBehaviour;

  std::shared_ptr<lua::LuaTable> Table() const { return luaBehaviour ? luaBehaviour->GetLuaInstance() : nullptr; }

  void MarkForRebuild() override {
    // The base goes first: with a FittedViewsHolder the size fitter is already on when the script
    // hears of the rebuild.
    Holder::MarkForRebuild();
    CallScript(luaBehaviour, "OnMarkForRebuild");
  }
  void UnmarkForRebuild() override {
    // The mirror of MarkForRebuild: the script runs while the fitter is still on, and the base
    // then switches it off. The base call has to be reached, or the row would go on following its
    // content after it was measured.
    Guarded("a row's script", [&] { CallScript(luaBehaviour, "OnUnmarkForRebuild"); });
    Holder::UnmarkForRebuild();
  }
  void OnBeforeDestroy() override { CallScript(luaBehaviour, "OnBeforeDestroy"); }
  void OnModelAttached(Object& model, int itemIndex) { CallScript(luaBehaviour, "OnModelAttached", model, itemIndex); }
  void OnItemIndexChangedDueInsertOrRemove(int oldIndex, bool wasInsert, int index) {
    CallScript(luaBehaviour, "OnItemIndexChangedDueInsertOrRemove", oldIndex, wasInsert, index);
  }
  void OnBeforeRecycleOrDisableCellViewsHolder(int newItemIndex) {
    CallScript(luaBehaviour, "OnBeforeRecycleOrDisableCellViewsHolder", newItemIndex);
  }
  void OnItemHeightChangedPreTwinPass() { CallScript(luaBehaviour, "OnItemHeightChangedPreTwinPass"); }
  void OnItemWidthChangedPreTwinPass() { CallScript(luaBehaviour, "OnItemWidthChangedPreTwinPass"); }
  void SafeCallLua(const std::string& methodName, Rest args) {
    lua::CallLuaHandler::SafeCallLua(luaBehaviour, methodName, args.values);
  }

 protected:
  template <class Self>
  static Type<Self>& DescribeHooks(Type<Self>& type) {
    // Self is the concrete row and Holder its registered base, so the members of this layer are
    // listed on Self itself. The returned type lets the row chain its own members after these.
    return type.template Base<Holder>()
        .Property("luaBehaviour", &Self::luaBehaviour)
        .Property("Table", &Self::Table)
        .Method("OnModelAttached", &Self::OnModelAttached)
        .Method("OnItemIndexChangedDueInsertOrRemove", &Self::OnItemIndexChangedDueInsertOrRemove)
        .Method("OnBeforeRecycleOrDisableCellViewsHolder", &Self::OnBeforeRecycleOrDisableCellViewsHolder)
        .Method("OnItemHeightChangedPreTwinPass", &Self::OnItemHeightChangedPreTwinPass)
        .Method("OnItemWidthChangedPreTwinPass", &Self::OnItemWidthChangedPreTwinPass)
        .Method("SafeCallLua", &Self::SafeCallLua);
  }
};

// Model needs a ModelData member, which GetModelDataByIndex reads, and a MarkPending method, which
// ModelListView calls. A concrete list has to supply LogName.
template <class Model, class ParamsType, class Adapter = RecyclingList>
class ScriptedList : public ModelListView<Model, ParamsType, Adapter> {
 public:
  /// Puts the fraction `pivot` of the item at the fraction `offset` of the window.
  void ScrollTo(int itemIndex, float offset = 0.5f, float pivot = 0.5f) {
    // An empty list is left alone without a message. With 10 items, 9 jumps and 10 just logs an
    // error. The default fractions put the middle of the item in the middle of the window.
    if (this->Count() == 0) return;
    if (itemIndex < this->Count()) return this->JumpTo({itemIndex, offset, pivot});
    Log::Error("[{}][ScrollTo]-> itemIndex >= Data.Count", LogName());
  }
  // This form centres the item and passes the duration on as it is, unlike the longer one.
  bool SmoothScrollTo(int itemIndex, float duration) { return this->GlideTo({itemIndex, 0.5f, 0.5f}, duration); }
  bool SmoothScrollTo(int itemIndex, float duration, float offset, float pivot) {
    // The duration is kept between 0.01 and 9, so 0 becomes 0.01 and 20 becomes 9.
    return this->GlideTo({itemIndex, offset, pivot}, Clamp(duration, 0.01f, 9));
  }
  bool SmoothScrollToBottom(float duration) { return SmoothScrollTo(this->Count() - 1, duration); }

 protected:
  virtual std::string_view LogName() const = 0;

  template <class Self>
  static Type<Self>& DescribeItems(Type<Self>& type) {
    // Adapter is registered as the base, so what ModelListView adds in between has to be listed
    // here. The braces hold defaults for trailing arguments, which lets a script leave out the
    // freeze flag.
    return type.template Base<Adapter>()
        .Field("Parameters", &Self::Parameters)
        .Property("Data", &Self::Data)
        .Method("Count", &Self::Count)
        .Method("RemoveOne", &Self::RemoveOne, {false})
        .Method("RemoveItems", &Self::RemoveItems, {false});
  }

  /// For a list in which each item is a row.
  template <class Self>
  static Type<Self>& DescribeRows(Type<Self>& type) {
    // GetItemLua isn't declared in this class, so Self must have it. SmoothScrollTo is registered
    // under one name with two and with four arguments; the lambdas choose between the overloads,
    // whose bare address would be ambiguous.
    return DescribeItems(type)
        .Method("GetItemLua", &Self::GetItemLua)
        .Method("IsDataEnoughToFillScreen", &Self::IsDataEnoughToFillScreen)
        .Method("MoveOneAtStart", &Self::MoveOneAtStart, {false})
        .Method("MoveOneAtEnd", &Self::MoveOneAtEnd, {false})
        .Method("ScrollTo", &Self::ScrollTo, {0.5f, 0.5f})
        .Method("SmoothScrollTo", [](Self& self, int item, float time) { return self.SmoothScrollTo(item, time); })
        .Method("SmoothScrollTo", [](Self& self, int item, float time, float offset,
                                     float pivot) { return self.SmoothScrollTo(item, time, offset, pivot); })
        .Method("SmoothScrollToBottom", &Self::SmoothScrollToBottom);
  }

  /// The ways to change a list at its ends, given its own LuaResetItems and InsertItems, which take `Values`.
  template <class Values, class Self>
  static void DescribeEnds(Type<Self>& type) {
    // Two names lead to the same LuaResetItems. The lambdas for the end read Count() when they are
    // called: with 5 items, InsertItemsAtEnd inserts at 5 and RemoveOneFromEnd removes 4.
    type.Method("LuaResetItems", &Self::LuaResetItems, {false})
        .Method("ResetItemsByReplacingListInstance", &Self::LuaResetItems, {false})
        .Method("NotifyListChangedExternally", [](Self& self, bool freeze) { self.Data().NotifyChanged(freeze); },
                {false})
        .Method("GetModelDataByIndex", [](Self& self, int index) { return self.Data().At(index)->ModelData; })
        .Method("InsertItems", &Self::InsertItems, {false})
        .Method("InsertItemsAtStart",
                [](Self& self, Values values, bool freeze) { self.InsertItems(0, values, freeze); }, {false})
        .Method("InsertItemsAtEnd",
                [](Self& self, Values values, bool freeze) { self.InsertItems(self.Count(), values, freeze); }, {false})
        .Method("RemoveOneFromStart", [](Self& self, bool freeze) { self.RemoveOne(0, freeze); }, {false})
        .Method("RemoveOneFromEnd", [](Self& self, bool freeze) { self.RemoveOne(self.Count() - 1, freeze); }, {false})
        .Method("RemoveItemsFromStart", [](Self& self, int count, bool freeze) { self.RemoveItems(0, count, freeze); },
                {false})
        .Method("RemoveItemsFromEnd",
                [](Self& self, int count, bool freeze) {
                  // With 10 items, a count of 3 starts at 7. std::max keeps a negative count from
                  // moving the start past the end: -2 starts at 10, not at 12.
                  self.RemoveItems(self.Count() - std::max(count, 0), count, freeze);
                },
                {false});
  }

  /// Adds "ScrollTo" and "SmoothScrollTo" + `name`, which go to the first or to the last row.
  template <bool toLast, class Self>
  static void DescribeScrollToEnd(Type<Self>& type, const std::string& name) {
    // Counts rows, not items. With 8 rows it goes to 7 for the last and to 0 for the first;
    // without rows it does nothing.
    const auto jump = [](Self& self, float offset, float pivot) {
      if (self.RowCount() > 0) self.JumpTo({toLast ? self.RowCount() - 1 : 0, offset, pivot});
    };
    const auto glide = [](Self& self, float duration, float offset, float pivot, std::function<void(float)> onProgress,
                          std::function<void()> onDone, bool replace) {
      return self.GlideTo({toLast ? self.RowCount() - 1 : 0, offset, pivot}, duration, onProgress, onDone, replace);
    };
    // The default offset and pivot of 0 put the start of the row at the start of the window, for
    // the last row too. Passing 1 and 1 lines up their ends instead. The name "End" yields
    // "ScrollToEnd" and "SmoothScrollToEnd".
    type.Method("ScrollTo" + name, jump, {0, 0})
        .Method("SmoothScrollTo" + name, glide, {0, 0, nullptr, nullptr, false});
  }
};

}  // namespace ui
