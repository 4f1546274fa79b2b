#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine {
namespace {

struct LayerNames {
  LayerNames() {
    names[Layers::kDefault] = "Default";
    names[Layers::kUi] = "UI";
  }

  std::array<std::string, Layers::kCount> names;
};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Service<LayerNames>().names;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::LayerToName(int layer) {
  return layer >= 0 && layer < kCount ? Service<LayerNames>().names[layer] : std::string();
}

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) throw Error("there is no layer {}", layer);
  auto& names = Service<LayerNames>().names;
  if (!name.empty()) std::ranges::replace(names, name, std::string());
  names[layer] = std::move(name);
}

}  // namespace engine
