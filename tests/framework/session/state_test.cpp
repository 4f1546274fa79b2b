/*
 * Tests the state the framework keeps for a session and the texts it is read from: login and exit
 * records, seats, server choice, profiles, game texts and stored preferences. Much of it sits
 * behind static accessors, so those tests run in the HostedTest fixture, while seats and JSON
 * records need only a plain TEST. The player and parameters that GdUtil hands out exist only after
 * InitModels. Bad input is checked through thrown errors and through the log that TakeLogged
 * gives.
 */
#include "engine/io/folders.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/app_info.h"
#include "framework/config/game_profiles.h"
#include "framework/config/globe_text.h"
#include "framework/config/server_profiles.h"
#include "framework/config/user_prefs.h"
#include "framework/host/app_back_cocos_manager.h"
#include "framework/host/cocos_message_bridge.h"
#include "framework/resources/asset_util.h"
#include "framework/state/client_context.h"
#include "net/client_context.h"
#include "tests/framework/session/table_game.h"
#include "tests/packing/fixture_content.h"

namespace framework {
namespace {

using State = HostedTest;

// The scene is loaded first because its name affects what GdUtil::Init builds: a Lobby player
// starts from the login record, a SampleGame player takes over from the one before.
void InitModels(const std::string& scene) {
  Scenes::LoadNow(*Template::Parse(scene, "{}"));
  GdUtil::Init<AG_PlayerNode, PairTable, AG_GlobalParams>();
}

// The login record holds 100. The first Lobby player starts with that and gains 5, SampleGame
// takes on 105, and the second Lobby starts from the unchanged record, back at 100.
TEST_F(State, ASceneTakesOverFromTheOneBefore) {
  InstallClientContext();
  GlobeData::GetInstance().SetOrbelUserLoginData({.iUserID = 7, .szUserToken = "t", .liMoney = 100});
  EXPECT_THROW(GdUtil::Player(), Error);
  EXPECT_EQ(net::ClientContext().ScenePlayer().iUserID, 0);
  EXPECT_EQ(net::ClientContext().DeviceUID(), "null");

  InitModels("Lobby");
  EXPECT_EQ(GdUtil::GlobalParams().iVersion, 20315);
  GdUtil::Player().iMoney += 5;
  GdUtil::GlobalParams().m_iLanguageType = 3;
  InitModels("SampleGame");
  EXPECT_EQ(GdUtil::Player().iMoney, 105);
  EXPECT_EQ(net::ClientContext().ScenePlayer().szUserToken, "t");
  EXPECT_EQ(net::ClientContext().LanguageType(), 3);
  InitModels("Lobby");
  EXPECT_EQ(GdUtil::Player().iMoney, 100) << "the sample game hands nothing on";
}

// The results follow (server - own + 1) modulo 4. With the own seat at 2, server seat 0 gives -1,
// which wraps to 3. Until the own seat is set, even seat 0 gives -1.
TEST(Seats, TheOwnOneIsAlwaysLocalSeatOne) {
  FactoryTableItem table;
  EXPECT_EQ(table.GetLocalPosByServerPos(0), -1);
  table.MyServerTablePos = 2;
  for (const auto& [server, local] : {std::pair{2, 1}, {3, 2}, {0, 3}, {1, 0}, {-1, -1}}) {
    EXPECT_EQ(table.GetLocalPosByServerPos(server), local);
  }
}

TEST(StartRecord, IsReadLenientlyAndRefusedWithoutQuotingIt) {
  // Unknown keys are passed over and absent fields keep their defaults, such as 1 for
  // iLaguageType. The money is 2^53 + 1, which a double would round to 9007199254740992, so it
  // must be read as an integer.
  const auto record = ReadJsonRecord<OrbelUserLoginDataDef>(
      R"({"iUserID": 5, "iServerIP": -16777089, "liMoney": 9007199254740993, "szNickName": null, "other": 1})");
  EXPECT_EQ(
      std::tuple(record.iUserID, record.iServerIP, record.liMoney, record.iLaguageType, record.llVipInfullNum.size()),
      std::tuple(5, -16777089, 9007199254740993, 1, 4u));
  // In turn: no text, not an object, an unclosed string, a string for a number, and a number
  // beyond int. A record carries the user token, so no message may quote it.
  for (const char* text :
       {"", "[]", R"({"szUserToken": "secret)", R"({"iUserID": "secret"})", R"({"iUserID": 1e20})"}) {
    EXPECT_THAT([&] { ReadJsonRecord<OrbelUserLoginDataDef>(text); },
                testing::ThrowsMessage<FormatError>(testing::Not(testing::HasSubstr("secret"))));
  }

  const std::string envelope = R"({"eventId": "start", "data": "{\"iUserID\": 9}"})";
  // The data field is JSON inside a JSON string and is parsed a second time. Another event name
  // gives an empty result, or an error if the last argument is true.
  EXPECT_EQ(CocosMessageBridge::GetMessageExpected<OrbelUserLoginDataDef>("start", envelope)->iUserID, 9);
  EXPECT_FALSE(CocosMessageBridge::GetMessageExpected<OrbelUserLoginDataDef>("stop", envelope));
  EXPECT_THROW(CocosMessageBridge::GetMessageExpected<OrbelUserLoginDataDef>("stop", envelope, true), Error);
}

TEST_F(State, AnExitHandsTheHostTheRecordThatAScriptHasFilled) {
  InitModels("Game");
  GdUtil::Player().iMoney = 250;
  const auto call = [](std::string_view name, ValueList arguments) {
    return Types::Find("AppBackCocosManager")->FindMethod(name)->Call(nullptr, arguments);
  };
  const Value record = call("CreateNoMoneyData", {});
  call("SyncBaseUserBackData", {record, &GdUtil::Player()});
  call("QuitGameWithData", {record, "why"});
  // Without a record the host is still told of the exit, with iBackScene 1 instead of 0.
  call("QuitGameWithData", {});
  ASSERT_EQ(m_returned.size(), 2u);
  EXPECT_EQ(m_returned[0],
            R"({"iUserID":0,"fNowExp":0.0,"liMoney":250,"liYBNum":0,"iGemValue":0,"iTotalInfullNum":0,"iActiCoin":0,)"
            R"("iRemainReliefTimes":0,"iBackScene":0,"iBackEventType":1,"szBackEventValue":"","iBlockGameID":0,)"
            R"("iBlockCenterServerID":0,"iBlockServerID":0,"errorMessage":"why"})");
  EXPECT_EQ(ReadJsonRecord<OrbelBackCocosDataDef>(m_returned[1]).iBackScene, 1);
}

TEST_F(State, ARunThatBeganAtTheDeveloperLoginReturnsThere) {
  support::FixtureContent content{{"start/bundle.json", R"({"builtIn": true})"},
                                  {"start/IDTokenLogin.scene.json", "{}"}};
  EnterScene("IDTokenLogin");
  EnterScene("Game");
  AppBackCocosManager::QuitGame_ToLogin();
  RunFrame();
  EXPECT_EQ(Scenes::ActiveName(), "IDTokenLogin");
  EXPECT_THAT(m_returned, IsEmpty());
}

// Each character is an hour, # for open. Opening at 20 for 8 hours ends at 28, so hours 0 to 3 are
// open and 4 is closed. Opening at 8 for 16 ends at exactly 24 and wraps nothing.
TEST_F(State, OpeningHoursMayRunPastMidnight) {
  const struct {
    int begin, length;
    std::string hours;
  } cases[] = {{5, 24, "########################"},
               {20, 8, "####................####"},
               {8, 16, "........################"},
               {10, 15, "#.........##############"}};
  for (const auto& each : cases) {
    const RoomItemInfo room{.pHttpServerInfo = {.iBeginTime = each.begin, .iLongTime = each.length}};
    std::string hours;
    for (int hour = 0; hour < 24; ++hour) hours += GlobeData::IsRoomTimeAvailable(room, hour * 3600) ? '#' : '.';
    EXPECT_EQ(hours, each.hours);
  }
}

// A stake fits from 100 up to 999: the lower bound counts, the upper does not. Server 2 is open
// from 22 to 23 only, so the test needs a clock standing in that hour. Server 3 has a room without
// a type and server 4 another game; no match gives iServerID 0.
TEST_F(State, ChoosesAnOpenServerForTheStakeAndPadsTheRoomList) {
  GlobeData& globe = GlobeData::GetInstance();
  globe.AddRoomTypeInfo({1009, 1, "100", "1000"});
  globe.AddServerInfo({.iGameID = 1009, .iServerID = 1, .iRoomID = 1, .iBeginTime = 8, .iLongTime = 2});
  globe.AddServerInfo({.iGameID = 1009, .iServerID = 2, .iRoomID = 1, .iBeginTime = 22, .iLongTime = 1});
  globe.AddServerInfo({.iGameID = 1009, .iServerID = 3, .iRoomID = 9, .iLongTime = 24});
  globe.AddServerInfo({.iGameID = 37, .iServerID = 4, .iRoomID = 1, .iLongTime = 24});
  for (const auto& [money, server] : {std::pair{99, 0}, {100, 2}, {999, 2}, {1000, 0}}) {
    EXPECT_EQ(globe.FindCanPlayServerInfo(1009, money).iServerID, server);
  }
  // This list keeps closed servers too, and repeats the last entry until the four places asked for
  // are filled.
  std::vector<int> servers;
  for (const RoomItemInfo& room : globe.FindAllRoomInfo(1009, 4)) servers.push_back(room.pHttpServerInfo.iServerID);
  EXPECT_THAT(servers, ElementsAre(1, 2, 2, 2));

  // The first part of an address is the lowest byte, so 0x04030201 is 1.2.3.4.
  globe.AddProxyInfo(net::HttpProxyInfoDef{0x04030201, 80});
  EXPECT_FALSE(globe.GetNotConnectProxyIP());
  globe.SetProxyState("1.2.3.4:80", 2);
  EXPECT_TRUE(globe.IfGetProxyInfo());
  EXPECT_THAT(*globe.GetNotConnectProxyIP(), ElementsAre(0x04030201));
}

TEST_F(State, TheShippedProfilesAndTextsAreComplete) {
  AgentProfiles::LoadResourceConfig();
  ServerProfiles::LoadResourceConfig();
  EXPECT_EQ(AgentProfiles::GetLobbyGameID(), 1009);
  EXPECT_EQ(ServerProfiles::GetDebugInfo().m_strDebugUserToken, "");
  InitModels("Lobby");
  for (const int language : {0, 1}) {
    GdUtil::GlobalParams().m_iLanguageType = language;
    GameProfiles::LoadResourceConfig();
    EXPECT_THAT(GameProfiles::LobbyMainShowGameIdList(), ElementsAre(1009, 37, 76));
    EXPECT_EQ(GameProfiles::GameInfoList().size(), 2u);
    // Done in the last pass, because it leaves the language at 9 and the lists empty. Taking the
    // log here keeps the expected error out of the final check.
    if (language == 1) {
      GdUtil::GlobalParams().m_iLanguageType = 9;
      GameProfiles::LoadResourceConfig();
      EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains("read Configs/Common/game_info_9"));
      EXPECT_TRUE(GameProfiles::LobbyMainShowGameIdList().empty() && GameProfiles::GameInfoList().empty())
          << "a language without a list keeps that of the one before";
    }
    for (const char* address : {"Games_Resource/Config/base_text_{}.txt", "Configs/Common/base_text_{}"}) {
      const auto texts = GlobeText::ReadDicText(fmt::format(fmt::runtime(address), language));
      for (int tip = 0; tip <= int(Tips::loadingTips); ++tip) EXPECT_TRUE(texts.contains(KeyOf(Tips(tip)))) << tip;
    }
  }
  EXPECT_THAT(TakeLogged(LogLevel::Error), IsEmpty());
}

