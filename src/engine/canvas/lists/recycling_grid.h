// A recycling list whose rows are groups of cells.
#pragma once

#include "engine/canvas/lists/recycling_list.h"

namespace engine {

/// `itemPrefab` is the cell, and `spacing` lies between cells as well as between groups.
struct GridParams : ListParams {
  int cellsPerGroup = 0;  ///< With 0, as many as fit.

  template <class P>
  static void Describe(Type<P>& type) {
    ListParams::Describe(type);
    type.Field("cellsPerGroup", &P::cellsPerGroup);
  }
};

class CellViewsHolder : public ViewsHolder {
 public:
  static void Describe(Type<CellViewsHolder>& type) {
    type.Base<ViewsHolder>().Property("views", &CellViewsHolder::views);
  }

  /// What is switched off while the cell has no item: its child "Views", or else all of it.
  Ref<RectTransform> views;

 protected:
  void CollectViews() override;
};

class CellGroup : public ViewsHolder {
 public:
  std::vector<std::shared_ptr<CellViewsHolder>> cells;  ///< One without an item has the index -1.
};

/// Counts and indices are those of cells, but a Target's row is a group.
class RecyclingGrid : public RecyclingList {
 public:
  static void Describe(Type<RecyclingGrid>& type) { type.Base<RecyclingList>(); }

  int GetItemsCount() const override { return m_cellCount; }
  /// An insertion or a removal moves cells between groups, and so ends as a reset.
  void ChangeItemsCount(CountChange mode, int count, int index = -1, bool keepEnd = false,
                        bool keepVelocity = false) override;

 protected:
  const GridParams& Params() const override = 0;
  /// The grid initialises it.
  virtual std::shared_ptr<CellViewsHolder> NewCell() = 0;
  virtual void OnCellViewsHolderCreated(CellViewsHolder& /*cell*/, CellGroup& /*group*/) {}
  virtual void UpdateCellViewsHolder(CellViewsHolder& cell, CellGroup& group) = 0;
  virtual void OnBeforeRecycleOrDisableCellViewsHolder(CellViewsHolder& /*cell*/, int /*newItemIndex*/) {}
  virtual void OnItemIndexChangedDueInsertOrRemove(CellViewsHolder& /*cell*/, bool /*wasInsert*/, int /*index*/) {}
  /// Gives the length of its longest cell.
  virtual float ForceRebuildCellGroup(CellGroup& group);
  void RebuildLayoutDueToScrollViewSizeChange() override;

 private:
  Row CreateViewsHolder(int groupIndex) final;
  void UpdateViewsHolder(ViewsHolder& row) final;
  bool IsRecyclable(const ViewsHolder& row, int groupIndex) final;
  void OnBeforeRecycleOrDisableViewsHolder(ViewsHolder& row, int newGroupIndex) final;
  void OnBeforeDestroyViewsHolder(ViewsHolder& row, bool isActive) final;
  float UpdateItemSizeOnTwinPass(ViewsHolder& row) final { return ForceRebuildCellGroup(static_cast<CellGroup&>(row)); }

  int CellsThatFit() const;
  /// -1 for a place that has no item.
  int ItemAt(int groupIndex, int place) const;

  int m_cellCount = 0;
  int m_perGroup = 1;
};

}  // namespace engine
