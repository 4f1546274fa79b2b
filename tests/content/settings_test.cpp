/*
 * Checks how setting texts and tables are parsed and written back, and how the app's choices are
 * validated, kept and used. Parsing takes plain strings, so those tests need no packages; the
 * address tests feed values through Deployment and AppSettings. Bad input is either skipped, with
 * or without a logged error, or thrown as FormatError, and the tests fix which of these applies.
 */
#include "content/settings/channel_switch.h"
#include "engine/io/deployment.h"
#include "tests/packing/content_test.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Settings = support::ContentTest;

TEST_F(Settings, KeyValueTextsTakeOnlyLinesWithOneTab) {
  // Lines end at any of the three line breaks here. "b" has two tabs, "plain" has none and the
  // empty line is skipped, all without an error. Keys and values are trimmed at the ends, while
  // the space inside "x y" stays.
  const KeyValues entries = ConfigUtil::ParseKVPair("a\t1\r\nb\t2\t3\rplain\n\n c\t  x y \n");
  EXPECT_THAT(entries, ElementsAre(Pair("a", "1"), Pair("c", "x y")));
  EXPECT_EQ(ConfigUtil::KVPairToString(entries), "a\t1\nc\tx y\n");
  // Trimming makes "a " the same key as "a", and a repeated key throws.
  EXPECT_THROW(ConfigUtil::ParseKVPair("a\t1\na \t2"), FormatError);
  EXPECT_EQ(ConfigUtil::KVPairToString(ConfigUtil::ParseKVPair("b\t2\na\t1\n")), "b\t2\na\t1\n")
      << "in the text's order";
}

TEST_F(Settings, TablesSkipBadRowsAndKeepTheirOrder) {
  // The row "2" has too few cells and the row " \ty" has a blank id; each logs its own error,
  // while the empty line is passed over silently. Rows 9 and 1 remain. Cells are not trimmed,
  // unlike key-value texts, so " z" keeps its space.
  ConfigTable table = ConfigUtil::ParseTable("id\tname\n9\tx\n\n2\n \ty\n1\t z\n");
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("解析行出现错误:2", "添加Row失败"));
  EXPECT_EQ(table.Find("1").GetColumnValue("name"), " z");
  EXPECT_EQ(table.Find("2").GetColumnValue("name"), "");
  // Find returns a reference even on a miss, so comparing with null is no use; a miss is
  // recognised by its empty id.
  IConfigRow& miss = table.Find("2");
  miss.SetColumnValue("name", "written to a miss");
  EXPECT_EQ(&table.Find(""), &miss);
  EXPECT_EQ(&ConfigUtil::ParseTable("id\n7").Find("8"), &miss) << "every miss of every table gives the one empty row";
  EXPECT_EQ(miss.GetId(), "");
  EXPECT_EQ(miss.ToString(), "") << "a miss never takes a column";

  ConfigRow row = table.CreateRow();
  row.SetColumnValue("id", "5");
  table.AddRow(row);
  table.RemoveRow("1");
  // Row 1 has been removed, and row 5 ends in a tab because its name was never set.
  EXPECT_EQ(table.ToString(), "id\tname\n9\tx\n5\t\n");
  EXPECT_THROW(ConfigUtil::ParseTable("id\n1\n1"), FormatError);

  // A column without a name is left out, but its value is still the row's id.
  ConfigTable unnamed = ConfigUtil::ParseTable("\tname\n\tx\n7\ty\n");
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("添加Row失败"));
  EXPECT_EQ(unnamed.ToString(), "\tname\ny\n");
  EXPECT_EQ(unnamed.Find("7").GetColumnValue("name"), "y");
}

TEST_F(Settings, ContentAddressesComeFromTheDeployment) {
  Deployment::Set("cdn", "https://host/a/b/c/\\/");
  EXPECT_EQ(AppSettings::GetCurCDN(), "https://host/a/b/c");
  EXPECT_EQ(AppSettings::GetSplicedCDN(), "https://host/a/");
  AppSettings::SetCurCDN("https://other/a/b/");
  // An empty address is ignored, so the one set just before stays in force.
  AppSettings::SetCurCDN("");
  EXPECT_EQ(AppSettings::GetSplicedCDN(), "https://other/a/");
  AppSettings::SetCurCDN("a/b");
  EXPECT_EQ(AppSettings::GetSplicedCDN(), "");
}

TEST_F(Settings, BadChoicesAreRefusedAndGoodOnesSurviveARestart) {
  EXPECT_EQ(AppSettings::GetLanguage(), "EN");
  EXPECT_EQ(AppSettings::GetCurNation(), "EG");
  // Codes are case-sensitive: "ZH" is taken, and "zh" is refused without disturbing it.
  for (const char* language : {"ZH", "zh"}) AppSettings::SetLanguage(language);
  for (const char* nation : {"IQ", "XX"}) AppSettings::SetCurNation(nation);
  for (const char* channel : {"HM", "Other"}) AppSettings::SetChannel(channel);
  EXPECT_THAT(TakeLogged(LogLevel::Error),
              ElementsAre("错误的语言代码:zh", "错误的国家代码:XX", "错误的渠道代码:Other"));
  EXPECT_TRUE(AppSettings::IsGoogle()) << "only an editor changes the channel";

  RestartEngine();
  EXPECT_EQ(AppSettings::GetLanguage(), "ZH");
  EXPECT_EQ(AppSettings::GetCurNation(), "IQ");
  EXPECT_EQ(AppSettings::GetIntAppVersion(), 1);
}

TEST_F(Settings, AChannelSwitchShowsItsObjectOnlyWhenListedAndOn) {
  // With isOn left out the switch counts as on, as the first case shows. The current channel is
  // Google, and a switch without any channels hides its object.
  const std::pair<const char*, bool> cases[] = {{R"({"channel": ["HM", "Google"]})", true},
                                                {R"({"channel": ["Google"], "isOn": false})", false},
                                                {R"({"channel": ["HM"], "isOn": false})", false},
                                                {"{}", false}};
  for (const auto& [fields, shown] : cases) {
    EXPECT_EQ(Build(fmt::format(R"({{"ChannelSwitch": {}}})", fields))->IsActive(), shown) << fields;
  }
}

}  // namespace
}  // namespace content
