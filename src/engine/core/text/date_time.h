// A date and a time of day on the Gregorian calendar. It does not know its own time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateParts {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;

  bool operator==(const DateParts&) const = default;
};

/// Lies in the years 1 to 9999; whatever would leave them throws FormatError.
class DateTime {
 public:
  static constexpr std::string_view kDefaultPattern = "MM/dd/yyyy HH:mm:ss";

  DateTime() = default;
  /// 100 ns each, since the year 1.
  explicit DateTime(int64_t ticks);
  static DateTime FromParts(const DateParts& parts);
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime UtcNow();
  static DateTime LocalNow();
  /// The reverse of ToText. Empty unless the whole text fits the pattern and names a real date.
  static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

  int64_t Ticks() const { return m_ticks; }
  int64_t UnixSeconds() const;
  int64_t UnixMilliseconds() const;
  DateParts Parts() const;
  /// 0 is Sunday.
  int DayOfWeek() const;
  /// The midnight that began this day.
  DateTime Date() const;

  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;
  /// Takes this as UTC.
  DateTime ToLocal() const;
  /// Takes this as local time.
  DateTime ToUtc() const;

  /// Runs of y, M, d, H, h (1 to 12), m, s and f (fractions of a second) are fields, padded with zeros to the length of
  /// the run; "yy" is the year in its century. Everything else stays.
  std::string ToText(std::string_view pattern = kDefaultPattern) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t m_ticks = 0;
};

}  // namespace engine
