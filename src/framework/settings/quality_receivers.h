// Components that make an object follow the quality tier, from their first frame on.
#pragma once

#include "engine/render/world/drawable.h"
#include "framework/settings/quality_factory.h"

namespace framework {

/// A template sets these one by one: "veryLowActive", "lowActive" and so on up to "ultraActive".
template <class T>
using PerTier = std::array<T, static_cast<size_t>(QualityLevel::Ultra) + 1>;

class QualityActive : public Component, public IQualityActiveInterface {
 public:
  Ref<SceneObject> mGameObject;
  PerTier<bool> active{true, true, true, true, true, true};

  void SetQualityActive(QualityLevel eQualityLevel) override;
  static void Describe(Type<QualityActive>& type);

 private:
  void OnFirstFrame() override { QualityFactory::RegisterQualityActive(this); }
};

/// Here and below, a tier that has nothing set changes nothing.
class QualityMaterial : public Component, public IQualityMaterialInterface {
 public:
  Ref<Drawable> mRenderer;
  PerTier<std::shared_ptr<Material>> material;

  void SetQualityMaterial(QualityLevel eQualityLevel) override;
  static void Describe(Type<QualityMaterial>& type);

 private:
  void OnFirstFrame() override { QualityFactory::RegisterQualityMaterial(this); }
};

/// One material for each slot; the slots beyond a tier's list keep theirs.
class QualityMaterials : public Component, public IQualityMaterialInterface {
 public:
  Ref<Drawable> mRenderer;
  PerTier<std::vector<std::shared_ptr<Material>>> materials;

  void SetQualityMaterial(QualityLevel eQualityLevel) override;
  static void Describe(Type<QualityMaterials>& type);

 private:
  void OnFirstFrame() override { QualityFactory::RegisterQualityMaterial(this); }
};

class QualityShader : public Component, public IQualityShaderInterface {
 public:
  Ref<Drawable> meshRenderer;
  PerTier<std::shared_ptr<Shader>> shader;

  void SetQualityShader(QualityLevel eQualityLevel) override;
  static void Describe(Type<QualityShader>& type);

 private:
  void OnFirstFrame() override { QualityFactory::RegisterQualityShader(this); }
};

}  // namespace framework
