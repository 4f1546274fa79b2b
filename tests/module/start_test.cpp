// Both start scenes, with the module's own content and a host that the test plays.

#include "engine/core/types/json.h"
#include "engine/host/host.h"
#include "engine/io/folders.h"
#include "engine/render/screen.h"
#include "engine/render/world/camera.h"
#include "framework/config/agent_profiles.h"
#include "framework/config/server_profiles.h"
#include "framework/start/app_focus_handler.h"
#include "framework/start/game_tables.h"
#include "framework/start/start_services.h"
#include "framework/start/sync_resource_scene.h"
#include "module/module.h"
#include "module/slot_game_table.h"
#include "tests/packing/content_test.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Plays the host: it gives a version, answers the request for the start record, and takes the
// record with which the module finishes. A test calls Open first, then reads the outcome from the
// message box, from `returned` or from the global data.
class StartTest : public support::ContentTest {
 protected:
  /// The host answers with the record, or never.
  void Open(const char* scene, std::optional<std::string> record) {
    // Some tests open a scene several times in a loop, so each time starts with a new engine and
    // with nothing returned.
    RestartEngine();
    module::Wire();
    returned = {};
    Host::Provide(kApp, "GetSelfAppVersion", [](Arguments) { return Value("1.2.3"); });
    // The second argument is JSON text. `returned` stays nil until the module finishes, which lets
    // a test tell that it has not.
    Host::Provide(kApp, "FinishActivity",
                  [this](Arguments arguments) { return returned = ParseJson(FromValue<std::string>(arguments[1])); });
    // The answer goes out during the call itself, to the object and the method that the module
    // names. The record is copied into the handler, which can be called after Open has returned.
    Host::Provide(kApp, "SetCallBack", [record](Arguments arguments) {
      const auto object = FromValue<std::string>(arguments[0]);
      if (record && !object.empty()) Host::Send(object, FromValue<std::string>(arguments[1]), *record);
      return Value();
    });
    Scenes::LoadNow(*Assets::BuiltIn<Template>(scene));
  }

  /// Empty while the error box is hidden.
  static std::string BoxText() {
    // Needs the SyncResourceScene to be open, since only that start has this box.
    const auto start = Scenes::FindFirst<SyncResourceScene>();
    return start->pMsgbox->GetObject().IsActive() ? start->pMsgLab->GetText() : "";
  }

  static constexpr char kApp[] = "com.base.AndroidApi";
  Value returned;
};

TEST_F(StartTest, EachFailureShowsItsBoxAndTheButtonReturnsToTheLogin) {
  // The failures stand in the order in which a start can meet them: no answer, then an empty text,
  // then JSON that is cut off, then a record without a server address. The last two records are
  // complete, but name an unknown game and a folder that does not exist.
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "The loading time is too long"},
      {"", "Unable to obtain startup parameters"},
      {R"({"iUserID": 5, "szUserToken": "s3cret", )", "Unable to obtain startup parameters"},
      {R"({"iUserID": 5, "iGameID": 1009, "szUserToken": "s3cret"})", "Unable to obtain startup parameters"},
      {R"({"iUserID": 5, "iGameID": 4242, "iServerIP": 1, "szUseSection": "test", "szUserToken": "s3cret"})",
       "Parse base_config failed!"},
      {R"({"iUserID": 5, "iGameID": 1009, "iServerIP": 1, "szResourceUrl": "file:///nowhere"})",
       "Check content catalog failed!"},
  };
  for (const auto& [record, message] : cases) {
    Open("SyncResourceScene", record);
    ASSERT_TRUE(AwaitOutside([] { return !BoxText().empty(); }, kFrameSeconds));
    EXPECT_EQ(BoxText(), message);
    // Showing the box returns nothing to the host yet. That waits for the click.
    EXPECT_TRUE(returned.IsNil());
    Click(Scenes::Find("Canvas/msgbox/ok"));
    EXPECT_EQ(returned["iBackScene"], Value(1));
  }
  // The token is part of several of the records above, and must not show up in the log, not even
  // when the record cannot be parsed.
  for (const LogLevel level : {LogLevel::Info, LogLevel::Error}) {
    EXPECT_THAT(TakeLogged(level), testing::Each(testing::Not(HasSubstr("s3cret"))));
  }
}

TEST_F(StartTest, ALateRecordIsStoredBehindTheBoxUnlessItIsOverdue) {
  // The two delays lie on either side of the limit. After 890 more seconds the record is still
  // stored, and after 900 it is dropped, so the user stays 0. In both cases the box stays up.
  for (const auto& [delay, user] : {std::pair{890, 5}, {900, 0}}) {
    Open("SyncResourceScene", std::nullopt);
    // Long enough for the box to show. The rest of the wait then passes in a single long frame.
    RunFor(5.3);
    RunFrame(delay);
    Host::Send("SyncResourceScene", "CallBackOrbelMessage", R"({"iUserID": 5, "iGameID": 37, "iServerIP": 1})");
    RunFrame();
    EXPECT_EQ(BoxText(), "The loading time is too long");
    EXPECT_EQ(GlobeData::GetInstance().GetOrbelUserLoginData().iUserID, user);
  }
}

