#include "engine/canvas/controls/text_input.h"
#include "engine/core/text/strings.h"
#include "engine/io/preferences.h"
#include "framework/config/game_profiles.h"
#include "framework/config/user_prefs.h"
#include "framework/protocol/session_records.h"
#include "lobby/sample/lobby_logic.h"
#include "lobby/sample/lobby_scene.h"
#include "lobby/sample/offline_servers.h"
#include "tests/lobby/lobby_fixture.h"

namespace lobby {
namespace {

constexpr char kConfirm[] = "100/MsgBoxPanel/Msg/Confirm";
constexpr char kGuest[] = "0/LoginPanel/Guest";

class Sample : public ServedTest {
 protected:
  /// Up to the first wait box.
  void Start() {
    Launch("SampleLogin");
    ASSERT_TRUE(Await([] { return Ui(kGuest) && !Ui("10/AccountPanel")->IsActive(); }));
  }
  void AwaitButtons() {
    // The flag is needed beside the box: before the first box opens, its text is empty as well.
    ASSERT_TRUE(Await([] { return Globe().GetServerConfig().iIfGetGameConfig == 1 && BoxText().empty(); }));
  }
  void AwaitLobby() {
    ASSERT_TRUE(Await([] { return Ui("0/LobbyPanel") && !TextOf("0/LobbyPanel/Name").empty(); }));
    RunFrames(2);
  }
  void EnterAsGuest() {
    Start();
    AwaitButtons();
    Click(Ui(kGuest));
    AwaitLobby();
  }
  // Needs the account panel open. It does not wait after the click, so a caller can look at once
  // for what the click itself did, or wait for the server's answer.
  void LogIn(const std::string& password) {
    Ui("10/AccountPanel/UserId")->Get<TextInput>()->SetText(std::to_string(kUser));
    Ui("10/AccountPanel/Password")->Get<TextInput>()->SetText(password);
    Click(Ui("10/AccountPanel/Login"));
  }

