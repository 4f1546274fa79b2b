/*
 * Checks small helpers for time, text, codecs, files and timers, many of them through Lua, as
 * scripts reach them. One table of expressions is evaluated and compared as text, and the errors
 * logged on the way are checked after it. Other tests call the C++ directly or move the clock on
 * by set amounts. Globals that a script sets stay for later scripts of the same test.
 */
#include "content/utilities/delay_co.h"
#include "content/utilities/extensions.h"
#include "content/utilities/file_utils.h"
#include "content/utilities/time_util.h"
#include "content/utilities/timer_util.h"
#include "lua/classes/class_lua_global.h"
#include "tests/packing/content_test.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Utilities : public support::ContentTest {
 protected:
  static Value Run(const std::string& script) { return lua::ClassLuaGlobal::Get()->ExecuteString(script); }
  // The inner parentheses cut the expression to one value and turn no value into nil, which
  // tostring would otherwise refuse.
  static std::string Evaluate(const std::string& expression) {
    return FromValue<std::string>(Run("return tostring((" + expression + "))"));
  }
};

TEST_F(Utilities, ScriptsGetTheKnownAnswers) {
  // The second 2 is a duplicate, so the set starts as 1234. The key has 16 characters, as AES-128
  // needs.
  Run(R"(function without(condition)
           local set = IntSortedSet()
           for _, n in ipairs{4, 2, 3, 1, 2} do set:Add(n) end
           set:RemoveWhere(condition, 3)
           return table.concat(set:GetSet())
         end
         key = "0123456789abcdef")");
  // NotExceed removes 3 and above, leaving 12; NotLessThen removes 3 and below, leaving 4. In the
  // hex case g counts as 0, so g1 becomes 01, and the buffer's fourth byte keeps its dot, 2e.
  // 1700006400 is 19676 whole days of 86400 seconds, and so the first second of a new day.
  const std::pair<const char*, const char*> cases[] = {
      {"TimeUtil.TimeFormatForSeconds(3725)", "01:02:05"},
      {"TimeUtil.TimeFormatForSeconds(360000)", "100:00:00"},
      {"TimeUtil.TimeFormatForSeconds(-5, '-')", "00-00-00"},
      {"TimeUtil.Seconds2MMSS(3725)", "62:05"},
      {"TimeUtil.Seconds2Day(86399) .. TimeUtil.Seconds2Day(86400) .. TimeUtil.Seconds2Day(86401)", "012"},
      {"TimeUtil.Seconds2Hour(90000)", "1"},
      {"TimeUtil.GetPastDays(0, 172799) .. TimeUtil.GetPastDays(-1, 172799) .. TimeUtil.GetPastDays(172799, 0)", "100"},
      {"TimeUtil.GetPastSpan(10, 3735).Minutes", "2"},
      {"TimeUtil.GetUtcSecondsForDay()", "80000"},
      {"TimeUtil.FormatUtcSecondTimestamp(86461)", "1970/01/02 - 00:01:01"},
      {"TimeUtil.IsUnixSecondsLocalToday(1700006399) and not TimeUtil.IsUnixSecondsLocalToday(1700006400)", "true"},
      {"Extensions.IsNull(nil) and not Extensions.IsNull(0)", "true"},
      {"StringUtil.GetByteCount('اب')", "4"},
      {"Codec.ToHex(select(2, StringUtil.HexStringToBytes('0aFfg1', '....')))", "0aff012e"},
      {"pcall(StringUtil.HexStringToBytes, 'abc', '..') or pcall(StringUtil.HexStringToBytes, '0a0b', '.')", "false"},
      {"without('Exceed') .. ' ' .. without('NotExceed')", "123 12"},
      {"without('LessThen') .. ' ' .. without('NotLessThen') .. ' ' .. without(7)", "34 4 1234"},
      {"IntSortedSet().Max", "0"},
      {"EncryptUntil.AesEncryptor_Base64('hello', key)", "Z0x+8454yr2c7JwSWCOmOQ=="},
      {"EncryptUntil.AesDecryptor_Base64(EncryptUntil.AesEncryptor_Base64('grüß', key), key)", "grüß"},
      {"EncryptUntil.AesEncryptor_Base64('hello', 'ten bytes!')", "nil"},
      {"EncryptUntil.AesDecryptor_Base64('*', key)", "nil"},
      {"EncryptUntil.SHA1Encrypt('abc')", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
      {"EncryptUntil.SHA256Encrypt('')", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"AppSettings.GetCurCDN()", "nil"},
      {"table.concat(AppSettings.GetChannelList(), ' ') .. EAppChannel.HM", "Google Official Apple HM6"},
      {"EmptyResCache():Get('a')", "false"},
  };
  for (const auto& [expression, expected] : cases) EXPECT_EQ(Evaluate(expression), expected) << expression;
  // The second error comes from without(7), which removes nothing. A case that logs any further
  // error fails here.
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("negative timp stamp!", HasSubstr("未知的类型:7")));
}