TEST_F(StartTest, TheRecordIsAdoptedAndTheGamesContentIsLookedUp) {
  // The address 16777343 is 0x0100007f, which the log below shows as 127.0.0.1.
  Open("SyncResourceScene", R"({"iUserID": 5, "iGameID": 37, "iServerIP": 16777343, "iServerPort": 9, "iAgentID": 7,
                                "szUseSection": "test", "szHttpUrl": "http://login", "iOrientationType": 1})");
  bool consoleShown = false;
  // Put in place of the real console service, so the test learns how the start wants the console
  // used.
  StartServices::Get().setConsole = [&](SceneObject&, ConsoleUse use) { consoleShown = use == ConsoleUse::OnScreen; };
  Screen::SetSize(2500, 1000);
  const GlobeData& data = GlobeData::GetInstance();
  ASSERT_TRUE(RunUntil([&] { return !data.m_resourceConfig.lisCatalogLabels.empty(); }));

  EXPECT_THAT(data.m_resourceConfig.lisCatalogLabels, testing::Contains("snooker"));
  EXPECT_EQ(data.m_resourceConfig.strLoadingScene, "BLD_Scene_Snooker");
  EXPECT_EQ(data.m_pEnterServerInfo.iServerPort, 9);
  EXPECT_EQ(AgentProfiles::GetAgentID(), 7);
  EXPECT_EQ(ServerProfiles::GetHttpURL(), "http://login");
  EXPECT_EQ(Screen::CurrentOrientation(), Orientation::LandscapeRight);
  Screen::Turn(Orientation::Portrait);
  EXPECT_EQ(Screen::CurrentOrientation(), Orientation::LandscapeRight) << "it turns between the landscape sides only";
  EXPECT_NEAR(Scenes::Find("Canvas/bg")->LocalScale().x, 1.154, 0.001);
  EXPECT_TRUE(consoleShown);
  EXPECT_THAT(TakeLogged(LogLevel::Info), testing::Contains(HasSubstr("iServerIP=127.0.0.1\niServerPort=9\n")));
}

TEST_F(StartTest, AnExceptionEndsEitherStart) {
  // Guarded reports the exception together with the name it was given, and the text shows them on
  // two lines.
  const auto fault = [] { Guarded("the test", [] { throw Error("out of chalk"); }); };
  Open("SyncResourceScene", std::nullopt);
  fault();
  EXPECT_EQ(BoxText(), "out of chalk\nthe test");

  // This start has no box to show. It returns to the host at once, with an error code of its own.
  Open("AppDelegate", std::nullopt);
  fault();
  EXPECT_THAT(FromValue<std::string>(returned["szBackEventValue"]), testing::EndsWith("[Err A4]"));
  EXPECT_EQ(returned["errorMessage"], Value("[0]out of chalk\nthe test"));
  // One for each of the two starts.
  EXPECT_EQ(TakeLogged(LogLevel::Exception).size(), 2u);
}

TEST_F(StartTest, TheBuiltInStartEndsAsTheHostAndTheTablesDecide) {
  // Silence ends in a timeout, and a game that is in no table ends with a code of its own. A slot
  // game is found, so nothing is returned and the value is nil.
  const std::pair<std::optional<std::string>, Value> cases[] = {
      {std::nullopt, "Unknown Error\n[Err A1]"},
      {R"({"iUserID": 5, "iGameID": 4242})", "No game scene to load\n[Err A3]"},
      {R"({"iUserID": 5, "iGameID": 1111})", nullptr},  // A slot game: found, and so no exit.
  };
  for (const auto& [record, message] : cases) {
    Open("AppDelegate", record);
    // Just past the five seconds after which a silent host counts as an error.
    RunFor(5.1);
    EXPECT_EQ(returned["szBackEventValue"], message);
  }
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains("glimmer_lot"));
}

