// The ten layers that windows lie in.
#pragma once

#include "ui/prelude.h"

namespace ui {

/// A higher one is drawn above a lower one. `End` is their number.
enum class EWindowType { Lowest, Bottom, Low, Normal, High, Above, Top, Topmost, BlackScreen, VersionUpdate, End };

/// Makes a child for each layer, as large as its own object. That object does not outlive it.
class LayerManager : public Component {
 public:
  /// Empty for a type without a layer.
  Ref<SceneObject> GetLayer(EWindowType type) const;

  static void Describe(Type<LayerManager>& type);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::map<EWindowType, Ref<SceneObject>> _windowTypeDic;
};

void RegisterWindowTypeEnum();

}  // namespace ui
