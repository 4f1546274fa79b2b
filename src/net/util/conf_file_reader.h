// Configuration texts: [sections] of key = value lines, and comments that start with "#" in the first column.
#pragma once

#include <map>
#include <string>

#include "net/prelude.h"

namespace net {

/// Names are case-sensitive. Keys before any section belong to the section "". Of a repeated key the first value holds.
class ConfFileReader {
 public:
  /// Both replace what was loaded; a malformed line is logged and skipped.
  void LoadStr(std::string_view text);
  void Load(ByteView bytes);

  std::string GetString(const std::string& section, const std::string& key, const std::string& fallback = {}) const;
  int32_t GetInt(const std::string& section, const std::string& key, int32_t fallback = 0) const;

 private:
  std::map<std::pair<std::string, std::string>, std::string> m_mapLines;  ///< By section and key.
};

}  // namespace net
