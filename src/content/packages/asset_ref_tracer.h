// Counts its object as a user of the asset that it was made from, from its first frame until it is destroyed.
#pragma once

#include "content/packages/downloadable_content.h"

namespace content {

class AssetRefTracer : public Component {
 public:
  std::string assetKey;
  Ref<DownloadableContent> DLC;

  static void Describe(Type<AssetRefTracer>& type) {
    type.Base<Component>().Field("assetKey", &AssetRefTracer::assetKey).Field("DLC", &AssetRefTracer::DLC);
  }

 private:
  bool IsValid() const { return DLC && !assetKey.empty(); }

  void OnFirstFrame() override {
    m_holdsReference = IsValid();
    if (m_holdsReference) DLC->CreateObjectRef(*this);
  }
  void OnDestroy() override {
    if (m_holdsReference && IsValid()) DLC->ReleaseObjectRef(*this);
  }

  bool m_holdsReference = false;
};

}  // namespace content