  /// Entries count from 1, after the hidden one that they are copies of.
  static Ref<SceneObject> Game(int entry) { return Ui("0/LobbyPanel/Games")->Children().at(entry)->At("Rooms"); }
  static Ref<SceneObject> Room(int entry) { return Ui("10/RoomPanel/List/Content")->Children().at(entry)->At("Play"); }
  void OpenRooms(int game) {
    Click(Game(game));
    RunFrames(2);
  }
  void AwaitGame(std::string_view caption) {
    ASSERT_TRUE(Await([caption] { return Ui("0/GamePanel") && TextOf("0/GamePanel/Panel/Server") == caption; }));
  }
};

TEST_F(Sample, SignsAGuestInAndAgainUnattended) {
  EnterAsGuest();
  EXPECT_EQ(TextOf("0/LobbyPanel/Name"), "Guest(ID:100005)");
  EXPECT_EQ(Globe().m_vcServerInfo.size(), 8u);
  // Strings the message types together in the order of sending: a line with "0x3," adds "3". The
  // expected start thus reads 3, 1, 2, 6, 7, 8, and what is sent later is left open.
  std::string requests;
  for (const std::string& line : TakeLogged(LogLevel::Info)) {
    if (line.starts_with("CHttpRequest Send")) requests += SplitOnce(SplitOnce(line, "0x").second, ",").first;
  }
  EXPECT_THAT(requests, testing::StartsWith("312678"));
  Quit();

  Start();
  AwaitLobby();
  EXPECT_EQ(TextOf("0/LobbyPanel/Name"), "Guest(ID:100005)");
}

TEST_F(Sample, MovesAGuestCodeOutOfTheClear) {
  ChangeAccount([](auto& account) { account.guestCode = "old-guest-code"; });
  Preferences::SetInt("last_login_type", 2);
  UserPrefs::SetInt("login_guest_userid", kUser);
  UserPrefs::SetString("login_guest_code", "old-guest-code");
  Start();
  AwaitLobby();
  EXPECT_EQ(GdUtil::Player().iUserID, kUser);
  // One match in the list means one file: a copy of the code left in the place it came from would
  // fail the test, as would its loss.
  EXPECT_THAT(FilesHolding("old-guest-code"), ElementsAre(HasSubstr("credentials")));
}

TEST_F(Sample, RemembersAnAccountOnceItsPasswordIsAccepted) {
  Start();
  AwaitButtons();
  Press("0/LoginPanel/Account");
  LogIn("abc");
  EXPECT_EQ(BoxText(), "");
  LogIn("wrong one");
  ASSERT_TRUE(AwaitBox("password is wrong"));
  Press(kConfirm);
  LogIn(Account().password);
  AwaitLobby();
  Quit();

  Start();
  AwaitLobby();
  EXPECT_EQ(TextOf("0/LobbyPanel/Name"), "Alex(ID:100001)");
}

TEST_F(Sample, OffersOrForcesAnUpdateByTheRoundedVersion) {
  // The pairs hold the program's own version and the level expected for it. The server names 1.05
  // and 1.02, so 105 needs nothing, 104 is offered the update with a Cancel button, and 101, below
  // 102, gets a box without one.
  const std::tuple<int, int> cases[] = {{105, 0}, {104, 1}, {101, 2}};
  for (const auto& [own, level] : cases) {
    m_servers.login.On(2, [](const standins::SignedRequest&) {
      Bytes answer = XConvert::ToByte(CheckVersionResDef{"1.05", "1.02", 1, 4, 19});
      // The text and the address follow the record with no separator; its 4 and 19 are their
      // lengths, that of "New!" and that of the address.
      Append(answer, AsBytes("New!https://example.org"));
      return answer;
    });
    Start();
    GdUtil::GlobalParams().iVersion = own;
    ASSERT_TRUE(Await([] { return Globe().GetCheckVersionUpdate().szNowVersionNum == "1.05"; }));
    EXPECT_EQ(Globe().GetCheckVersionUpdate().iUpdateLev, level);
    EXPECT_EQ(BoxText(), level > 0 ? "New!" : "");
    EXPECT_EQ(Ui("100/MsgBoxPanel/Msg/Cancel")->IsActive(), level == 1);
    if (level == 2) Press(kConfirm);
    Quit();
  }
  EXPECT_THAT(m_pages, ElementsAre("https://example.org"));
}

TEST_F(Sample, LeavesNoWaitBoxUpWhenNothingMoreWillHappen) {
  Preferences::SetInt("last_login_type", 1);
  Start();
  AwaitButtons();
  Quit();

  Preferences::SetInt("last_login_type", 0);
  AnswerWith(3, GameConfResDef{.iIfIOSReview = 1});
  AnswerWith(2, CheckVersionResDef{"9"});
  Start();
  AwaitButtons();
  EXPECT_EQ(Globe().GetCheckVersionUpdate().szNowVersionNum, "");
}

TEST_F(Sample, WarnsAndStaysWhenAnAnswerIsMalformed) {
  Start();
  AwaitButtons();
  const auto failToEnter = [this] {
    Click(Ui(kGuest));
    ASSERT_TRUE(AwaitBox("Network anomaly"));
    Press(kConfirm);
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(Scenes::ActiveName(), "SampleLogin");
    EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains(testing::HasSubstr("is dropped")));
  };
  // The largest int32 stands here with no further record behind it: the answer must be dropped and
  // the login scene kept.
  AnswerWith(8, RoomInfoRes{1, INT32_MAX});
  failToEnter();
  // The bad answer to 8 stays in force, but 7 is asked for earlier, so this one is met first.
  AnswerWith(7, UserLoginResDef{.szMoney = "much"});
  failToEnter();
}

TEST_F(Sample, HoldsBackOneLoginAwardAtMost) {
  LG_PlayerNode player;
  UserLoginResDef profile{
      .szMoney = "1000", .szNowExp = "0", .iLoginFlagOne = 1, .iFBLoginAward = 300, .iExAwardMoney = 50};
  player.TakeProfile(profile);
  // 1000 less the 300 of iFBLoginAward. With login type 2 the 50 of iExAwardMoney is held back
  // instead, which gives 950 and not 650; the second call starts from szMoney again, not from the
  // 700.
  EXPECT_EQ(player.iMoney, 700);
  profile.iLoginType = 2;
  player.TakeProfile(profile);
  EXPECT_EQ(player.iMoney, 950);
  profile.szMoney = "much";
  EXPECT_THROW(player.TakeProfile(profile), FormatError);
}

TEST_F(Sample, ChecksHoursAndMoneyAndThenHoldsASession) {
  EnterAsGuest();
  Press("0/LobbyPanel/PlayNow");
  EXPECT_THAT(BoxText(), HasSubstr("Lack of gold coins"));
  Press(kConfirm);

  Globe().m_vcServerInfo[2].iLongTime = 0;  // Eight-ball's second room.
  OpenRooms(1);
  Click(Room(2));
  EXPECT_THAT(BoxText(), HasSubstr("not open"));
  RunFor(3.1);
  // The two bounds of the room: it refuses 500,000 as too much and 199 as too little, and lets 200
  // in below. Confirm closes the box, so that the next text read is a new one.
  for (const auto& [money, reason] : {std::pair{500'000, "500000 coins"}, {199, "not have enough"}}) {
    GdUtil::Player().iMoney = money;
    Click(Room(1));
    EXPECT_THAT(BoxText(), HasSubstr(reason));
    Press(kConfirm);
  }
  GdUtil::Player().iMoney = 200;
  Click(Room(1));
  AwaitGame("SERVER_ID:1");
  ASSERT_TRUE(Await([this] { return m_servers.game.Received(FactoryMessage::AUTHEN_REQ_MSG) == 1; }));
  Press("0/GamePanel/Panel/Exit");
  Click(Ui(kConfirm));
  AwaitLobby();

  Click(Ui("0/LobbyPanel/PlayNow"));
  AwaitGame("SERVER_ID:1");
}

TEST_F(Sample, TakesOnlyASoundProxyList) {
  EnterAsGuest();
  LobbyLogicCommand& command = *Scenes::Find("UI_Root")->Get<LobbyLogicCommand>();
  // The answer carries one proxy whatever count it names. A count of 1 is taken, 101 is passed
  // over without an exception, and 2 throws because the second record is missing; the list still
  // has one entry after all three.
  const auto hear = [&](int count) {
    command.HandleNetMsg(23, XConvert::ToByte(Msg::CommonRes{}, GetProxyInfoResDef{count}, HttpProxyInfoDef{1, 80}),
                         "");
  };
  hear(1);
  hear(101);
  EXPECT_THROW(hear(2), FormatError);
  EXPECT_EQ(Globe().m_vcProxyInfo.size(), 1u);
}

TEST_F(Sample, RunsOnTheStubsWithoutAServer) {
  m_servers.loginMain.Stop();
  m_servers.loginBackup.Stop();
  Preferences::SetInt(SampleScene::kOfflineKey, 1);
  EnterAsGuest();
  EXPECT_TRUE(Scenes::Find("UI_Root")->Get<LobbyLogic>()) << "the stub is a component of the scene";
  EXPECT_EQ(TextOf("0/LobbyPanel/Name"), "TEST(ID:10000)");
  EXPECT_EQ(TextOf("0/LobbyPanel/Purse/Text"), "100000000");
  OpenRooms(3);
  Click(Room(4));
  AwaitGame("SERVER_ID:7600");
}

TEST_F(Sample, ATransportThatOutlivesItsStubDropsWhatItStillSends) {
  const Ref<SceneObject> holder = SceneObject::Create("Stub");
  const std::shared_ptr<IVirtualServer> reached = OfflineServer::Reach(holder->Add<LoginLogic>());
  MsgQueue messages, unlocked;
  StatusQueue statuses;
  reached->RegisterQueueData(messages, unlocked, statuses);
  reached->HandleNetMsg(HttpMsgType::HANDLE_GUEST_LOGIN, {});
  EXPECT_EQ(messages.Pop().value().iMsgType, HttpMsgType::HANDLE_GUEST_LOGIN);
  // The transport is held by its own pointer and goes on after the component is gone. It must then
  // queue nothing; the Pop above has taken the message from before.
  holder->DestroyNow();
  reached->HandleNetMsg(HttpMsgType::HANDLE_GUEST_LOGIN, {});
  EXPECT_FALSE(messages.Pop());
  EXPECT_THAT(TakeLogged(LogLevel::Warning), testing::Contains(testing::HasSubstr("offline server is gone")));
}

TEST_F(Sample, StartsALobbyThatPreloadsNothingWithoutALoadingPanel) {
  struct BareLobby : LobbyScene {
    std::optional<SceneInitInfo> GetSceneInitInfo() override { return SceneInitInfo(); }
    void InitMsgForwardCenter() override {}
  };
  Launch("IDTokenLogin");
  SceneObject::Create("Lobby")->Add<BareLobby>();
  RunFor(0.5);
  EXPECT_THAT(GameProfiles::LobbyMainShowGameIdList(), testing::Not(testing::IsEmpty()));
  EXPECT_THAT(TakeLogged(LogLevel::Exception), testing::IsEmpty());
}

using SampleScreens = Drawn<Sample>;

TEST_P(SampleScreens, AreDrawn) {
  const auto green = support::Shows("#35b53c", 45);
  // A tenth in from the left edge at half height, so the pixel shows the button's own colour and
  // not a letter.
  constexpr Vec2 kBesideCaption{0.1f, 0.5f};
  Start();
  AwaitButtons();
  EXPECT_THAT(Shoot("sample_login", Ui(kGuest), kBesideCaption), green);
  Press("0/LoginPanel/Account");
  EXPECT_THAT(Shoot("sample_account", Ui("10/AccountPanel/Login"), kBesideCaption), green);
  LogIn(Account().password);
  AwaitLobby();
  EXPECT_THAT(Shoot("sample_lobby", Ui("0/LobbyPanel/PlayNow"), kBesideCaption), green);
  OpenRooms(2);
  EXPECT_THAT(Shoot("sample_rooms", Room(4), kBesideCaption), green);
  Click(Room(1));
  AwaitGame("SERVER_ID:2");
  EXPECT_THAT(Shoot("sample_game", Ui("0/GamePanel/Panel/Exit"), kBesideCaption), support::Shows("#e5403a", 45));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SampleScreens, ScreenSizes());

}  // namespace
}  // namespace lobby
