// A list and a grid whose items stay in Lua: they know only how many there are.
#pragma once

#include "engine/canvas/lists/recycling_grid.h"
#include "lua/behaviours/lua_behaviour.h"
#include "ui/lists/model_list_view.h"

namespace ui {

/// On the root of a row or a cell: fills it.
class ViewsFiller : public Component {
 public:
  virtual void Init() {}
  virtual void OnCreateViewsHolder(ViewsHolder& holder) const = 0;
  virtual void OnUpdateViewsHolder(ViewsHolder& holder) const = 0;
};

/// Names the Lua instance that does so.
class LuaUpdateViewsHolder : public ViewsFiller {
 public:
  using HandleViewsHolder = std::function<void(std::shared_ptr<lua::LuaTable>, ViewsHolder&)>;

  Ref<lua::LuaBehaviour> Actor;
  std::shared_ptr<lua::LuaTable> Table;

  /// Takes the actor's instance, and its two functions as they are now.
  void Init() override;
  void OnCreateViewsHolder(ViewsHolder& holder) const override;
  void OnUpdateViewsHolder(ViewsHolder& holder) const override;

  static void Describe(Type<LuaUpdateViewsHolder>& type);

 private:
  HandleViewsHolder onCreateViewsHolder, onUpdateViewsHolder;
};

/// A row or a cell that its ViewsFiller fills. Making one without that throws.
template <class Holder>
class LuaFilled : public Holder {
 public:
  Ref<ViewsFiller> LuaViewsHolder;

  void CreateViews() {
    if (LuaViewsHolder) LuaViewsHolder->OnCreateViewsHolder(*this);
  }
  void UpdateViews() {
    if (LuaViewsHolder) LuaViewsHolder->OnUpdateViewsHolder(*this);
  }

  static void Describe(Type<LuaFilled>& type) {
    type.template Base<Holder>()
        .Property("LuaViewsHolder", &LuaFilled::LuaViewsHolder)
        .Method("CreateViews", &LuaFilled::CreateViews)
        .Method("UpdateViews", &LuaFilled::UpdateViews);
  }

 private:
  void CollectViews() override {
    Holder::CollectViews();
    LuaViewsHolder = this->root->template At<ViewsFiller>(".");
    LuaViewsHolder->Init();
    CreateViews();
  }
};

using InfinityItemViewHolder = LuaFilled<FittedViewsHolder>;
using InfinityCellViewsHolder = LuaFilled<CellViewsHolder>;
using InfinityParams = ListParams;

struct InfinityModel {
  bool HasPendingVisualSizeChange = true;
};

class InfinityScrollView : public WithParams<InfinityParams> {
 public:
  std::function<void(InfinityItemViewHolder&)> onCreateViewsHolder, onUpdateViewsHolder;

  void SetCount(int itemsCount, bool keepEnd = false, bool keepVelocity = false);
  void Insert(int index, int itemsCount, bool keepEnd = false, bool keepVelocity = false);
  void RemoveRange(int index, int itemsCount, bool keepEnd = false, bool keepVelocity = false);
  /// It is measured when its row is next filled.
  void MarkItemSizeChange(int index) { ModelAt(index).HasPendingVisualSizeChange = true; }
  /// Adds and removes no models: the three above do.
  void ChangeItemsCount(CountChange mode, int count, int index, bool keepEnd, bool keepVelocity) override;

  static void Describe(Type<InfinityScrollView>& type);

 private:
  Row CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(ViewsHolder& row) override;
  void OnItemSizeChangedPreTwinPass(ViewsHolder& row) override {
    ModelAt(row.ItemIndex).HasPendingVisualSizeChange = false;
  }
  void RebuildLayoutDueToScrollViewSizeChange() override;

  InfinityModel& ModelAt(int index);

  std::vector<InfinityModel> mData;
};

/// Every change fills all the visible cells afresh.
class GridInfinityScrollView : public WithParams<GridParams, RecyclingGrid> {
 public:
  std::function<void(InfinityCellViewsHolder&)> onCreateViewsHolder, onUpdateViewsHolder;

  void SetCount(int count, bool keepEnd = false, bool keepVelocity = false) {
    ChangeItemsCount(CountChange::Reset, count, -1, keepEnd, keepVelocity);
  }
  void Insert(int index, int itemsCount, bool keepEnd = false, bool keepVelocity = false) {
    ChangeItemsCount(CountChange::Insert, itemsCount, index, keepEnd, keepVelocity);
  }
  void RemoveRange(int index, int itemsCount, bool keepEnd = false, bool keepVelocity = false) {
    ChangeItemsCount(CountChange::Remove, itemsCount, index, keepEnd, keepVelocity);
  }

  static void Describe(Type<GridInfinityScrollView>& type);

 private:
  std::shared_ptr<CellViewsHolder> NewCell() override { return std::make_shared<InfinityCellViewsHolder>(); }
  void OnCellViewsHolderCreated(CellViewsHolder& cell, CellGroup& group) override;
  void UpdateCellViewsHolder(CellViewsHolder& cell, CellGroup& group) override;
};

}  // namespace ui
