// The decoded assets. Internal to the asset system.
#pragma once

#include <map>
#include <set>
#include <tuple>
#include <typeindex>

#include "engine/assets/catalog.h"
#include "engine/core/object.h"

namespace engine {

class AssetCache {
 public:
  /// The location is an asset's. Throws AssetError.
  std::shared_ptr<Object> Load(const Location& location, const std::type_info& type);
  void DropUnused();

 private:
  /// The bundle's digest is part of it, so that an update is not hidden by what was loaded before.
  using Key = std::tuple<std::string, std::string, std::type_index>;

  std::map<Key, std::shared_ptr<Object>> m_loaded;
  std::set<Key> m_decoding;
};

}  // namespace engine
