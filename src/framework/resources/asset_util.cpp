/*
 * Keeps loaded assets in numbered groups of named entries, all held by one shared service. Lookups
 * and stores that name no group go to the default group, and do nothing but warn while that is
 * kNoGroup. Loading by address looks in the default group first and stores its result there under
 * the address. Destroying takes entries out of the service before it touches their objects.
 */
#include "framework/resources/asset_util.h"

#include "engine/assets/catalogs.h"
#include "framework/resources/ui_sprite_atlas.h"

namespace framework {
namespace {

struct AssetGroups {
  using Group = std::map<std::string, Value>;  ///< A Value shares an asset, and only watches a scene object.

  int m_iDefaultType = AssetUtil::kSceneAssets;
  std::map<int, Group> m_dicAssets;
};

auto& Groups() { return Service<AssetGroups>().m_dicAssets; }

// The group comes by value, so its shares in plain assets end with this call, before the callers
// unload what is unused. Entries that are no scene object, or whose object has gone, are skipped.
void DestroyObjects(AssetGroups::Group group, void (SceneObject::*destroy)()) {
  for (const auto& [name, asset] : group) {
    if (auto* object = dynamic_cast<SceneObject*>(asset.GetObject())) (object->*destroy)();
  }
}

}  // namespace

int AssetUtil::DefaultType() { return Service<AssetGroups>().m_iDefaultType; }
void AssetUtil::SetDefaultType(int iType) { Service<AssetGroups>().m_iDefaultType = iType; }

bool AssetUtil::HasDefault(std::string_view operation) {
  if (DefaultType() == kNoGroup) Log::Warning("AssetUtil {}() m_iDefaultType == -1", operation);
  return DefaultType() != kNoGroup;
}

Ref<Object> AssetUtil::Find(int iType, const std::string& strKey) {
  const auto group = Groups().find(iType);
  if (group == Groups().end()) {
    Log::Warning("AssetUtil GetAsset() iType={} not exists", iType);
    return nullptr;
  }
  const auto asset = group->second.find(strKey);
  if (asset == group->second.end()) {
    Log::Warning("AssetUtil GetAsset() strKey={} not exists", strKey);
    return nullptr;
  }
  // The entry of a scene object outlives the object, so a key can be found and still give null.
  if (!asset->second.GetObject()) Log::Warning("AssetUtil GetAsset() asset not exists");
  return asset->second.GetObject();
}

void AssetUtil::Store(int iType, const std::string& strKey, Value asset) {
  // This creates the group even when nothing is stored, after which Find warns about the key and
  // not the group.
  AssetGroups::Group& group = Groups()[iType];
  if (!strKey.empty() && asset.GetObject()) group[strKey] = std::move(asset);
}

std::shared_ptr<Object> AssetUtil::Load(const std::string& strPath, bool bCache, const std::type_info& type) {
  // The type is not compared here. If the cached asset is of another type, the cast in LoadAssetAA
  // gives null and nothing is loaded anew.
  if (const Ref<Object> cached = bCache ? GetAsset(strPath) : nullptr) return cached->weak_from_this().lock();
  const std::shared_ptr<Object> asset = Catalogs::LoadNow(strPath, type);
  if (bCache && asset) SetAsset(strPath, asset);
  return asset;
}

void AssetUtil::DestroyAsset(int iType) {
  if (!Groups().contains(iType)) return;
  // The group is swapped for an empty one first, so code that runs during the destruction finds no
  // half-destroyed entries. The group number itself stays known.
  DestroyObjects(std::exchange(Groups()[iType], {}), &SceneObject::Destroy);
  DestroyUnusedAssets();
}

void AssetUtil::DestoryAsset() {
  // The default type is kept, so later stores go to the same group number as before.
  for (auto& [type, group] : std::exchange(Groups(), {})) DestroyObjects(std::move(group), &SceneObject::DestroyNow);
  DestroyUnusedAssets();
}

void AssetUtil::DestroyUnusedAssets() { Assets::UnloadUnused(); }

void AssetUtil::Describe(Type<AssetUtil>& type) {
  type.StaticProperty("m_iDefaultType", DefaultType, SetDefaultType)
      .Static("GetAsset", Find)
      .Static("GetAsset", [](const std::string& strKey) { return GetAsset(strKey); })
      .Static("SetAsset", Store)
      .Static("SetAsset", [](const std::string& strKey, const Value& asset) { SetAsset(strKey, asset); })
      .Static("LoadAssetAA", LoadAssetAA<Object>, {true})
      .Static("DestroyAsset", DestroyAsset)
      .Static("DestoryAsset", DestoryAsset)
      .Static("DestroyUnusedAssets", DestroyUnusedAssets);
}

std::shared_ptr<Sprite> AssetsHelper::GetFromUISpriteAtlas(const std::string& assetName) {
  return UISpriteAtlas::GetSprite(assetName);
}

}  // namespace framework
