// The cache of loaded assets, by group and name.
#pragma once

#include "engine/pictures/sprite.h"
#include "framework/prelude.h"

namespace framework {

/// How a cached T is held: a scene object (or just any Object) by handle, an asset by sharing it.
template <class T>
using AssetHandle =
    std::conditional_t<std::same_as<T, SceneObject> || std::same_as<T, Object>, Ref<T>, std::shared_ptr<T>>;

/// Empty unless it is a T.
template <class T>
AssetHandle<T> AssetAs(const Ref<Object>& asset) {
  if constexpr (std::same_as<AssetHandle<T>, Ref<T>>) {
    return asset.As<T>();
  } else {
    return asset ? std::dynamic_pointer_cast<T>(asset->weak_from_this().lock()) : nullptr;
  }
}

/// A template of a loaded label is here as a hidden SceneObject, to be used or cloned.
class AssetUtil {
 public:
  /// The group that label loads fill.
  static constexpr int kSceneAssets = 2;
  static constexpr int kNoGroup = -1;

  /// The group meant where none is named: kSceneAssets at first.
  static int DefaultType();
  static void SetDefaultType(int iType);

  /// Empty when it is missing, which is logged as a warning, and when it is not a T.
  template <class T = Object>
  static AssetHandle<T> GetAsset(int iType, const std::string& strKey) {
    return AssetAs<T>(Find(iType, strKey));
  }
  template <class T = Object>
  static AssetHandle<T> GetAsset(const std::string& strKey) {
    return HasDefault("GetAsset") ? GetAsset<T>(DefaultType(), strKey) : nullptr;
  }

  /// Takes a scene object's handle or an asset's shared_ptr. An empty name or asset stores nothing.
  static void SetAsset(int iType, const std::string& strKey, const auto& asset) {
    Store(iType, strKey, ToValue(asset));
  }
  static void SetAsset(const std::string& strKey, const auto& asset) {
    if (HasDefault("SetAsset")) SetAsset(DefaultType(), strKey, asset);
  }

  /// By its address in the content catalog, and waits for it; null on failure. A template comes as a Template.
  template <class T = Object>
  static std::shared_ptr<T> LoadAssetAA(const std::string& strPath, bool bCache = true) {
    return std::dynamic_pointer_cast<T>(Load(strPath, bCache, typeid(T)));
  }

  /// Empties one group, and destroys the scene objects in it.
  static void DestroyAsset(int iType);
  /// Removes every group, and destroys their scene objects at once.
  static void DestoryAsset();
  static void DestroyUnusedAssets();

  static void Describe(Type<AssetUtil>& type);

 private:
  static bool HasDefault(std::string_view operation);
  static Ref<Object> Find(int iType, const std::string& strKey);
  static void Store(int iType, const std::string& strKey, Value asset);
  static std::shared_ptr<Object> Load(const std::string& strPath, bool bCache, const std::type_info& type);
};

/// For what has to be there.
struct AssetsHelper {
  /// Throws Error when it is missing or not a T.
  template <class T>
  static AssetHandle<T> Get(const std::string& assetName, int type = AssetUtil::kSceneAssets) {
    if (auto asset = AssetUtil::GetAsset<T>(type, assetName)) return asset;
    throw Error("target asset: [{}] is not an instance of T", assetName);
  }
  static std::shared_ptr<Sprite> GetFromUISpriteAtlas(const std::string& assetName);
};

}  // namespace framework
