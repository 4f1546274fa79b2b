// What cameras see in the world, and the components that group, mask and light it.
#pragma once

#include "engine/render/draw_call.h"
#include "engine/scene/scene.h"

namespace engine {

/// A camera draws the opaque materials first, the nearest first. The rest follow by sorting order, then by their
/// material's queue, then from the farthest object to the nearest.
class Drawable : public Component {
 public:
  static void Describe(Type<Drawable>& type);

  /// The material of a slot, which others may share; null when there is none.
  std::shared_ptr<Material> SharedMaterial(int slot = 0) const;
  void SetMaterial(std::shared_ptr<Material> material, int slot = 0);
  /// The slot's material, after replacing it with a copy for this drawable alone, once.
  std::shared_ptr<Material> OwnMaterial(int slot = 0);
  /// Values that come before those of the slot's material, for this drawable alone.
  ShaderValues& Overrides(int slot = 0) { return m_overrides[slot]; }

  /// How many draw calls it makes, each with the material of the same slot.
  virtual int PartCount() const { return 1; }
  /// Without indices when there is nothing to draw. Good until the drawable changes or is asked again.
  DrawCall CallFor(int part, const View& view);

  std::vector<std::shared_ptr<Material>> materials;
  int sortingOrder = 0;
  Color color = kWhite;  ///< Multiplies the material's.

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Fills in the geometry. The call comes with the object's matrix.
  virtual void Fill(int part, const View& view, DrawCall& call) = 0;

 private:
  std::map<int, ShaderValues> m_overrides;
  std::map<int, std::shared_ptr<Material>> m_own;
};

/// The drawables on and beneath its object are sorted among themselves, and as one among everything else.
class SortGroup : public Component {
 public:
  static void Describe(Type<SortGroup>& type);

  int sortingOrder = 0;
};

/// Shines along its object's +z. Of several, the one that was enabled last counts.
class Light : public Component {
 public:
  static void Describe(Type<Light>& type);

  Color color = kWhite;
  float intensity = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
