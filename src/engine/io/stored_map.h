// Texts by key, kept in one file in which each line is a percent-encoded key, "=" and a percent-encoded value.
#pragma once

#include <map>

#include "engine/io/files.h"

namespace engine {

class StoredMap {
 public:
  /// A missing file is an empty map.
  StoredMap(Path file, FileAccess access);
  StoredMap(const StoredMap&) = delete;
  ~StoredMap() { Save(); }

  std::optional<std::string> Find(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  void Remove(std::string_view key);
  void Clear();
  /// Writes only after a change. A failure is logged, and the next call tries again.
  bool Save();

 private:
  Path m_file;
  FileAccess m_access;
  std::map<std::string, std::string, std::less<>> m_values;
  bool m_changed = false;
};

}  // namespace engine
