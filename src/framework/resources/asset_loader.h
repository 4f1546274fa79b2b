// Loads all assets of a content label into the asset cache.
#pragma once

#include "engine/assets/loads.h"
#include "framework/prelude.h"
#include "net/transport/held.h"

namespace framework {

class IAssetLoadEvent {
 public:
  virtual ~IAssetLoadEvent() = default;
  virtual void SetCurrentProcess(int iType, int iCurrentNum, int iTotalNum, float fProgress) = 0;
  virtual void LoadAssetError(const std::string& error) = 0;
  virtual void LoadAssetFinal() = 0;
};

/// One label at a time.
class AssetAALoader : public Component {
 public:
  /// The `iType` of its progress reports.
  static constexpr int kLabelLoading = 5;

  /// Fills the group AssetUtil::kSceneAssets. Each template is built once, and waits hidden under `warehouse`.
  /// `assetLoadEvent` is usually `this`, and is never told inside this call.
  void StartLoad(net::Held<IAssetLoadEvent> assetLoadEvent, Ref<SceneObject> warehouse, const std::string& label);

 private:
  void Finish(const net::Held<IAssetLoadEvent>& listener, Ref<SceneObject> warehouse);

  std::shared_ptr<AssetLoad> m_load;
  int m_iCurrentNum = 0;
  int m_iTotalNum = 0;
};

}  // namespace framework
