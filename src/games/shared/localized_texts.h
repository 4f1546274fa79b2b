// A configuration text that has a section for each language.
#pragma once

#include "engine/assets/assets.h"
#include "games/prelude.h"
#include "net/util/conf_file_reader.h"

namespace games::shared {

class LocalizedTexts {
 public:
  /// Reads the section `prefix` + the scene's language type. A null `text` has no keys.
  LocalizedTexts(const std::shared_ptr<TextAsset>& text, std::string_view prefix);

  /// Empty when it is missing.
  std::string Get(const std::string& key) const { return m_reader.GetString(m_section, key); }

 private:
  ConfFileReader m_reader;
  std::string m_section;
};

/// Texts on one line write a line break as "!@".
std::string WithLineBreaks(std::string_view text);

}  // namespace games::shared
