// Merges models into one, with one texture, so that they take one draw call.
#pragma once

#include "ui/prelude.h"

namespace ui {

class CombineMeshes : public Component {
 public:
  std::vector<Ref<SceneObject>> objCombines;  ///< Each has a Model whose material has a "_MainTex".

  /// Puts the model on its own object, which it turns half round, and deactivates the sources.
  void Combine();

  static void Describe(Type<CombineMeshes>& type) {
    type.Base<Component>().Field("objCombines", &CombineMeshes::objCombines);
  }

 private:
  void OnFirstFrame() override { Combine(); }
};

}  // namespace ui
