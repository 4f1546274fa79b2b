// Dates from Unix times, and durations as text.
#pragma once

#include "content/prelude.h"
#include "engine/core/text/date_time.h"

namespace content {

// A duration in whole seconds. The default, zero, is also what GetPastSpan gives for a start that
// is negative or not before the end.
struct TimeSpan {
  int64_t TotalSeconds = 0;

  static void Describe(Type<TimeSpan>& type);
};

// Stateless helpers around Unix times, which count seconds from the UTC start given by
// GetUnixStartTime.
struct TimeUtil {
  static constexpr std::string_view LongDateFormat = "yyyy/MM/dd - HH:mm:ss";
  static constexpr std::string_view ShortDateFormat = "MM/dd - HH:mm";
  static constexpr std::string_view DateFormat = "yyyy/MM/dd";
  static constexpr std::string_view LongTimeFormat = "HH:mm:ss";
  static constexpr std::string_view ShortTimeFormat = "HH:mm";
  static constexpr int HourSeconds = 3600;
  // A fixed 24 hours, so sums with it ignore the longer or shorter local days around a clock
  // change.
  static constexpr int DaySeconds = 86400;
  static constexpr int WeekSeconds = 604800;

  // Compares calendar dates, so `dt` must already be local: a UTC value near midnight can fall on
  // another day.
  static bool IsDateTimeLocalToday(DateTime dt) { return dt.Date() == DateTime::LocalNow().Date(); }
  static bool IsUnixSecondsLocalToday(double num) { return IsDateTimeLocalToday(LocalDateTimeOfUnixSeconds(num)); }
  // The shift to local time comes last, because the seconds are counted from a UTC start.
  static DateTime LocalDateTimeOfUnixSeconds(double sec) { return UtcDateTimeOfUnixSeconds(sec).ToLocal(); }
  static DateTime UtcDateTimeOfUnixSeconds(double sec) { return GetUnixStartTime().AddSeconds(sec); }
  static DateTime UtcDateTimeOfUnixStart() { return GetUnixStartTime(); }
  // The one origin for the conversions above and for the clock readers, which subtract its ticks.
  static DateTime GetUnixStartTime() { return DateTime::FromUnixSeconds(0); }
  /// Both are rounded, halves to even.
  static int64_t UnixSecondsOfUtcNow();
  static int64_t UnixMilliSecondsOfUtcNow();

  /// Never negative.
  static TimeSpan GetPastSpan(int64_t lastSeconds, int64_t curSeconds);
  static int64_t GetPastDays(int64_t lastSeconds, int64_t curSeconds);
  /// Since midnight, and until the next.
  static int GetUtcSecondsForDay() { return static_cast<int>(Clock::UtcSeconds() % DaySeconds); }
  // From 1 to 86400: exactly at midnight it gives a full day, not 0.
  static int GetLastUtcSecondsForDay() { return DaySeconds - GetUtcSecondsForDay(); }
  /// 0 below one day; from there on a begun day counts.
  static int Seconds2Day(float seconds) { return seconds < DaySeconds ? 0 : ToInt(std::ceil(seconds / DaySeconds)); }
  // Only the hours left after whole days, 0 to 23 for a positive duration: 90000 gives 1, not 25.
  static int Seconds2Hour(int seconds) { return seconds % DaySeconds / HourSeconds; }

  /// "01:02:05"
  static std::string TimeFormatForSeconds(int seconds, std::string_view sep = ":");
  /// "62:05"
  static std::string Seconds2MMSS(int seconds, std::string_view sep = ":");
  // Writes `dt` as it stands, so the caller picks local or UTC time beforehand.
  static std::string TimeFormatForDateTime(DateTime dt, std::string_view format) { return dt.ToText(format); }
  /// In local time.
  static std::string FormatUtcSecondTimestamp(int64_t timestamp, std::string_view format = LongDateFormat);

  static void Describe(Type<TimeUtil>& type);
};

}  // namespace content
