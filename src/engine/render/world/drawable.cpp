/*
 * Tracks the enabled drawables and lights in their Enabled lists, and prepares what a drawable
 * needs to be drawn. CallFor starts a call with the matrix, tint, material and overrides of one
 * part, and the subclass's Fill then adds the geometry. Part numbers and material slots are the
 * same index.
 */
#include "engine/render/world/drawable.h"

#include "engine/render/world/enabled.h"

namespace engine {
namespace {

constexpr int kMostSlots = 64;

}  // namespace

void Drawable::OnEnable() { Enabled<Drawable>::Add(this); }
void Drawable::OnDisable() { Enabled<Drawable>::Remove(this); }

std::shared_ptr<Material> Drawable::SharedMaterial(int slot) const {
  return slot >= 0 && slot < std::ssize(materials) ? materials[slot] : nullptr;
}

void Drawable::SetMaterial(std::shared_ptr<Material> material, int slot) {
  if (slot < 0 || slot >= kMostSlots) throw Error("there is no material slot {}", slot);
  // Slot 2 on an empty list makes it three long, with null in slots 0 and 1.
  if (slot >= std::ssize(materials)) materials.resize(slot + 1);
  materials[slot] = std::move(material);
}

std::shared_ptr<Material> Drawable::OwnMaterial(int slot) {
  const std::shared_ptr<Material> shared = SharedMaterial(slot);
  // Once a slot has its own copy, later calls return that. If SetMaterial has put another material
  // there since, the two differ and a new copy is made.
  if (shared && shared == m_own[slot]) return shared;
  const std::shared_ptr<Material> own = shared ? shared->Copy() : std::make_shared<Material>();
  SetMaterial(own, slot);
  return m_own[slot] = own;
}

DrawCall Drawable::CallFor(int part, const View& view) {
  DrawCall call{.model = GetObject().WorldMatrix(), .material = SharedMaterial(part).get(), .tint = color};
  // Uses find because operator[] would leave an empty entry behind, and a sprite with overrides is
  // not batched.
  if (const auto found = m_overrides.find(part); found != m_overrides.end()) call.overrides = &found->second;
  // Fill may rely on a part within PartCount; for any other number the call stays without
  // geometry.
  if (part >= 0 && part < PartCount()) Fill(part, view, call);
  return call;
}

void Light::OnEnable() { Enabled<Light>::Add(this); }
void Light::OnDisable() { Enabled<Light>::Remove(this); }

void Drawable::Describe(Type<Drawable>& type) {
  type.Base<Component>()
      .Field("materials", &Drawable::materials)
      .Field("sortingOrder", &Drawable::sortingOrder)
      .Field("color", &Drawable::color)
      .Property(
          "material", [](Drawable& self) { return self.SharedMaterial(); },
          [](Drawable& self, std::shared_ptr<Material> material) { self.SetMaterial(std::move(material)); })
      .Method("OwnMaterial", &Drawable::OwnMaterial, {0});
}

void SortGroup::Describe(Type<SortGroup>& type) {
  type.Base<Component>().Field("sortingOrder", &SortGroup::sortingOrder);
}

void Light::Describe(Type<Light>& type) {
  type.Base<Component>().Field("color", &Light::color).Field("intensity", &Light::intensity);
}

}  // namespace engine