TEST_F(Utilities, DateStampsReadBackAndBadOnesGiveTheEarliestDate) {
  const DateTime date = DateTime::FromParts({2024, 3, 5, 7, 8, 9});
  EXPECT_EQ(Extensions::SafeTimeStamp(date), "2024-3-5-7h8m9s");
  EXPECT_EQ(Extensions::SerializeDateTime(date), "2024-3-5-7-8-9");
  EXPECT_EQ(Extensions::DeserializeDateTime("2024-3-5-7-8- 9"), date);
  for (const char* bad : {"", "2024-3-5", "2024-13-1-0-0-0", "2024-x-1-0-0-0"}) {
    EXPECT_EQ(Extensions::DeserializeDateTime(bad), DateTime()) << bad;
  }
}

TEST_F(Utilities, UnixSecondsRoundHalvesToEven) {
  // The steps add up: 0.5 gives 0, 0.75 gives 1 and 1.5 gives 2.
  for (const auto& [step, expected] : {std::pair{0.5, 0}, {0.25, 1}, {0.75, 2}}) {
    Clock::Advance(step);
    EXPECT_EQ(TimeUtil::UnixSecondsOfUtcNow() - kStartUtc, expected);
  }
}

TEST_F(Utilities, AFunctionDrivesOneTimer) {
  const auto timers = SceneObject::Create("Timers")->Add<TimerUtil>();
  // A function has one timer, so the Interval takes the place of the Timeout on the same note. Its
  // first call comes after the delay and one interval, 1 + 2 = 3, then at 5 and 7; Clear stops the
  // one due at 9. Marks are rounded to whole seconds, as a frame may fall beside the exact time.
  Run(R"(calls = ""
         function note(mark) calls = calls .. mark .. math.floor(Clock.now + 0.5) end
         TimerUtil.Instance:Timeout(1, note, {"replaced"})
         id = TimerUtil.Instance:Interval(1, 2, note, {"i"})
         TimerUtil.Instance:Timeout(4, function() note("t") end))");
  RunFor(7.5);
  Run("TimerUtil.Instance:Clear(id)");
  RunFor(4);
  EXPECT_EQ(Evaluate("calls"), "i3t4i5i7");
  timers->GetObject().SetActive(false);
  EXPECT_EQ(Evaluate("TimerUtil.Instance:Timeout(1, note)"), "-1");
}

TEST_F(Utilities, ADelayHidesTheChildrenEachTimeItIsEnabled) {
  const auto object = Build(R"({"RectTransform": {}, "DelayCo": {}, "children": [{"name": "A"}, {"name": "B"}]})");
  ASSERT_EQ(object->ChildCount(), 1);
  EXPECT_EQ(object->At("Root/B")->SiblingIndex(), 1);
  // The children show between 0.9 and 1.1 seconds after enabling. Switching the object off and on
  // starts the second pass.
  for (int time = 0; time < 2; ++time) {
    RunFor(0.9);
    EXPECT_FALSE(object->At("Root/A")->IsActive());
    RunFor(0.2);
    EXPECT_TRUE(object->At("Root/A")->IsActive());
    object->SetActive(false);
    object->SetActive(true);
  }
}

TEST_F(Utilities, FilesAreCopiedEvenWhereTheSourcePathComesTwice) {
  const support::TempFolder folder;
  const std::string source = folder / "from", target = folder / "to";
  // Only the leading source may be exchanged for the target. Replacing both would write to target
  // + target + "/file" and leave "old" in place.
  WriteTextFile(source + source + "/file", "new");
  WriteTextFile(target + source + "/file", "old");
  FileUtils::CopyFilesRecursively(source, target);
  EXPECT_EQ(ReadTextFile(target + source + "/file"), "new");

  // True means failure here: a folder that is not empty is refused, while a missing file in an
  // existing folder is no failure. Once the folder itself is gone, both of the last calls fail.
  EXPECT_TRUE(FileUtils::Delete(target, false)) << "it is not empty";
  EXPECT_FALSE(FileUtils::DeleteInDir(target));
  EXPECT_FALSE(FileUtils::DeleteFile(target + "/missing"));
  EXPECT_FALSE(FileUtils::Delete(target, false));
  EXPECT_TRUE(FileUtils::DeleteFile(target + "/missing"));
  EXPECT_TRUE(FileUtils::DeleteInDir(target));
}

}  // namespace
}  // namespace content
