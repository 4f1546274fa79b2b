/*
 * Parses a text line by line into one map keyed by section and key, which the getters then search.
 * The current section carries over from line to line until the next header.
 */
#include "net/util/conf_file_reader.h"

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"

namespace net {

void ConfFileReader::LoadStr(std::string_view text) {
  m_mapLines.clear();
  std::string section;
  for (const std::string& untrimmed : SplitLines(text)) {
    // Tested before trimming, so an indented "# a = b" is no comment and is stored under the key
    // "# a".
    if (untrimmed.empty() || untrimmed.starts_with('#')) continue;
    const std::string_view line = Trim(untrimmed);
    // Tested before "=", so "[a=b]" opens a section. "[ net ]" gives "net", while "[]" is too
    // short and is logged as malformed.
    if (line.size() > 2 && line.starts_with('[') && line.ends_with(']')) {
      section = Trim(line.substr(1, line.size() - 2));
    } else if (Contains(line, "=")) {
      const auto [key, value] = SplitOnce(line, "=");
      m_mapLines.try_emplace({section, std::string(Trim(key))}, Trim(value));
    } else {
      Log::Info("conf in bad format: {}", line);
    }
  }
}

void ConfFileReader::Load(ByteView bytes) { LoadStr(ValidUtf8(WithoutByteOrderMark(AsText(bytes)))); }

std::string ConfFileReader::GetString(const std::string& section, const std::string& key,
                                      const std::string& fallback) const {
  const auto found = m_mapLines.find({section, key});
  return found == m_mapLines.end() ? fallback : found->second;
}

int32_t ConfFileReader::GetInt(const std::string& section, const std::string& key, int32_t fallback) const {
  return ParseInt(GetString(section, key)).value_or(fallback);
}

}  // namespace net
