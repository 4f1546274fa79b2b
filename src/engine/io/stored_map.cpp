#include "engine/io/stored_map.h"

#include "engine/core/codec/encoding.h"
#include "engine/core/log.h"
#include "engine/core/text/strings.h"

namespace engine {

StoredMap::StoredMap(Path file, FileAccess access) : m_file(std::move(file)), m_access(access) {
  for (const std::string& line : SplitLines(AsText(TryReadFile(m_file).value_or(Bytes())))) {
    const auto [key, value] = SplitOnce(line, "=");
    if (Contains(line, "=")) m_values[PercentDecode(key)] = PercentDecode(value);
  }
}

std::optional<std::string> StoredMap::Find(std::string_view key) const {
  const auto found = m_values.find(key);
  return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

void StoredMap::Set(std::string_view key, std::string_view value) {
  m_changed |= Find(key) != value;
  m_values[std::string(key)] = value;
}

void StoredMap::Remove(std::string_view key) { m_changed |= m_values.erase(std::string(key)) > 0; }

void StoredMap::Clear() {
  m_changed |= !m_values.empty();
  m_values.clear();
}

bool StoredMap::Save() {
  if (!m_changed) return true;
  std::string text;
  for (const auto& [key, value] : m_values) text += PercentEncode(key) + "=" + PercentEncode(value) + "\n";
  try {
    WriteTextFile(m_file, text, m_access);
    m_changed = false;
  } catch (const FileError& error) {
    Log::Error(error.what());
  }
  return !m_changed;
}

}  // namespace engine
