// Unix time, and its texts.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/text/date_time.h"
#include "games/prelude.h"

namespace games::shared {

struct TimeUtils {
  static constexpr int64_t SECONDS_PER_HOUR = 3600;
  static constexpr int64_t SECONDS_PER_MINUTE = 60;

  static int64_t CurrentTimestamp() { return Clock::UtcSeconds(); }
  /// At least two characters: "05".
  static std::string ToTimeString(int64_t timeValue) { return fmt::format("{:02}", timeValue); }
  /// In the device's time zone, by a pattern of DateTime::ToText.
  static std::string Format(int64_t timestamp, std::string_view format) {
    return DateTime::FromUnixSeconds(timestamp).ToLocal().ToText(format);
  }
};

}  // namespace games::shared
