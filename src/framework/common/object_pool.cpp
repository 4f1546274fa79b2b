#include "framework/common/object_pool.h"

#include "framework/common/singleton.h"
#include "framework/resources/asset_util.h"

namespace framework {
namespace {

Ref<SceneObject> CopyOf(const Ref<Object>& original, const std::string& key) {
  if (const auto object = original.As<SceneObject>()) return object->Clone();
  if (const auto blueprint = original.As<Template>()) return blueprint->Instantiate();
  Log::Error("pGetObj[{}] == null", key);
  return nullptr;
}

}  // namespace

Ref<GameObjectPoolContain> GameObjectPoolContain::GetInstance() {
  return RegisteredOrMade<GameObjectPoolContain>("GameObjectPoolContain", Lasts::AcrossScenes);
}

Ref<SceneObject> GameObjectPoolContain::GetGameObject(int type, const std::string& key, bool bFind) {
  if (const auto pooled = bFind ? TakeOldest(key) : nullptr) return pooled;
  if (const auto asset = FindOriginal(type, key)) return CopyOf(asset, key);
  Log::Error("obj[{}] == null", key);
  return nullptr;
}

Ref<SceneObject> GameObjectPoolContain::GetGameObject(const std::string& key, Ref<SceneObject> obj, bool bFind) {
  const auto pooled = bFind ? TakeOldest(key) : nullptr;
  return pooled ? pooled : CopyOf(obj, key);
}

void GameObjectPoolContain::ReturnGameObject(const std::string& key, Ref<SceneObject> go, bool isHide) {
  if (!go) return;
  go->SetParent(&GetObject());
  if (isHide) go->SetActive(false);
  m_dicGOPool[key].push_back(go);
}

void GameObjectPoolContain::DestroyGameObject(const std::string& key) {
  while (const auto pooled = TakeOldest(key)) pooled->Destroy();
}

Ref<Object> GameObjectPoolContain::FindOriginal(int type, const std::string& key) {
  return AssetUtil::GetAsset(type, key);
}

Ref<SceneObject> GameObjectPoolContain::TakeOldest(const std::string& key) {
  Ref<SceneObject> oldest;
  for (auto& pool = m_dicGOPool[key]; !oldest && !pool.empty(); pool.pop_front()) oldest = pool.front();
  return oldest;
}

void GameObjectPoolContain::Describe(Type<GameObjectPoolContain>& type) {
  using Self = GameObjectPoolContain;
  type.Base<Component>()
      .Static("GetInstance", GetInstance)
      .Method<Ref<SceneObject> (Self::*)(int, const std::string&, bool)>("GetGameObject", &Self::GetGameObject, {true})
      .Method<Ref<SceneObject> (Self::*)(const std::string&, Ref<SceneObject>, bool)>("GetGameObject",
                                                                                      &Self::GetGameObject, {true})
      .Method("ReturnGameObject", &Self::ReturnGameObject, {true})
      .Method("DestroyGameObject", &Self::DestroyGameObject);
}

}  // namespace framework
