// A slot scene's reusable objects: put aside by key, or copied from an original and taken again once they are hidden.
#pragma once

#include "framework/common/object_pool.h"
#include "platform/prelude.h"

namespace platform::slot {

/// The scene places one, and it ends with the scene. Keys name the assets of the package `DefaultDLC`.
class KelbrinGameObjectPoolContain : public framework::GameObjectPoolContain {
 public:
  using Copies = std::vector<Ref<SceneObject>>;

  /// Empty while there is none.
  static Ref<KelbrinGameObjectPoolContain> GetInstance();

  /// An active copy, last among the original's siblings.
  Ref<SceneObject> CreatePoolObject(SceneObject& objPre, Vec3 vPos);
  /// The copies that still exist; nothing for an original that has had none.
  std::optional<Copies> GetList(SceneObject& objPre);
  /// Hides them all.
  void ClearList(SceneObject& objPre);

  std::string DefaultDLC = "KelbrinSlot";

  static void Describe(Type<KelbrinGameObjectPoolContain>& type);

 private:
  void OnCreate() override;
  Ref<Object> FindOriginal(int type, const std::string& key) override;
  Copies* CopiesOf(SceneObject& original);

  std::vector<std::pair<Ref<SceneObject>, Copies>> m_dicPool;
};

}  // namespace platform::slot
