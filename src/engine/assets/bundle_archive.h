// A bundle's bytes: a zip file with one entry for each asset, under the asset's name.
#pragma once

#include <map>
#include <string>

#include "engine/core/bytes.h"

struct zip;

namespace engine {

/// Throws FormatError for anything that is wrong with the bytes.
class BundleArchive {
 public:
  /// Equal entries give equal bytes.
  static Bytes Write(const std::map<std::string, ByteView>& entries);

  explicit BundleArchive(Bytes bytes);
  BundleArchive(const BundleArchive&) = delete;
  ~BundleArchive();

  Bytes Read(const std::string& name);

 private:
  Bytes m_bytes;
  zip* m_zip = nullptr;
};

}  // namespace engine
