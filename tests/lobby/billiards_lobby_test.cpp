#include "engine/core/text/strings.h"
#include "games/shared/player_node.h"
#include "lobby/billiards/logic_mediator.h"
#include "standins/server/game/rooms.h"
#include "tests/lobby/lobby_fixture.h"
#include "tests/support/refusing_port.h"

namespace lobby {
namespace {

using support::Shows;

constexpr char kConfirm[] = "100/MsgBoxPanel/Msg/Root/BtnConfirm";
constexpr char kBack[] = "10/bld_room_list_Layer/btn_back";

std::string Front(std::string_view part) { return fmt::format("0/bld_lobby_Layer/{}", part); }
// The number is a place on the screen, from 1 to 4, and not a room's ID. Room(3, "num_online")
// gives "10/bld_room_list_Layer/RoomsNode/BgNode/room_3/num_online".
std::string Room(int number, std::string_view part = "btn_room") {
  return fmt::format("10/bld_room_list_Layer/RoomsNode/BgNode/room_{}/{}", number, part);
}
std::string Profile(std::string_view part) {
  return fmt::format("50/bld_lobby_player_info/RootNode_NoRank/ImgBg/PlayerInfoNode/{}", part);
}
BLD_LogicMediator& Mediator() { return *BLD_LogicMediator::GetInstance(); }

class Lobby : public ServedTest {
 protected:
  // Returns when the front page exists, which may be before the player's information is there;
  // Open waits for that too.
  void Start() {
    Launch("SyncResourceScene", standins::StartRecord(m_servers, kUser, kLobbyGameId));
    ASSERT_TRUE(Await([] { return bool(Ui(Front("Games"))); }));
  }
  void Open() {
    Start();
    ASSERT_TRUE(Await(BLD_PlayerNode::IsHaveGameInfo));
    RunFor(0.7);
  }

  /// Eight-ball rooms 1 to `count`, listed backward. Room n has the stake n and admits n00 to n99 coins.
  static void ListRooms(int count) {
    // Clearing first keeps the rooms of an earlier call out of the list. As rooms go in backward,
    // ListRooms(4) leaves room 4 at index 0 and room 1 at index 3, and the display has to sort
    // them itself.
    Globe().Clear();
    for (int n = count; n >= 1; --n) {
      Globe().AddRoomTypeInfo({1009, n, fmt::format("{}00", n), fmt::format("{}99", n), n, n});
      Globe().AddServerInfo({.iGameID = 1009, .iServerID = n, .iRoomID = n, .iLongTime = 24});
    }
  }
  // Joins one text of all four places, so "1|1|2|2" means that two rooms fill two places each.
  static std::string Shown(std::string_view part) {
    return fmt::format("{}|{}|{}|{}", TextOf(Room(1, part)), TextOf(Room(2, part)), TextOf(Room(3, part)),
                       TextOf(Room(4, part)));
  }

