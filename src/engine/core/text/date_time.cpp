#include "engine/core/text/date_time.h"

#include <chrono>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/text/parse.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecond = Clock::kTicksPerSecond;
constexpr int64_t kMillisecond = kSecond / 1000;
constexpr int64_t kDay = 86'400 * kSecond;
constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kEpoch = kDaysBefore1970 * kDay;
constexpr int64_t kEnd = 3'652'059 * kDay;  // The year 10000.

/// base + count x unit, held just outside the calendar when it would overflow.
DateTime Offset(int64_t base, int64_t count, int64_t unit) {
  const int64_t most = kEnd / unit + 1;
  return DateTime(base + Clamp(count, -most, most) * unit);
}

std::optional<DateTime> Assemble(const DateParts& p) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  if (!within(p.year, 1, 9999) || !within(p.month, 1, 12) || !within(p.day, 1, 31) || !within(p.hour, 0, 23) ||
      !within(p.minute, 0, 59) || !within(p.second, 0, 59) || !within(p.millisecond, 0, 999)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(p.year) / p.month / p.day;
  if (!date.ok()) return std::nullopt;
  return DateTime(kEpoch + chrono::sys_days(date).time_since_epoch().count() * kDay +
                  (p.hour * 3600 + p.minute * 60 + p.second) * kSecond + p.millisecond * kMillisecond);
}

int* FieldOf(DateParts& parts, char letter) {
  switch (letter) {
    case 'y':
      return &parts.year;
    case 'M':
      return &parts.month;
    case 'd':
      return &parts.day;
    case 'H':
    case 'h':
      return &parts.hour;
    case 'm':
      return &parts.minute;
    case 's':
      return &parts.second;
    case 'f':
      return &parts.millisecond;
    default:
      return nullptr;
  }
}

/// Takes the leading run of one character off the pattern.
std::string_view TakeRun(std::string_view& pattern) {
  const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
  pattern.remove_prefix(run.size());
  return run;
}

}  // namespace

DateTime::DateTime(int64_t ticks) : m_ticks(ticks) {
  if (ticks < 0 || ticks >= kEnd) throw FormatError("A date lies outside the years 1 to 9999");
}

DateTime DateTime::FromParts(const DateParts& p) {
  if (const auto date = Assemble(p)) return *date;
  throw FormatError("There is no date {}-{}-{} {}:{}:{}", p.year, p.month, p.day, p.hour, p.minute, p.second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) { return Offset(kEpoch, seconds, kSecond); }
DateTime DateTime::UtcNow() { return DateTime(Clock::UtcTicks()); }
DateTime DateTime::LocalNow() { return UtcNow().ToLocal(); }

int64_t DateTime::UnixSeconds() const { return m_ticks / kSecond - kEpoch / kSecond; }
int64_t DateTime::UnixMilliseconds() const { return m_ticks / kMillisecond - kEpoch / kMillisecond; }
int DateTime::DayOfWeek() const { return static_cast<int>((m_ticks / kDay + 1) % 7); }
DateTime DateTime::Date() const { return DateTime(m_ticks - m_ticks % kDay); }

DateParts DateTime::Parts() const {
  const chrono::year_month_day date{chrono::sys_days(chrono::days(m_ticks / kDay - kDaysBefore1970))};
  const int seconds = static_cast<int>(m_ticks % kDay / kSecond);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = seconds / 3600,
          .minute = seconds / 60 % 60,
          .second = seconds % 60,
          .millisecond = static_cast<int>(m_ticks % kSecond / kMillisecond)};
}

DateTime DateTime::AddSeconds(double seconds) const {
  return Offset(m_ticks, ToInt<int64_t>(std::round(seconds * 1000)), kMillisecond);
}
double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(m_ticks - earlier.m_ticks) / kSecond;
}
DateTime DateTime::ToLocal() const { return AddSeconds(Clock::LocalOffsetSeconds()); }
DateTime DateTime::ToUtc() const { return AddSeconds(-Clock::LocalOffsetSeconds()); }

std::string DateTime::ToText(std::string_view pattern) const {
  DateParts parts = Parts();
  std::string text;
  while (!pattern.empty()) {
    const std::string_view run = TakeRun(pattern);
    const int* field = FieldOf(parts, run[0]);
    if (!field) {
      text += run;
    } else if (run[0] == 'f') {
      text += fmt::format("{:07}", m_ticks % kSecond).substr(0, run.size());
    } else {
      const int value = run[0] == 'h' ? (*field + 11) % 12 + 1 : run == "yy" ? *field % 100 : *field;
      text += fmt::format("{:0{}}", value, run.size());
    }
  }
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
  DateParts parts;
  while (!pattern.empty()) {
    const std::string_view run = TakeRun(pattern);
    int* field = FieldOf(parts, run[0]);
    if (!field) {
      if (!text.starts_with(run)) return std::nullopt;
      text.remove_prefix(run.size());
      continue;
    }
    std::string_view digits = text.substr(0, run.size() == 1 && run != "f" ? 2 : run.size());
    digits = digits.substr(0, digits.find_first_not_of("0123456789"));
    const auto value = ParseInt(run[0] == 'f' ? (std::string(digits) + "00").substr(0, 3) : digits);
    if (digits.size() < run.size() || !value) return std::nullopt;
    *field = run == "yy" ? 2000 + *value : *value;
    text.remove_prefix(digits.size());
  }
  return text.empty() ? Assemble(parts) : std::nullopt;
}

}  // namespace engine
