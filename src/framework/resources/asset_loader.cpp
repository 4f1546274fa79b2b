/*
 * Loads the assets of one label, then puts them into the scene asset group and tells a listener
 * how it ended. StartLoad counts assets as they arrive, and Finish caches the results, building
 * templates into hidden objects on the way.
 */
#include "framework/resources/asset_loader.h"

#include "engine/assets/catalogs.h"
#include "framework/resources/asset_util.h"

namespace framework {
namespace {

void Cache(const LoadedAsset& asset, Ref<SceneObject> warehouse) {
  const auto* blueprint = dynamic_cast<const Template*>(asset.object.get());
  if (!blueprint || asset.isScene) return AssetUtil::SetAsset(AssetUtil::kSceneAssets, asset.title, asset.object);

  // The cache merely watches a scene object, so the copy lives under the warehouse, and destroying
  // that leaves a dead entry.
  const Ref<SceneObject> copy = blueprint->Instantiate();
  copy->SetParent(warehouse, Keep::World);
  copy->SetActive(false);
  copy->SetName(asset.title);
  AssetUtil::SetAsset(AssetUtil::kSceneAssets, asset.title, copy);
}

}  // namespace

void AssetAALoader::StartLoad(net::Held<IAssetLoadEvent> assetLoadEvent, Ref<SceneObject> warehouse,
                              const std::string& label) {
  m_iCurrentNum = m_iTotalNum = 0;
  Log::Info("AssetAALoader StartLoad [{}]", label);
  m_load = Catalogs::LoadAll(label, typeid(Object), this, [this](const LoadedAsset&) { ++m_iTotalNum; });
  m_load->Then(this, [this, assetLoadEvent, warehouse, started = m_load.get()] {
    // A later StartLoad replaces m_load, so the callback of the earlier load no longer matches and
    // does nothing.
    if (m_load.get() == started) Finish(assetLoadEvent, warehouse);
  });
}

void AssetAALoader::Finish(const net::Held<IAssetLoadEvent>& listener, Ref<SceneObject> warehouse) {
  // Emptying m_load first lets the listener start another load from its callback, while the local
  // share keeps these results alive.
  const std::shared_ptr<AssetLoad> load = std::move(m_load);
  if (!listener) return;
  if (load->Failed()) {
    Log::Error("AssetAALoader Load Failed! {}", load->ErrorText());
    return listener->LoadAssetError(load->ErrorText());
  }

  for (const LoadedAsset& asset : load->Results()) {
    ++m_iCurrentNum;
    Cache(asset, warehouse);
  }
  Log::Info("AssetAALoader FinishNum:{} Total:{}", m_iCurrentNum, m_iTotalNum);
  // With 4 results of 5 counted, the listener gets progress 4 of 5 and no final call. An empty
  // label gives 0 of 0 and is final.
  if (m_iCurrentNum < m_iTotalNum) return listener->SetCurrentProcess(kLabelLoading, m_iCurrentNum, m_iTotalNum, 0);
  listener->LoadAssetFinal();
}

}  // namespace framework