// The use_section of agent.txt also picks the section of server.conf, so http_url is b, while
// debug_info is read besides it. A missing folder costs one logged error and no exception.
TEST_F(State, ProfileFilesGiveTheSectionInUse) {
  support::TempFolder folder;
  WriteTextFile(folder / "agent.txt", "[agent_info]\nuse_section=test\nagent_id=10000");
  WriteTextFile(folder / "server.conf",
                "[release]\nhttp_url=a\n[test]\nhttp_url=b\n[debug_info]\ndebug_server_ip=1.2.3.4");
  AgentProfiles::LoadAssetConfig(folder.Path());
  ServerProfiles::LoadAssetConfig(folder.Path());
  AgentProfiles::LoadAssetConfig(folder / "missing");
  EXPECT_EQ(TakeLogged(LogLevel::Error).size(), 1u);
  EXPECT_EQ(std::tuple(AgentProfiles::GetLobbyGameID(), AppBehaviorDefine::GetAgentShortTag(),
                       ServerProfiles::GetHttpURL(), ServerProfiles::GetDebugInfo().m_iDebugServerIP),
            std::tuple(999, "tt", "b", 0x04030201));

  WriteTextFile(Folders::Data() / "server.conf", "[debug_info]\ndebug_server_ip=nowhere");
  EXPECT_THROW(ServerProfiles::LoadAssetConfig(folder.Path()), FormatError) << "the cached copy comes first";
  for (const char* text : {"", "1.x", "99.99.99.99.99"}) EXPECT_FALSE(VersionNumber(text));
}

