/*
 * Fills in the developer's login form and checks where it leads: to a table and back, to
 * remembered fields, or to a named problem. The tests work on the parts of the form's panel, and
 * FailedLogin gathers the exceptions logged by a press of the button. Whether the user really sits
 * at a table is asked of the servers, not of the client. Quitting and starting again within a test
 * shows what the form stores.
 */
#include "engine/io/deployment.h"
#include "engine/io/preferences.h"
#include "framework/host/app_back_cocos_manager.h"
#include "lobby/developer/id_token_login_scene.h"
#include "lobby/developer/net_utils.h"
#include "lobby/settings.h"
#include "standins/server/game/rooms.h"
#include "tests/lobby/lobby_fixture.h"

namespace lobby {
namespace {

class DeveloperLogin : public ServedTest {
 protected:
  void Start() {
    Launch("IDTokenLogin");
    RunFrames(2);
  }

  // Looks the canvas up anew on every call, so it works after the scene has been left and loaded
  // again.
  static Ref<SceneObject> Part(std::string_view name) { return Scenes::Find("Canvas")->At("Panel")->At(name); }
  static TextInput& Field(std::string_view name) { return *Part(name)->Get<TextInput>(); }
  static void ChooseMode(int index) { Part("GamePicker")->Get<DropDown>()->SetValue(index); }
  // Takes the exceptions out of the log, so the next call gives just its own.
  std::vector<std::string> FailedLogin() {
    Click(Part("Button"));
    return TakeLogged(LogLevel::Exception);
  }
  bool IsSeated() {
    return m_servers.loop.Call([this] {
      return m_servers.Shared<standins::Rooms>()
          .PlaceOf(*m_servers.Shared<standins::Accounts>().Find(kUser))
          .has_value();
    });
  }
};

TEST(NetUtils, ReadsAnAddressLowestByteFirst) {
  EXPECT_EQ(NetUtils::LiteralIp2Int("10.0.0.1"), 0x0100000A);
  // 300 keeps its low eight bits, 300 - 256 = 44 = 0x2C. The last part lands in the highest byte,
  // so 255 makes the result negative and the expected value needs the cast.
  EXPECT_EQ(NetUtils::LiteralIp2Int("300.0.0.255"), static_cast<int32_t>(0xFF00002C));
  // Too few parts, too many, no digits, and empty parts.
  for (const char* bad : {"1.2.3", "1.2.3.4.5", "a.b.c.d", "..."})
    EXPECT_THROW(NetUtils::LiteralIp2Int(bad), FormatError) << bad;
}

TEST_F(DeveloperLogin, ReachesATableAndComesBack) {
  Preferences::SetInt("guide_ok", 1);  // No tutorial.
  Start();
  // The first round goes straight to the game's scene, the second through the start scene.
  for (const bool throughStartScene : {false, true}) {
    Field("InputUserId").SetText(std::to_string(kUser));
    Field("InputUserToken").SetText(Account().token);
    Field("InputServerPort").SetText(std::to_string(m_servers.game.Port()));
    Part("Toggle")->Get<Toggle>()->SetOn(throughStartScene);
    Click(Part("Button"));
    ASSERT_TRUE(AwaitScene(throughStartScene ? "SyncResourceScene" : "BLD_Scene_8Ball"));
    ASSERT_TRUE(Await([this] { return IsSeated(); }));

    AppBackCocosManager::QuitGame_ToLogin();
    ASSERT_TRUE(AwaitScene("IDTokenLogin"));
    // The seat must be free before the next round, or its wait for a seat would be met by the old
    // one. The renewed token below also means that the token typed in this round no longer fits.
    ASSERT_TRUE(Await([this] { return !IsSeated(); }));
    ChangeAccount([](auto& account) { account.token = "renewed"; });
  }
  EXPECT_FALSE(m_phone->ReturnRecord());
}

TEST_F(DeveloperLogin, RemembersAllButTheServerAndKeepsTheTokenApart) {
  Start();
  EXPECT_FALSE(Part("InputRoomCode")->IsActive());
  TypeInto(Part("InputUserId"), "42");
  TypeInto(Part("InputUserToken"), "very-secret");
  ChooseMode(1);
  TypeInto(Part("InputRoomCode"), "777");
  // Differs from the deployment's port, so the check after the restart would notice if it had been
  // remembered.
  Field("InputServerPort").SetText("5");
  Quit();

  Start();
  EXPECT_EQ(Field("InputUserId").GetText(), "42");
  EXPECT_EQ(Field("InputUserToken").GetText(), "very-secret");
  EXPECT_EQ(Field("InputRoomCode").GetText(), "777");
  EXPECT_EQ(Field("InputServerPort").GetText(), std::to_string(m_servers.game.Port()));  // The deployment's.
  // The token may appear in one file alone, the one for credentials, and not among the other
  // remembered fields.
  EXPECT_THAT(FilesHolding("very-secret"), ElementsAre(HasSubstr("credentials")));
}

// The servers' deployment file names their game server, which takes the place of the test servers of every mode.
TEST_F(DeveloperLogin, OffersTheDeploymentsGameServerForEveryMode) {
  Start();
  for (const int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    ChooseMode(mode);
    EXPECT_EQ(Field("InputServerIp").GetText(), m_servers.options.address);
    EXPECT_EQ(Field("InputServerPort").GetText(), std::to_string(m_servers.game.Port()));
  }
  // The setting is read when a mode is chosen, so a change made while the form is open counts from
  // the next choice.
  Deployment::Set(kDeveloperPortSetting, "41234");
  ChooseMode(0);
  EXPECT_EQ(Field("InputServerPort").GetText(), "41234");
}

TEST_F(DeveloperLogin, NamesWhatIsWrongAndStays) {
  Start();
  // The fields are checked in the order user, token, address. Each step mends one problem to reach
  // the next, and exactly one exception may come from each press.
  EXPECT_THAT(FailedLogin(), ElementsAre(HasSubstr("USER ID required")));
  EXPECT_THAT(Part("Problem")->Get<Text>()->GetText(), HasSubstr("USER ID required"));
  Field("InputUserId").SetText("42");
  EXPECT_THAT(FailedLogin(), ElementsAre(HasSubstr("USER TOKEN required")));
  Field("InputUserToken").SetText("token");
  Field("InputServerIp").SetText("1.2.3");
  EXPECT_THAT(FailedLogin(), ElementsAre(HasSubstr("not a valid ipV4 ip: [1.2.3]")));

  // Choosing a mode fills in the server's address again, which replaces the malformed one, so the
  // next failure is about the game's number.
  ChooseMode(2);
  Preferences::SetInt("test_login_game", 3);
  EXPECT_THAT(FailedLogin(), ElementsAre(HasSubstr("out of range")));

  // The configuration lacks this game; what an earlier game has left must not be started in its place.
  Globe().GetOrbelUserLoginData().iGameID = 75;
  Globe().m_resourceConfig = {{"snooker"}, "BLD_Scene_Snooker"};
  IDTokenLoginScene::LoadGameSceneDirect();
  // Leaves time for a scene to load wrongly before the login form is found still active.
  RunFor(0.5);
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains("Parse base_config failed!"));
  EXPECT_EQ(Scenes::ActiveName(), "IDTokenLogin");
}

using DeveloperScreen = Drawn<DeveloperLogin>;

TEST_P(DeveloperScreen, IsDrawn) {
  Start();
  ChooseMode(1);
  TypeInto(Part("InputUserId"), "100001");
  // The token is left empty, so the picture includes the message about the problem.
  FailedLogin();
  EXPECT_THAT(Shoot("developer_login", Part("Button"), {0.15f, 0.5f}), support::Shows("#35b53c", 45));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DeveloperScreen, ScreenSizes());

}  // namespace
}  // namespace lobby
