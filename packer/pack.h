// Turns an assets folder into a packaged folder: bundles and signed catalogs.
#pragma once

#include "packer/converter.h"

namespace packer {

struct PackOptions {
  Path assets;
  /// Files that an earlier run left in its "Bundles" and "BuiltIn" folders are removed.
  Path output;
  Bytes signingKey;
  Path cache;              ///< Where conversions are kept; empty for nowhere.
  std::string cacheStamp;  ///< Stands for the converters' code.
  std::vector<Converter> converters = Converters();
};

struct PackSummary {
  int sources = 0, converted = 0, assets = 0, bundles = 0;
};

/// Templates are checked against the types that are registered. Throws an Error with a line for each problem, naming
/// file and place, and then leaves the output as it was.
PackSummary Pack(const PackOptions& options);

/// A file of 64 hexadecimal digits. When there is none, a new key is made and written there.
Bytes ReadOrMakeSigningKey(const Path& file);

}  // namespace packer
