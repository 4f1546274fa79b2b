#include "engine/core/text/parse.h"

#include "engine/core/text/strings.h"

namespace engine {

std::string_view detail::NumberText(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(Trim(text), "true")) return true;
  if (EqualsIgnoringCase(Trim(text), "false")) return false;
  return std::nullopt;
}

}  // namespace engine
