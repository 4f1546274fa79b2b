// The mall window's list: rows of three packs.
#pragma once

#include "engine/anim/figures.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "lobby/shop/mall_data.h"
#include "ui/lists/infinity_scroll_view.h"
#include "ui/widgets/controls/sound_button.h"

namespace lobby {

/// Its rows carry a MyUpdateViewsHolder.
class MyInfinityScrollView : public ui::InfinityScrollView {
 public:
  void SetAllModelsHavePendingSizeChange() {
    for (int row = 0; row < RowCount(); ++row) MarkItemSizeChange(row);
  }
};

/// Has a row filled by the methods "OnCreateViewsHolder" and "OnUpdateViewsHolder" of a component, if it has them.
class MyUpdateViewsHolder : public ui::ViewsFiller {
 public:
  Ref<Component> Actor;

  void OnCreateViewsHolder(ViewsHolder& holder) const override { CallActor("OnCreateViewsHolder", holder); }
  void OnUpdateViewsHolder(ViewsHolder& holder) const override { CallActor("OnUpdateViewsHolder", holder); }

  static void Describe(Type<MyUpdateViewsHolder>& type);

 private:
  void CallActor(std::string_view method, ViewsHolder& holder) const;
};

class MallListItem : public Component {
 public:
  Ref<Image> imgIcon, imgSelect, imgTag;
  Ref<SkeletonGraphic> aniIconLight;
  Ref<Text> txtTitle, txtPriceNum, txtAddNum;
  Ref<ui::SoundButton> btnBuy;

  /// Shows that pack of the current currency, or hides the cell.
  void UpdateItem(int itemIndex);

  static void Describe(Type<MallListItem>& type);

 private:
  void OnFirstFrame() override;
  void ShowIcon(bool gold, int itemIndex);

  Pack mItemInfo;
};

class MallOneRow : public Component {
 public:
  static constexpr int kCells = 3;

  std::vector<Ref<MallListItem>> arrMallListItem;

  void OnUpdateViewsHolder(ViewsHolder& holder);

  static void Describe(Type<MallOneRow>& type);
};

}  // namespace lobby
