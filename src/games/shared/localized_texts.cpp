/*
 * Fixes the section at construction: prefix "lang_" and language type 1 give "lang_1". A later
 * change of language needs a new object.
 */
#include "games/shared/localized_texts.h"

#include "engine/core/text/strings.h"
#include "framework/models/gd_util.h"

namespace games::shared {

LocalizedTexts::LocalizedTexts(const std::shared_ptr<TextAsset>& text, std::string_view prefix)
    : m_section(fmt::format("{}{}", prefix, GdUtil::GlobalParams().m_iLanguageType)) {
  if (text) m_reader.LoadStr(text->text);
}

std::string WithLineBreaks(std::string_view text) { return Replace(text, "!@", "\n"); }

}  // namespace games::shared