TEST_F(State, TextsAreReadOnceByKeyAndByLine) {
  // The value of a ends at its second equals sign, and the written backslash n becomes a line
  // break. Nothing after the blank line is taken.
  support::FixtureContent content{{"t/first.txt", "# a = 0\n a = x\\ny = z \nplain\n\nlate = 1"},
                                  {"t/second.txt", "b = 2"},
                                  {"t/twice.txt", "b = 1\nb = 2"}};
  EXPECT_THROW(GlobeText::ReadBaseText("t/twice"), FormatError);
  GlobeText::ReadBaseText("t/first");
  GlobeText::ReadBaseText("t/second");
  EXPECT_THAT(GlobeText::ReadDicText("t/first"), ElementsAre(testing::Pair("a", "x\ny")));
  EXPECT_EQ(GlobeText::GetBaseText("b", "default"), "default");
  EXPECT_EQ(AG_GameText::GetBastText(Tips::lackOfGold), "lackOfGold");

  InitModels("Game");
  // This read finds no asset, and its empty result is kept by the next call. Only the forced read
  // picks up the asset set in between.
  AG_GameText::ReadText();
  AssetUtil::SetAsset("game_text_0_1", std::make_shared<TextAsset>("", "one\r\ntwo"));
  AG_GameText::ReadText();
  EXPECT_EQ(AG_GameText::GetText(1), "");
  AG_GameText::ReadText(true);
  Notes texts;
  // Index 0 is the asset's name, and its lines start at 1. They are cut at the line feed alone, so
  // the carriage return stays. Indexes -1 and 3 lie outside and give an empty text.
  for (int index = -1; index < 4; ++index) texts.push_back(AG_GameText::GetText(index));
  EXPECT_THAT(texts, ElementsAre("", "game_text_0_1", "one\r", "two", ""));
}

