// Date stamps, random query values and null tests.
#pragma once

#include <unordered_set>

#include "content/prelude.h"
#include "engine/core/text/date_time.h"

namespace content {

struct Extensions {
  static std::string ToShortTimeStamp(DateTime date) { return date.ToText("yyMMddHHmm"); }
  /// "2024-3-5-7h8m9s", fit for a file's name.
  static std::string SafeTimeStamp(DateTime date);
  /// "2024-3-5-7-8-9"
  static std::string SerializeDateTime(DateTime time);
  /// The earliest date for any text that is not one.
  static DateTime DeserializeDateTime(std::string_view time);

  static std::string GetRandomIntString() { return std::to_string(Random::Int(0, 999'999'999)); }
  static std::string CombineUrl(std::string_view url, std::string_view url1) { return fmt::format("{}/{}", url, url1); }

  /// A destroyed object is not null.
  static bool IsNull(const Value& obj) { return obj.IsNil(); }
  static bool IsDestroyed(const Value&) { return false; }

  template <std::ranges::range List>
  static auto ToHashSet(const List& list) {
    return std::unordered_set(std::begin(list), std::end(list));
  }

  static void Describe(Type<Extensions>& type);
};

}  // namespace content
