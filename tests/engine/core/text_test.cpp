/*
 * Checks the text helpers: formatting by pattern, dates, number parsing, splitting and UTF-8
 * handling. Parsers that may meet bad text return an empty result, while a bad pattern, a required
 * number or a date out of range throws FormatError.
 */
#include <gmock/gmock.h>

#include "engine/core/text/format.h"
#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "engine/core/text/unicode.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Format, FillsGapsInEveryStyle) {
  // Zeros are added after the sign, so -5 becomes -05. Halves go away from zero by their decimal
  // digits: 2.675 gives 2.68 although the double lies just below it. A value that rounds to zero
  // loses its minus, as -0.004 does. Width counts characters, so é, two bytes long, gets three
  // spaces to fill four.
  const std::pair<std::string, const char*> cases[] = {
      {Format("{1}-{0}-{1}", "a", 7), "7-a-7"},
      {Format("{{{0}}} {1}", true, false), "{True} False"},
      {Format("{0:D2}:{1:D2}:{2:D0}:{3:00}", 5, -5, 0, 123), "05:-05:0:123"},
      {Format("{0} {1:N0}", INT64_MIN, UINT64_MAX), "-9223372036854775808 18,446,744,073,709,551,615"},
      {Format("{0:x3} {1:X}", 12, -1), "00c FFFFFFFF"},
      {Format("{0} {1} {2} {3}", 0.1f + 0.2f, 2.0, 1e20, -0.0), "0.3 2 1E+20 0"},
      {Format("{0:0.00} {1:0.0} {2:0.00kb}", 2.675, 0.25f, 1536 / 1024.0), "2.68 0.3 1.50kb"},
      {Format("{0:N2} {1:N1} {2:N2} {3:N2}", 999.995, -1234567, -0.004, 0.005), "1,000.00 -1,234,567.0 0.00 0.01"},
      {Format("{0:#,0.##} {1:0.##} {2:F0} {3:0.00}", 1234.5, 3.0, 0.5, 1e-9), "1,234.5 3 1 0.00"},
      {Format("[{0,4}][{0,-4}]", "é"), "[   é][é   ]"},
      {Format("{0:N2}", NAN), "NaN"},
      {Format("{0:M.d HH:mm}", DateTime::FromUnixSeconds(1709622489)), "3.5 07:08"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesABadPattern) {
  // The one argument is 1.5, so index 1 does not exist and D2, a style for whole numbers, does not
  // fit.
  for (const char* pattern : {"{1}", "{", "}", "{}", "{-1}", "{0,x}", "{0,99999999}", "{0:D2}"}) {
    EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
  }
}

TEST(DateTime, GoesBetweenTextPartsAndUnixTime) {
  const DateTime leapDay = DateTime::FromParts({2024, 2, 29, 23, 59, 58, 250});
  EXPECT_EQ(leapDay.UnixMilliseconds(), 1709251198250);
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  // hh is the twelve-hour clock, so 23 becomes 11, and ff cuts 250 ms to its first two digits.
  EXPECT_EQ(leapDay.ToText("yyMMdd hh.ff"), "240229 11.25");
  EXPECT_EQ(leapDay.AddSeconds(2).ToText("yyyy-MM-dd HH:mm:ss"), "2024-03-01 00:00:00");
  EXPECT_EQ(DateTime::Parse("2024/2/29 23:59:58.25", "yyyy/M/d HH:mm:ss.ff"), leapDay);
  // A leap day in a common year, a month of one digit where MM wants two, a trailing space, a sign
  // and an empty text.
  for (const char* text : {"2023-02-29", "2024-2-29", "2024-02-29 ", "2024-+2-29", ""}) {
    EXPECT_FALSE(DateTime::Parse(text, "yyyy-MM-dd")) << text;
  }
  EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), FormatError);
  EXPECT_THROW(leapDay.AddSeconds(-1e300), FormatError);
}

TEST(Parse, TakesWholeNumbersOnlyWhenAllOfTheTextFits) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseFloat("-1.5e2"), -150.f);
  EXPECT_EQ(ParseBool(" TRUE"), true);
  for (const char* text : {"", "+", "+-1", "1 2", "1.0", "0x1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", "1,5", "nan", "inf", "1e99", "1f"}) EXPECT_FALSE(ParseFloat(text)) << text;
  EXPECT_THROW(RequireNumber<uint8_t>("256"), FormatError);
}

TEST(Strings, SplitAndReplace) {
  EXPECT_THAT(Split(",a,,b", ","), ElementsAre("", "a", "", "b"));
  EXPECT_THAT(SplitAtAny(",a;,b", ",;", EmptyPieces::Drop), ElementsAre("a", "b"));
  // A carriage return with its line feed is one break, and a break at the end adds no empty line.
  EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
  // The result is not searched again: the first two letters become one, the third is copied.
  EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Trim(" \t "), "");
}

TEST(Unicode, CountsUnitsAndReplacesWhatIsMalformed) {
  EXPECT_EQ(ToUnits("aé球🎱"), u"aé球🎱");
  // Units are those of UTF-16: one for each of the first three characters and two for the last.
  EXPECT_EQ(UnitCount("aé球🎱"), 5u);
  EXPECT_EQ(UnitSubstring("aé球🎱", 2), "球🎱");
  // Cutting between the two halves of a surrogate pair leaves a half that has no UTF-8 form.
  EXPECT_EQ(UnitSubstring("🎱", 0, 1), "\uFFFD");
  // A stray continuation byte, a sequence cut short, an overlong form, a surrogate and a value
  // above U+10FFFF. Several bytes still give one replacement mark, and the z after them survives.
  for (const char* bad : {"\x80", "\xE7\x90", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(ValidUtf8(std::string(bad) + "z"), "\uFFFDz");
  }
}

}  // namespace
}  // namespace engine
