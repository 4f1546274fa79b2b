/*
 * Reads the UTC clock as whole Unix seconds or milliseconds, measures the span between two times
 * and formats durations and dates. The two clock readers share one rounding helper. GetPastDays
 * builds on GetPastSpan, and TimeFormatForSeconds on Seconds2MMSS, so a change to the inner one
 * reaches both.
 */
#include "content/utilities/time_util.h"

namespace content {
namespace {

// Rounds in integers by comparing twice the remainder with the unit. For a unit of 1000, 2500
// ticks are a tie and stay at the even 2, 2501 give 3 and 3500 give 4.
int64_t UnixTimeIn(int64_t ticksPerUnit) {
  const int64_t ticks = Clock::UtcTicks() - TimeUtil::GetUnixStartTime().Ticks();
  const int64_t whole = ticks / ticksPerUnit, twiceTheRest = ticks % ticksPerUnit * 2;
  return whole + (twiceTheRest > ticksPerUnit || (twiceTheRest == ticksPerUnit && whole % 2 != 0));
}

}  // namespace

void TimeSpan::Describe(Type<TimeSpan>& type) {
  // Days are whole, and each smaller part is what the next larger one leaves over: 93784 seconds
  // are 1 day, 2 hours, 3 minutes and 4 seconds.
  type.Property("TotalSeconds", &TimeSpan::TotalSeconds)
      .Property("Days", [](TimeSpan& self) { return self.TotalSeconds / TimeUtil::DaySeconds; })
      .Property("Hours", [](TimeSpan& self) { return self.TotalSeconds / TimeUtil::HourSeconds % 24; })
      .Property("Minutes", [](TimeSpan& self) { return self.TotalSeconds / 60 % 60; })
      .Property("Seconds", [](TimeSpan& self) { return self.TotalSeconds % 60; });
}

int64_t TimeUtil::UnixSecondsOfUtcNow() { return UnixTimeIn(Clock::kTicksPerSecond); }
int64_t TimeUtil::UnixMilliSecondsOfUtcNow() { return UnixTimeIn(Clock::kTicksPerSecond / 1000); }

TimeSpan TimeUtil::GetPastSpan(int64_t lastSeconds, int64_t curSeconds) {
  // This test comes first, so a negative start is logged only if it lies before the end: (-5, -10)
  // is silent, (-5, 10) logs, and both give an empty span.
  if (lastSeconds >= curSeconds) return {};
  if (lastSeconds >= 0) return {curSeconds - lastSeconds};
  Log::Error("negative timp stamp!");
  return {};
}

// Counts full blocks of 24 hours, not changes of date: from 23:00 to 01:00 is 0.
int64_t TimeUtil::GetPastDays(int64_t lastSeconds, int64_t curSeconds) {
  return GetPastSpan(lastSeconds, curSeconds).TotalSeconds / DaySeconds;
}

std::string TimeUtil::TimeFormatForSeconds(int seconds, std::string_view sep) {
  seconds = std::max(seconds, 0);
  // Hours are neither capped nor split into days: 360000 gives "100:00:00".
  return fmt::format("{:02}{}{}", seconds / HourSeconds, sep, Seconds2MMSS(seconds % HourSeconds, sep));
}

std::string TimeUtil::Seconds2MMSS(int seconds, std::string_view sep) {
  // Clamped here too, because this is also called directly. A negative duration reads "00:00".
  seconds = std::max(seconds, 0);
  return fmt::format("{:02}{}{:02}", seconds / 60, sep, seconds % 60);
}

std::string TimeUtil::FormatUtcSecondTimestamp(int64_t timestamp, std::string_view format) {
  return LocalDateTimeOfUnixSeconds(static_cast<double>(timestamp)).ToText(format);
}

// Function pointers carry no default arguments, so those of the header are repeated here. Change
// both together.
void TimeUtil::Describe(Type<TimeUtil>& type) {
  type.Constant("LongDateFormat", LongDateFormat)
      .Constant("ShortDateFormat", ShortDateFormat)
      .Constant("DateFormat", DateFormat)
      .Constant("LongTimeFormat", LongTimeFormat)
      .Constant("ShortTimeFormat", ShortTimeFormat)
      .Constant("HourSeconds", HourSeconds)
      .Constant("DaySeconds", DaySeconds)
      .Constant("WeekSeconds", WeekSeconds)
      .Static("IsDateTimeLocalToday", &IsDateTimeLocalToday)
      .Static("IsUnixSecondsLocalToday", &IsUnixSecondsLocalToday)
      .Static("LocalDateTimeOfUnixSeconds", &LocalDateTimeOfUnixSeconds)
      .Static("UtcDateTimeOfUnixSeconds", &UtcDateTimeOfUnixSeconds)
      .Static("UtcDateTimeOfUnixStart", &UtcDateTimeOfUnixStart)
      .Static("GetUnixStartTime", &GetUnixStartTime)
      .Static("UnixSecondsOfUtcNow", &UnixSecondsOfUtcNow)
      .Static("UnixMilliSecondsOfUtcNow", &UnixMilliSecondsOfUtcNow)
      .Static("GetPastSpan", &GetPastSpan)
      .Static("GetPastDays", &GetPastDays)
      .Static("GetUtcSecondsForDay", &GetUtcSecondsForDay)
      .Static("GetLastUtcSecondsForDay", &GetLastUtcSecondsForDay)
      .Static("Seconds2Day", &Seconds2Day)
      .Static("Seconds2Hour", &Seconds2Hour)
      .Static("TimeFormatForSeconds", &TimeFormatForSeconds, {":"})
      .Static("Seconds2MMSS", &Seconds2MMSS, {":"})
      .Static("TimeFormatForDateTime", &TimeFormatForDateTime)
      .Static("FormatUtcSecondTimestamp", &FormatUtcSecondTimestamp, {ToValue(LongDateFormat)});
}

}  // namespace content
