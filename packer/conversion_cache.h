// Keeps what converters made, so that only changed sources are converted again.
#pragma once

#include "packer/converter.h"

namespace packer {

class ConversionCache {
 public:
  /// With an empty folder nothing is kept. Results made under another `stamp` are not used.
  ConversionCache(Path folder, std::string stamp) : m_folder(std::move(folder)), m_stamp(std::move(stamp)) {}

  struct Result {
    std::vector<PackedAsset> assets;
    bool converted = false;  ///< False when it came from the cache.
  };
  /// Several threads may call it, each for another file.
  Result Run(const Converter& converter, Conversion conversion) const;

 private:
  std::optional<std::vector<PackedAsset>> Load(const Conversion& conversion) const;
  void Store(const Conversion& conversion) const;
  Path FileFor(const Conversion& conversion) const;

  Path m_folder;
  std::string m_stamp;
};

}  // namespace packer
