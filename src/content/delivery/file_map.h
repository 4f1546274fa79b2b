// The list of the files that ship with the app in the folder "Bundles".
#pragma once

#include <deque>
#include <unordered_set>

#include "content/prelude.h"
#include "engine/io/files.h"

namespace content {

class FileMap : public Object {
 public:
  static std::string GetFileMapName();
  /// Writes the map of `sourceDir` into that folder, in place of an earlier one.
  static void Export(const Path& sourceDir, const std::string& fileName);

  /// Fills it anew.
  virtual Task<> Init();
  bool Exist(const std::string& fileName) const { return mMap.contains(fileName); }

 protected:
  /// Empty at the end of the list.
  virtual std::optional<std::string> ReadFileName() { return std::nullopt; }

 private:
  std::unordered_set<std::string> mMap;
};

/// Reads a packaged map. One that cannot be read is logged, and lists nothing.
class StreamingAssetFileMap : public FileMap {
 public:
  explicit StreamingAssetFileMap(std::string mapName) : mMapName(std::move(mapName)) {}

  Task<> Init() override;

 private:
  std::optional<std::string> ReadFileName() override;

  std::string mMapName;
  std::deque<std::string> m_unread;
};

/// The address of a file below the packaged folder "Bundles".
std::string PackagedBundleAddress(std::string_view file);

}  // namespace content
