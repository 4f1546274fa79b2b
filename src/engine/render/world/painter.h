// Draws one picture: each camera's view of the world in order, then the overlay. Internal to drawing.
#pragma once

#include "engine/render/device/device.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/shapes.h"

namespace engine {

class Painter {
 public:
  /// Gathers the lists and the light.
  explicit Painter(Device& device);

  /// The cameras that have a target.
  void PaintTextures();
  void PaintScreen();
  void Paint(const Camera& camera);

 private:
  struct Item;

  std::vector<Item> SortedItems(const Camera& camera, const View& view) const;
  void Paint(std::span<const Item> items, const View& view);
  void Paint(const Item& item, const View& view);
  void Paint(const ListPlacement& placement);
  void PaintMasked(const WorldSprite& sprite, DrawCall call);
  void Run(const Camera& camera, DrawStage stage, const View& view);
  void Draw(const DrawCall& call);

  Device& m_device;
  std::vector<ListPlacement> m_placements;
};

}  // namespace engine
