#include "content/utilities/extensions.h"

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"

namespace content {

std::string Extensions::SafeTimeStamp(DateTime date) {
  const DateParts at = date.Parts();
  return fmt::format("{}-{}-{}-{}h{}m{}s", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

std::string Extensions::SerializeDateTime(DateTime time) { return time.ToText("y-M-d-H-m-s"); }

DateTime Extensions::DeserializeDateTime(std::string_view time) {
  const std::vector<std::string> parts = Split(time, "-");
  if (parts.size() != 6) return {};
  try {
    const auto part = [&](int index) { return RequireNumber<int32_t>(parts[index]); };
    return DateTime::FromParts({part(0), part(1), part(2), part(3), part(4), part(5)});
  } catch (const FormatError&) {
    return {};
  }
}

void Extensions::Describe(Type<Extensions>& type) {
  type.Static("GetRandomIntString", &GetRandomIntString)
      .Static("DeserializeDateTime", &DeserializeDateTime)
      .Static("IsNull", &IsNull, {nullptr})
      .Static("IsDestroyed", &IsDestroyed, {nullptr});
}

}  // namespace content
