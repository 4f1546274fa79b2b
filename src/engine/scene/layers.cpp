/*
 * Keeps layer names in two tables: one for the process with the built-in names, and a service that
 * starts as its copy and takes later changes. Both setters blank a name wherever it stands before
 * they write it, so no two layers share one.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine {
namespace {

using Names = std::array<std::string, Layers::kCount>;

Names& BuiltInNames() {
  static Names names = [] {
    Names builtIn;
    builtIn[Layers::kDefault] = "Default";
    builtIn[Layers::kUi] = "UI";
    return builtIn;
  }();
  return names;
}

struct LayerNames {
  Names names = BuiltInNames();
};

void CheckLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw Error("there is no layer {}", layer);
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so the search would otherwise return the first of them.
  if (name.empty()) return -1;
  const auto& names = Service<LayerNames>().names;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::LayerToName(int layer) {
  return layer >= 0 && layer < kCount ? Service<LayerNames>().names[layer] : std::string();
}

void Layers::SetName(int layer, std::string name) {
  CheckLayer(layer);
  auto& names = Service<LayerNames>().names;
  if (!name.empty()) std::ranges::replace(names, name, std::string());
  names[layer] = std::move(name);
}

void Layers::AddBuiltInName(int layer, std::string name) {
  CheckLayer(layer);
  if (!name.empty()) std::ranges::replace(BuiltInNames(), name, std::string());
  BuiltInNames()[layer] = name;
  // A table that exists was copied before this name came, so it is told too.
  if (FindService<LayerNames>()) SetName(layer, std::move(name));
}

}  // namespace engine
