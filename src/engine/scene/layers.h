// The names of the 32 layers that scene objects, cameras and masks count by.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kUi = 5;

  /// -1 for a name that no layer has.
  static int NameToLayer(std::string_view name);
  /// Empty for a layer without a name, or a number out of range.
  static std::string LayerToName(int layer);
  /// Names a layer, taking the name from any layer that had it; an empty name clears it. "Default" and "UI" are there
  /// from the start.
  static void SetName(int layer, std::string name);
  /// A name that is there from the start, as "Default" and "UI" are. Lasts for the process; call it from the folder's
  /// Register...Types.
  static void AddBuiltInName(int layer, std::string name);
};

}  // namespace engine