TEST_F(State, UserPrefsSurviveARestartAndRefuseDamage) {
  const Path file = Folders::Data() / "UserPrefs.xml";
  // A last argument of false keeps a value in memory. SetBool then writes all that is held, while
  // the number set after it is lost in the restart, so its default of 4 comes back.
  UserPrefs::SetString("name", " <a&b> ", false);
  UserPrefs::SetFloat("volume", 0.1f, false);
  UserPrefs::SetBool("on", true);
  UserPrefs::SetInt("unsaved", 1, false);
  EXPECT_THROW(UserPrefs::SetInt("a></a", 1), FormatError);
  EXPECT_EQ(ReadTextFile(file),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UserDefaultRoot>\n\t<name> &lt;a&amp;b&gt; </name>\n"
            "\t<volume>0.1</volume>\n\t<on>True</on>\n</UserDefaultRoot>");
  RestartEngine();
  EXPECT_EQ(std::tuple(UserPrefs::GetString("name"), UserPrefs::GetFloat("volume"), UserPrefs::GetBool("on"),
                       UserPrefs::GetInt("unsaved", 4)),
            std::tuple(" <a&b> ", 0.1f, true, 4));
  EXPECT_THROW(UserPrefs::GetInt("name"), FormatError);

  for (const char* xml : {"<Other/>", "<UserDefaultRoot><a/><a/></UserDefaultRoot>", "<UserDefaultRoot>"}) {
    // The restart drops what is in memory, so the next read sees the file written here.
    RestartEngine();
    WriteTextFile(file, xml);
    EXPECT_THROW(UserPrefs::GetInt("a"), FormatError) << xml;
  }
}

}  // namespace
}  // namespace framework
