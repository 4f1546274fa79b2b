/*
 * Components that change an object to match the quality tier. Each holds one value for each tier,
 * and when the factory passes a tier it picks that tier's value and applies it to its target. The
 * lookups share OfTier, so a number outside the tiers leaves the target as it is. The Describe
 * functions publish the arrays as separate named fields, which is how a template fills them.
 */
#include "framework/settings/quality_receivers.h"

namespace framework {
namespace {

/// None for a number that is no tier.
template <class T>
std::optional<T> OfTier(const PerTier<T>& values, QualityLevel tier) {
  // A negative tier turns into a huge index, so this one comparison rejects both ends: -1 and 6
  // each give none.
  const auto index = static_cast<size_t>(tier);
  return index < values.size() ? std::optional(values[index]) : std::nullopt;
}

template <class Receiver, class T>
void DescribeTiers(Type<Receiver>& type, const std::string& suffix, PerTier<T> Receiver::* values) {
  // The order must match QualityLevel, because the position of a name is also the index it reads
  // and writes.
  constexpr PerTier<const char*> kNames{"veryLow", "low", "medium", "high", "veryHigh", "ultra"};
  for (size_t tier = 0; tier < kNames.size(); ++tier) {
    type.Field(
        kNames[tier] + suffix, [=](Receiver& self) { return (self.*values)[tier]; },
        [=](Receiver& self, T value) { (self.*values)[tier] = std::move(value); });
  }
}

}  // namespace

void QualityActive::SetQualityActive(QualityLevel eQualityLevel) {
  const std::optional<bool> shown = OfTier(active, eQualityLevel);
  if (mGameObject && shown) mGameObject->SetActive(*shown);
}

void QualityActive::Describe(Type<QualityActive>& type) {
  type.Base<Component>().Field("mGameObject", &QualityActive::mGameObject);
  DescribeTiers(type, "Active", &QualityActive::active);
}

void QualityMaterial::SetQualityMaterial(QualityLevel eQualityLevel) {
  // An unknown tier and a tier without a material both end up as null here, so one test covers
  // them.
  const auto chosen = OfTier(material, eQualityLevel).value_or(nullptr);
  if (mRenderer && chosen) mRenderer->SetMaterial(chosen);
}

void QualityMaterial::Describe(Type<QualityMaterial>& type) {
  type.Base<Component>().Field("mRenderer", &QualityMaterial::mRenderer);
  DescribeTiers(type, "Material", &QualityMaterial::material);
}

void QualityMaterials::SetQualityMaterial(QualityLevel eQualityLevel) {
  const auto chosen = OfTier(materials, eQualityLevel);
  if (!mRenderer || !chosen) return;
  // Copies as many as both sides have: two materials for a drawable with three slots replace slots
  // 0 and 1.
  std::copy_n(chosen->begin(), std::min(chosen->size(), mRenderer->materials.size()), mRenderer->materials.begin());
}

void QualityMaterials::Describe(Type<QualityMaterials>& type) {
  type.Base<Component>().Field("mRenderer", &QualityMaterials::mRenderer);
  DescribeTiers(type, "Materials", &QualityMaterials::materials);
}

void QualityShader::SetQualityShader(QualityLevel eQualityLevel) {
  const auto chosen = OfTier(shader, eQualityLevel).value_or(nullptr);
  if (const auto own = meshRenderer && chosen ? meshRenderer->OwnMaterial() : nullptr) own->shader = chosen;
}

void QualityShader::Describe(Type<QualityShader>& type) {
  type.Base<Component>().Field("meshRenderer", &QualityShader::meshRenderer);
  DescribeTiers(type, "Shader", &QualityShader::shader);
}

}  // namespace framework