  /// Passes through a scene whose player leaves that record, as a match's does.
  void ComeFromMatch(const OrbelBackCocosDataDef& record) {
    struct Leaver : AG_PlayerNode, I_BLD_BackLobby {
      BLD_BackLobbyData* GetBackLobbyData() override { return &left; }
      BLD_BackLobbyData left;
    };
    // The empty scene takes the place of the lobby, so that the lobby loaded below starts afresh.
    // The player and its record have to be set up between the two loads, since the new lobby reads
    // what the scene before it left.
    Scenes::LoadNow(*Template::Parse("Match", "{}"));
    GdUtil::Init<Leaver, FactoryTableItem, FactoryGlobalParams>();
    GdUtil::GetPlayer<Leaver>()->left.data = record;
    Globe().GetOrbelUserLoginData().iGameID = 1009;
    Globe().GetOrbelUserLoginData().iServerIP = 1;
    Scenes::LoadNow(*Assets::Get<Template>("lobby/scene/BLD_Scene_Lobby"));
    ASSERT_TRUE(Await([] { return bool(Ui(Front("Games"))); }));
    RunFor(0.65);
  }
};

TEST_F(Lobby, LeadsFromTheFrontPageIntoTheChosenRoom) {
  Open();
  EXPECT_EQ(TextOf(Front("Player_Info/nick_name")), "Alex");
  EXPECT_EQ(TextOf(Front("Player_Info/MoneyInfo/num_jb")), "50K");
  // Opens the eight-ball list first, so the snooker list has to replace rooms already shown.
  Press(Front("Games/btn_8ball"));
  Press(kBack);
  Press(Front("Games/btn_snooker"));
  EXPECT_EQ(Shown("num_base_point"), "100|1K|10K|50K");
  EXPECT_EQ(Shown("num_limit_moeny"), "200 ~ 500K|2K ~ 5M|20K ~ 50M|100K +");
  ASSERT_TRUE(Await([] { return TextOf(Room(1, "num_online")) != "0"; }));

  Click(Ui(Room(3)));
  ASSERT_TRUE(AwaitScene("BLD_Scene_Snooker"));
  const int port = Globe().GetEnterServerInfo().iServerPort;
  // The lookup runs on the servers' own loop, and the port that the lobby was given identifies the
  // room.
  const standins::Room* room = m_servers.loop.Call([&] { return m_servers.Shared<standins::Rooms>().AtPort(port); });
  EXPECT_EQ(room->gameId, 37);
  // The third place showed "10K" and "20K ~ 50M", so the room entered must have a stake of 10,000
  // and a lower limit of 20000.
  EXPECT_EQ(room->rules.stake, 10'000);
  EXPECT_EQ(Globe().GetOrbelUserLoginData().iGameID, 37);
  EXPECT_EQ(Globe().GetOrbelUserLoginData().szRoomMinLimitedMoney, "20000");
  EXPECT_THAT(Globe().m_resourceConfig.lisCatalogLabels, testing::Contains("snooker"));
}

TEST_F(Lobby, PadsAndChoosesTheFourRoomsThatShow) {
  Open();
  // Each case gives the number of rooms, the player's coins and the stakes shown. Fewer than four
  // rooms are repeated to fill the places. With six rooms, 550 coins fit room 5 (500 to 599) and
  // rooms 2 to 5 show, while 150 coins fit room 1 and rooms 3 to 6 show.
  const std::tuple<int, int, const char*> cases[] = {{1, 0, "1|1|1|1"}, {2, 0, "1|1|2|2"},   {3, 0, "1|2|3|3"},
                                                     {4, 0, "1|2|3|4"}, {6, 550, "2|3|4|5"}, {6, 150, "3|4|5|6"}};
  for (const auto& [count, money, shown] : cases) {
    ListRooms(count);
    GdUtil::Player().iMoney = money;
    ASSERT_TRUE(Mediator().m_roomListLayer->ShowGameRoomList(1009, false));
    EXPECT_EQ(Shown("num_base_point"), shown);
  }
  // ListRooms added eight-ball rooms alone, so game 37 has none to show.
  Mediator().ShowRoomList(37);
  EXPECT_THAT(BoxText(), HasSubstr("maintenance"));
  Globe().m_vcRoomTypeInfo[0].szMinMoneyLimit = "lots";
  EXPECT_THROW(Mediator().ShowRoomList(1009), FormatError);
}

TEST_F(Lobby, TellsWhyARoomIsRefused) {
  Open();
  ListRooms(4);
  Globe().m_vcServerInfo[2].iLongTime = 0;  // Room 2's.
  // 250 coins are above room 1's limit of 199, within room 2's 200 to 299, and below room 3's
  // minimum of 300. Room 2 would admit the player but has no free table, so each room gives a
  // different reason.
  GdUtil::Player().iMoney = 250;
  Press(Front("Games/btn_8ball"));
  for (const auto& [room, reason] : {std::pair{1, "199 coins"}, {2, "No table is free"}, {3, "lower stakes"}}) {
    Press(Room(room));
    EXPECT_THAT(BoxText(), HasSubstr(reason));
    Press(kConfirm);
  }
  EXPECT_FALSE(m_phone->ReturnRecord());

  // 99 coins are below the lowest minimum, 100. Confirming the message then leaves the lobby and
  // returns the coins, whereas the refusals above left no record.
  GdUtil::Player().iMoney = 99;
  Press(Room(1));
  Press(kConfirm);
  EXPECT_EQ(Returned().iBackEventType, 1);
  EXPECT_EQ(Returned().liMoney, 99);
}

TEST_F(Lobby, ShowsTheStatisticsAndLocksWhatIsNotOpen) {
  // The two games add up to 1 + 6 = 7 played and 1 + 2 = 3 won. 3 / 7 is 42.86%, shown as 42%
  // because the fraction is cut off, not rounded.
  ChangeAccount([](auto& account) { account.byGame = {{1009, {1, 1}}, {37, {6, 2}}}; });
  Open();
  Press(Front("Player_Info/BtnHeadIcon"));
  EXPECT_EQ(TextOf(Profile("text_money")), "50,000");
  EXPECT_THAT(TextOf(Profile("text_game_num")), HasSubstr(">7<"));
  EXPECT_THAT(TextOf(Profile("text_win_rate")), HasSubstr(">42%<"));
  Press(Profile("text_id"));

  Press(Front("Games/btn_snooker"));
  EXPECT_THAT(BoxText(), HasSubstr("unlock snooker"));
  Press(kConfirm);
  // The second tap must start the tip's time again: it still shows about 3.6 seconds after the
  // first tap, and is gone some 2.2 seconds after the second.
  for (int tap = 0; tap < 2; ++tap) {
    Click(Ui(Front("Games/btn_9ball")));
    RunFor(1.8);
    EXPECT_TRUE(Ui(Front("Games/btn_9ball"))->At("Tip")->IsActive());
  }
  RunFor(0.4);
  EXPECT_FALSE(Ui(Front("Games/btn_9ball"))->At("Tip")->IsActive());
}

TEST_F(Lobby, KeepsTheRefusalOfADirectEntryOnTheScreen) {
  ChangeAccount([](auto& account) { account.coins = 500; });
  Open();
  // With the room list emptied, the refusal has to be waited for and cannot be read at once.
  Globe().Clear();
  Mediator().BDirectEnterRoom = true;
  Mediator().ShowLobby();
  ASSERT_TRUE(AwaitBox("lower stakes"));
}

TEST_F(Lobby, ActsOnWhatAMatchLeaves) {
  Open();
  ComeFromMatch({.iBackEventType = 98, .szBackEventValue = "The table has closed"});
  EXPECT_EQ(BoxText(), "The table has closed");

  ComeFromMatch({.iBackEventType = 2, .iBlockGameID = 75, .iBlockCenterServerID = 2});
  // Gives a wrong change of scene time to happen before the lobby is found still active. The last
  // case, with game 37, does lead into a match.
  RunFor(1);
  EXPECT_EQ(Scenes::ActiveName(), "BLD_Scene_Lobby");

  ComeFromMatch({.iBackEventType = 2, .iBlockGameID = 37, .iBlockCenterServerID = 2, .iBlockServerID = 9});
  EXPECT_EQ(Globe().GetBlockServerID(), 9);
  EXPECT_TRUE(AwaitScene("BLD_Scene_Snooker"));
}

TEST_F(Lobby, KeepsItsRoomsWhenAnAnswerIsMalformed) {
  Open();
  // The first answer has a count of INT32_MAX with a single room behind it, the second a count of
  // -1. Neither may change the rooms already held.
  for (const RoomInfoRes counts : {RoomInfoRes{1, INT32_MAX}, RoomInfoRes{-1, 0}}) {
    // Removes the box of the round before, so the text read below belongs to this answer.
    CloseBox();
    Mediator().HandleNetMsg(8, XConvert::ToByte(Msg::CommonRes{}, counts, HttpRoomTypeInfo{}), "");
    EXPECT_THAT(BoxText(), HasSubstr("Network anomaly"));
    EXPECT_EQ(Globe().m_vcRoomTypeInfo.size(), 8u);
  }
}

TEST_F(Lobby, LeavesWhenTheServerRefusesTheToken) {
  Launch("SyncResourceScene", standins::StartRecord(m_servers, kUser, kLobbyGameId));
  // The start record was built with the old token, so changing the account afterwards makes the
  // two differ.
  ChangeAccount([](auto& account) { account.token = "another"; });
  ASSERT_TRUE(AwaitBox("login has expired"));
  RunFor(1);
  Press(kConfirm);
  EXPECT_EQ(Returned().iUserID, kUser);
}

TEST_F(Lobby, SaysSoWhenTheLoginServerCannotBeReached) {
  const support::RefusingPort nobody;
  std::string record = standins::StartRecord(m_servers, kUser, kLobbyGameId);
  // Both addresses are replaced, since the backup could otherwise still answer the login.
  for (const std::string& url : {m_servers.LoginUrl(), m_servers.LoginBackupUrl()}) {
    record = engine::Replace(record, url, nobody.Url("/login"));
  }
  Launch("SyncResourceScene", record);
  ASSERT_TRUE(AwaitOutside([] { return BoxText().starts_with("Network anomaly"); }, 0.1));
}

using LobbyScreens = Drawn<Lobby>;

TEST_P(LobbyScreens, AreDrawn) {
  const auto green = Shows("#35b53c", 45);
  Open();
  RunFor(1);
  EXPECT_THAT(Shoot("lobby", Ui(Front("Games/btn_8ball/Play")), {0.15f, 0.5f}), green);
  Press(Front("Games/btn_9ball"));
  Press(Front("BtnMenu"));
  EXPECT_THAT(Shoot("lobby_menu", Ui(Front("Menu_Layer/btn_exit")), {0.9f, 0.4f}), Shows("#126277", 30));
  Press(Front("Menu_Layer/btn_rule"));
  EXPECT_THAT(Shoot("lobby_rules", Ui("50/snk_Rule_Layer/content_node/Items/8Ball"), {0.1f, 0.4f}),
              Shows("#126277", 30));
  // The rules would otherwise still cover the front page for the next press.
  Mediator().m_ruleLayer->Hide();
  Press(Front("Player_Info/BtnHeadIcon"));
  EXPECT_THAT(Shoot("lobby_profile", Ui(Profile("img_sex")), {0.2f, 0.75f}), Shows("#2492ec", 20));
  Press(Profile("text_id"));
  Press(Front("Games/btn_8ball"));
  // Waits for the numbers of players, so that the picture does not depend on when they arrive.
  ASSERT_TRUE(Await([] { return TextOf(Room(1, "num_online")) != "0"; }));
  EXPECT_THAT(Shoot("lobby_rooms", Ui(Room(4, "Trimmings/Play")), {0.15f, 0.5f}), green);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LobbyScreens, ScreenSizes());

}  // namespace
}  // namespace lobby