TEST_F(StartTest, TheBuiltInStartFillsTheRecordAndAttachesTheController) {
  Open("AppDelegate", R"({"iGameID": 1009, "szUserToken": "the host's", "iAgentID": -1})");
  // The host's record has no user, so the user, token and servers are taken from here, even though
  // the host did send a token. Its agent of -1 gives way to the 9 set below.
  ServerProfiles::GetDebugInfo() = {77, "debug", 1, 2, 3, 4};
  AgentProfiles::GetAgentInfo().m_iAgentID = 9;
  const auto table = Assets::BuiltIn<TextAsset>("GameConfig");
  // Changed in memory between Open and the first frame, so that the start reads this table and not
  // the packed one. The class named here is also the key under which the labels are looked up.
  table->text = R"(<configs><game id="1009" alone_scene="false"><bs_SceneClassName value="Camera"/></game></configs>)";
  const auto start = Scenes::FindFirst<StartComponent>();
  SetField(*start, "labels", ParseJson(R"({"Camera": ["a", "b"]})"));
  RunFrames(2);

  const GlobeData& data = GlobeData::GetInstance();
  EXPECT_EQ(data.m_pOrbelUserLoginData.iUserID, 77);
  EXPECT_EQ(data.m_pOrbelUserLoginData.szUserToken, "debug");
  EXPECT_EQ(data.m_pEnterServerInfo.iServerPort2, 4);
  EXPECT_EQ(AgentProfiles::GetAgentID(), 9);
  EXPECT_THAT(data.m_resourceConfig.lisCatalogLabels, ElementsAre("a", "b"));
  // The class that the table names was added to the start object as a component.
  EXPECT_TRUE(start->Get<Camera>());
  EXPECT_FALSE(Scenes::Find("Canvas"));
}

TEST_F(StartTest, FocusChangesReachTheEventBus) {
  Open("AppDelegate", std::nullopt);
  std::vector<bool> heard;
  EventAggregator::Get().Subscrible<bool>(EventKeys::KeySwitchGround, Owner::Nobody(),
                                          [&](bool focused) { heard.push_back(focused); });
  Engine::SetFocus(false);
  Engine::SetFocus(true);
  // Each change is sent on once and in order, and carries the new state.
  EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(StartTest, TheSlotTableIsNeverTakenAsCompiledCode) {
  // These four bytes open every compiled Lua chunk. The loader has to refuse the text by them and
  // not run it.
  const auto compiled = [](const std::string&) { return std::optional<std::string>("\x1bLua"); };
  EXPECT_THAT([&] { module::FindSlotGameScene(1111, "", compiled); },
              testing::ThrowsMessage<Error>(HasSubstr("attempt to load a binary chunk")));
}

TEST_F(StartTest, TheDataFolderLoaderReadsThePackagedFolderAndNotThePersistentOne) {
  // Puts the packaged folder inside the data folder, where the test can write. The two are still
  // different roots, so a script stored in one is not found through the other.
  Folders::SetPackaged(Folders::Data() / "app");
  const Path config = "Game_Logic/Slots/ResourceAsset/Lua/Config";
  WriteTextFile(Folders::Packaged() / config / "LuaSingle/SlotGameConfig.lua.txt", "return 1");
  WriteTextFile(Folders::Data() / config / "LuaSingle/Stored.lua.txt", "return 2");
  // The name comes without its ending, and the loader adds ".lua.txt".
  EXPECT_EQ(module::LoadScriptFromDataFolder("LuaSingle/SlotGameConfig"), "return 1");
  EXPECT_FALSE(module::LoadScriptFromDataFolder("LuaSingle/Stored"));
  EXPECT_FALSE(module::LoadScriptFromDataFolder("LuaSingle/Absent"));
}

TEST(GameTables, TheFirstEntryWinsAndWhatIsMalformedBeforeItThrows) {
  // Labels are split at each comma and not trimmed, so "a, b," gives "a", " b" and an empty third
  // one.
  const std::string entry = R"(<g id="7"><catalog_labels value="a, b,"/><game_scene value="S"/></g>)";
  // The second entry with id 7 and the one without an id come after the match, so neither of them
  // matters.
  EXPECT_THAT(ReadBaseConfig("<configs>" + entry + "<g id='7'/><g/></configs>", 7)->lisCatalogLabels,
              ElementsAre("a", " b", ""));
  // Here the malformed id stands before the match, so the reader meets it first and throws.
  EXPECT_THROW(ReadBaseConfig("<configs><g id='x'/>" + entry + "</configs>", 7), FormatError);

  // Left open on purpose, so that each case below can finish it in its own way.
  const std::string alone = R"(<configs><game id="7" alone_scene="true"><as_SceneName value="S"/>)";
  EXPECT_EQ(ReadGameConfig(alone + "<as_zip_file value=''/><as_is_hold value='false'/></game></configs>", 7)->sceneName,
            "S");
  // In turn: elements left unclosed, an entry that lacks its last two values, a wrong root, and a
  // flag that is neither true nor false.
  for (const std::string& xml : {alone, alone + "</game></configs>", std::string("<games/>"),
                                 std::string("<configs><game id='7' alone_scene='maybe'/></configs>")}) {
    EXPECT_THROW(ReadGameConfig(xml, 7), FormatError) << xml;
  }
}

}  // namespace
}  // namespace framework
