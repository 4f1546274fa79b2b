#include "framework/common/common_method.h"

#include "engine/canvas/canvas.h"
#include "engine/core/codec/gzip.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"
#include "engine/render/world/shapes.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/cache_manage.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "net/util/tools.h"

namespace framework {
namespace {

constexpr std::array g_strUnit{"", "K", "M", "B", "T", "MB", "MT"};

enum MoneyStyle { kTwoDecimals = 0, kGrouped = 1, kNoDecimals = 2, kGroupedByPoints = 4, kThreeDigits = 33 };

/// `grouped` is "1,204,567", with or without a minus sign.
std::string Abbreviate(const std::string& grouped, int style) {
  const std::vector<std::string> groups = Split(grouped, ",");
  if (groups.size() == 1) return grouped;
  const std::string_view next = groups[1];
  std::string_view decimals;
  if (style == kTwoDecimals) decimals = TrimEnd(next.substr(0, 2), "0");
  if (style == kThreeDigits) decimals = next.substr(0, 3 - TrimStart(groups[0], "-").size());
  return fmt::format("{}{}{}{}", groups[0], decimals.empty() ? "" : ".", decimals, g_strUnit[groups.size() - 1]);
}

std::string StyledMoney(int64_t amount, int style, char separator) {
  const std::string grouped = net::Tools::GetMonyString(amount, kGrouped);
  switch (style) {
    case kTwoDecimals:
    case kNoDecimals:
    case kThreeDigits:
      return Abbreviate(grouped, style);
    case kGrouped:
      return grouped;
    case kGroupedByPoints:
      return Replace(grouped, std::string(1, separator), ".");
    default:
      return std::to_string(amount);
  }
}

std::shared_ptr<Sprite> WholeSprite(std::shared_ptr<Texture> texture) {
  return std::make_shared<Sprite>(std::move(texture), Vec2(0));
}

std::shared_ptr<Sprite> SpriteFromAssetCache(const std::string& name, bool copy) {
  const auto asset = AssetUtil::GetAsset(AssetUtil::kSceneAssets, name);
  if (const auto sprite = AssetAs<Sprite>(asset)) return copy ? sprite->Copy() : sprite;
  const auto texture = AssetAs<Texture>(asset);
  if (!texture) return nullptr;
  return WholeSprite(copy ? std::make_shared<Texture>(texture->Pixels(), texture->sampling) : texture);
}

std::shared_ptr<Sprite> FindSprite(const std::string& name, bool copy) {
  if (auto sprite = UISpriteAtlas::GetSprite(name)) return sprite;
  const Ref<CacheManage> cache = CacheManage::GetInstance();
  if (const auto texture = cache->GetCache<Texture>(name)) {
    // Its texture alone would lose a sprite's rectangle, border and density.
    const auto sprite = cache->GetCache<Sprite>(name);
    return sprite && sprite->texture == texture ? sprite : WholeSprite(texture);
  }
  const auto sprite = SpriteFromAssetCache(name, copy);
  if (sprite) {
    cache->AddCache(name, sprite);
    cache->AddCache(name, sprite->texture);
  }
  return sprite;
}

}  // namespace

std::string CommonMethod::MoneyString(int64_t liMoney, int iType, bool bShowPlusFlag, char separator) {
  return (bShowPlusFlag && liMoney > 0 ? "+" : "") + StyledMoney(liMoney, iType, separator);
}

std::string CommonMethod::GetHideNickName(std::string_view strNickName) {
  const std::string_view word = SplitOnce(Trim(strNickName), " ").first;
  if (word.empty()) return "*******";
  if (UnitCount(word) < 8) return std::string(word);
  std::string start = UnitSubstring(word, 0, 4);
  if (!word.starts_with(start)) start = UnitSubstring(word, 0, 3);  // The cut fell inside a pair of units.
  return start + "...";
}

std::string CommonMethod::GetHideIDString(int iID) {
  const std::string digits = PadLeft(std::to_string(iID), 4, '*');
  return "****" + digits.substr(digits.size() - 4);
}

Bytes CommonMethod::CompressBytes(ByteView bytes) { return Gzip(bytes); }

Bytes CommonMethod::DecompressBytes(ByteView bytes) { return Gunzip(bytes, kLargestDecompressed); }

void CommonMethod::AjustOrder(Ref<SceneObject> go) {
  if (const Ref<Canvas> canvas = go->Find<Canvas>("..")) AjustOrder(go, canvas->order);
}

void CommonMethod::AjustOrder(Ref<SceneObject> go, int iBaseOrder) {
  go->Visit([iBaseOrder](SceneObject& object) {
    if (const auto canvas = object.Get<Canvas>()) canvas->order += iBaseOrder;
    if (const auto group = object.Get<SortGroup>()) group->sortingOrder += iBaseOrder;
    if (const auto drawable = object.Get<Drawable>()) drawable->sortingOrder += iBaseOrder;
    if (const auto mask = object.Get<WorldMask>()) {
      mask->frontOrder += iBaseOrder;
      mask->backOrder += iBaseOrder;
    }
  });
}

void CommonMethod::ChangeSpriteFromAssets(Ref<Image> image, const std::string& strSpriteName, bool bAutoAjustSize,
                                          bool bNewOne) {
  const auto sprite = image ? FindSprite(strSpriteName, bNewOne) : nullptr;
  if (!sprite) return;
  image->SetSprite(sprite);
  if (bAutoAjustSize) image->UseNativeSize();
}

void CommonMethod::Describe(Type<CommonMethod>& type) {
  type.Static("MoneyString", MoneyString, {false, int{','}})
      .Static("GetHideNickName", GetHideNickName)
      .Static("GetHideIDString", GetHideIDString)
      .Static("CompressBytes", CompressBytes)
      .Static("DecompressBytes", DecompressBytes)
      .Static("AjustOrder", [](Ref<SceneObject> go) { AjustOrder(go); })
      .Static("AjustOrder", [](Ref<SceneObject> go, int iBaseOrder) { AjustOrder(go, iBaseOrder); })
      .Static("ChangeSpriteFromAssets", ChangeSpriteFromAssets, {true, false});
}

void TextUtil::CutStrWidth(Ref<Text> label, std::string& text, float width) {
  if (!label || width <= 0) return;
  label->SetText(text);
  if (label->PreferredWidth() <= width) return;
  for (std::u32string kept = ToCodePoints(text); !kept.empty(); kept.pop_back()) {
    text = FromCodePoints(kept) + "...";
    label->SetText(text);
    if (label->PreferredWidth() <= width) return;
  }
  text.clear();
}

}  // namespace framework
