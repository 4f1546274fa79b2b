/*
 * Fills the shop's list row by row and reports taps on packs. MyUpdateViewsHolder passes a row's
 * holder by method name to the row component, and MallOneRow turns the row index into pack indexes
 * for its cells. Each cell looks its pack up in MallData under the current currency, so that
 * currency has to be set before the rows are filled. A tap only publishes KeyOnMallBuyItem with
 * the pack; the purchase itself is up to the subscriber.
 */
#include "lobby/shop/mall_list.h"

#include "framework/common/common_method.h"
#include "framework/resources/asset_util.h"
#include "framework/timing/event_aggregator.h"

namespace lobby {
namespace {

constexpr char kIconAtlas[] = "Common/Textures/UI/GoldIconAtlas";

// Two neighbouring cells share a clip: indexes 2 and 3 give "34". From index 6 on it is "12"
// again.
const char* LightClip(int itemIndex) {
  constexpr const char* kByPair[] = {"12", "34", "56"};
  return kByPair[itemIndex / 2 < std::ssize(kByPair) ? itemIndex / 2 : 0];
}

}  // namespace

// An absent actor or method is passed over. MallOneRow, for one, registers no
// "OnCreateViewsHolder".
void MyUpdateViewsHolder::CallActor(std::string_view method, ViewsHolder& holder) const {
  const TypeInfo* type = Actor ? Types::Of(*Actor) : nullptr;
  if (type && type->FindMethod(method)) CallByName(*Actor, method, ValueList{Value(&holder)});
}

void MyUpdateViewsHolder::Describe(Type<MyUpdateViewsHolder>& type) {
  type.Base<Component>().Field("Actor", &MyUpdateViewsHolder::Actor);
}

void MallListItem::OnFirstFrame() {
  // The pack is read at the tap, so this one subscription stays right when the cell is given
  // another pack.
  btnBuy->Clicked.Add(this, [this] {
    if (mItemInfo) EventAggregator::Get().Publish(EventKeys::KeyOnMallBuyItem, Pack(mItemInfo));
  });
}

void MallListItem::UpdateItem(int itemIndex) {
  MallData& mall = MallData::Get();
  // Cells are reused, so the previous pack's bonus tag has to go first.
  imgTag->GetObject().SetActive(false);
  mItemInfo = mall.GetMallItemInfo(mall.GetCurrencyType(), itemIndex);
  GetObject().SetActive(mItemInfo != nullptr);
  if (!mItemInfo) return;

  const bool gold = mall.GetCurrencyType() == ECurrencyType::Gold;
  ShowIcon(gold, itemIndex);
  aniIconLight->Play(LightClip(itemIndex), true);
  txtTitle->SetText(CommonMethod::MoneyString(mItemInfo->Amount(), gold ? 0 : 1));
  txtPriceNum->SetText("₱" + CommonMethod::MoneyString(mItemInfo->cost, 0));
  if (const int bonus = mall.GetProductAddAddtionRate(*mItemInfo); bonus > 0) {
    imgTag->GetObject().SetActive(true);
    txtAddNum->SetText(fmt::format("+{}%", bonus));
  }
}

// Index 7 tries picture 8, then 7, and so on down to 1. If none is found, the icon stays as it
// was.
void MallListItem::ShowIcon(bool gold, int itemIndex) {
  const auto atlas = AssetUtil::LoadAssetAA<SpriteAtlas>(kIconAtlas, true);
  // Packs beyond the last picture share it.
  for (int number = itemIndex + 1; atlas && number > 0; --number) {
    if (auto sprite = atlas->Find(fmt::format("{}{}", gold ? "Qyx_lob_shop_gold_" : "Qyx_lob_shop_dia_", number))) {
      imgIcon->SetSprite(std::move(sprite));
      return imgIcon->UseNativeSize();
    }
  }
}

void MallListItem::Describe(Type<MallListItem>& type) {
  using Self = MallListItem;
  type.Base<Component>()
      .Field("imgIcon", &Self::imgIcon)
      .Field("aniIconLight", &Self::aniIconLight)
      .Field("txtTitle", &Self::txtTitle)
      .Field("txtPriceNum", &Self::txtPriceNum)
      .Field("imgSelect", &Self::imgSelect)
      .Field("imgTag", &Self::imgTag)
      .Field("txtAddNum", &Self::txtAddNum)
      .Field("btnBuy", &Self::btnBuy);
}

void MallOneRow::OnUpdateViewsHolder(ViewsHolder& holder) {
  // Row 2 starts at pack 6 and fills its cells with 6, 7 and 8.
  int itemIndex = holder.ItemIndex * kCells;
  for (const Ref<MallListItem>& cell : arrMallListItem) cell->UpdateItem(itemIndex++);
}

void MallOneRow::Describe(Type<MallOneRow>& type) {
  type.Base<Component>()
      .Field("arrMallListItem", &MallOneRow::arrMallListItem)
      .Method("OnUpdateViewsHolder", &MallOneRow::OnUpdateViewsHolder);
}

}  // namespace lobby
