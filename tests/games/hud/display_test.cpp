/*
 * Checks what the eight-ball and snooker HUDs show and report. A test changes the model, the room
 * or the clock, calls the HUD's refresh or show method where one is needed, and reads texts,
 * pictures and visibility from the widgets by path. Clicks are checked through the notes that they
 * leave, which are used up by reading. The parameterised fixture runs what both games share; the
 * other two hold what belongs to one game.
 */
#include "tests/games/hud/hud_test.h"

namespace games::match {
namespace {

using eightball::EB_TableItem;
using eightball::FdCostMode;
using snooker::SNK_TableItem;
using testing::IsEmpty;

constexpr int kOwn = Hud::kOwnSeat, kOther = Hud::kOtherSeat;

class EitherHud : public HudTest, public testing::WithParamInterface<Game> {
 protected:
  EitherHud() { StartTurn(GetParam()); }
};

TEST_P(EitherHud, EachButtonClicksClosesTheMenuAndReports) {
  const std::pair<const char*, const char*> buttons[] = {
      {"GameSet_Layer/Bg/Btn_Back", "onClick_quit 'main_ui'"},
      {"GameSet_Layer/Bg/Btn_Rule", "onClick_rule"},
      {"GameSet_Layer/Bg/Btn_Set", "onClick_set"},
      {"Btn_Chat", "onClick_chat"},
  };
  // Buttons bound twice would leave each note twice in the list compared below.
  hud->Show();  // A second showing must not bind them twice.
  for (const auto& [path, message] : buttons) {
    ClickOn("Btn_GameSet");
    ASSERT_TRUE(hud->IsMainMenuShow());
    ClickOn(path);
    EXPECT_FALSE(hud->IsMainMenuShow());
    EXPECT_EQ(Reported(), Notes{message});
    // One sound is for opening the menu and one for the button itself.
    EXPECT_EQ(TimesHeard("sound_8ball_button"), 2);
  }
  hud->ShowShootController(true);
  for (const char* path : {"ShootControl/Btn_SetBallSide", "Self_Info", "Other_Info"}) ClickOn(path);
  // The cards carry seat numbers: 1 is the player's own seat and 0 the other one.
  EXPECT_EQ(Reported(), (Notes{"onClick_ballSide", "card 1", "card 0"}));

  ClickOn("Btn_GameSet");
  Click({640, 300});
  EXPECT_EQ(hud->IsMainMenuShow(), GetParam() == Game::Snooker) << "only eight-ball's closes at a touch elsewhere";
}

TEST_P(EitherHud, TheTutorialLeavesOnlyTheShotControls) {
  match->showsGuide = true;
  ClickOn("Btn_GameSet");
  ClickOn("ShootControl/Btn_SetBallSide");
  EXPECT_FALSE(hud->IsMainMenuShow());
  // Under the tutorial these buttons are dead rather than merely unreported: the menu stays shut
  // and no sound is heard.
  EXPECT_THAT(Reported(), IsEmpty());
  EXPECT_THAT(heard, IsEmpty());

  // The one part in the list that differs between the games.
  const char* own = GetParam() == Game::Snooker ? "Btn_NetTip" : "BasePoint";
  hud->ShowByGuideStep(1);
  EXPECT_TRUE(Showing("ShootControl"));
  for (const char* path : {"Btn_GameSet", "Btn_Chat", "Self_Info", "Other_Info", own})
    EXPECT_FALSE(Showing(path)) << path;
  // A plain showing undoes the tutorial's layout, even though the match still says that the guide
  // shows.
  hud->Show();
  EXPECT_FALSE(Showing("ShootControl"));
  for (const char* path : {"Btn_GameSet", "Btn_Chat", "Self_Info", "Other_Info", own})
    EXPECT_TRUE(Showing(path)) << path;
}

// The name generator makes test names end in the game's name instead of an index.
INSTANTIATE_TEST_SUITE_P(, EitherHud, testing::Values(Game::EightBall, Game::Snooker),
                         [](const auto& info) { return NameOf(info.param); });

class PoolHud : public HudTest {
 protected:
  // Opens the HUD without showing it, so each test decides when the first showing happens and sets
  // up its model or room before it.
  PoolHud() { OpenHud(Game::EightBall); }

  std::string RoomTime() const {
    return fmt::format("{}:{}:{}", TextAt("FdRule/FdTimer/FdTimerHour/Content"),
                       TextAt("FdRule/FdTimer/FdTimerMinute/Content"), TextAt("FdRule/FdTimer/FdTimerSecond/Content"));
  }
};

TEST_F(PoolHud, ItStartsHiddenUnlessItWasShownBeforeItsFirstFrame) {
  EXPECT_FALSE(hud->IsShow());
  const auto another =
      Instantiate("eightball/hud/8ball_GameMain_UI", hud->GetObject().Parent())->Add<eightball::EB_GameMainUI>();
  // Hidden through its first frame and shown after it, the HUD must stay up: starting hidden may
  // not undo a later Show().
  another->Hide();
  RunFrame();
  another->Show();
  RunFrame();
  EXPECT_TRUE(another->IsShow());
}

TEST_F(PoolHud, AMissingPartIsLoggedAndTheRestWorks) {
  const auto object = Instantiate("eightball/hud/8ball_GameMain_UI", hud->GetObject().Parent());
  // The parts go before the component is added, so it meets the gaps when it looks its parts up.
  // The calls below then use the missing clock and panels, and must pass over them and still fill
  // in the rest.
  for (const char* path : {"Timer", "Other_Info", "Self_Info/Jinbi"}) object->At(path)->DestroyNow();
  hud = object->Add<eightball::EB_GameMainUI>();
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains(testing::HasSubstr("Timer")));
  hud->Show();
  hud->SetPlayerTimer(kOwn, 10, 10, true);
  hud->RefreshPlayerBallInfo();
  EXPECT_EQ(TextAt("BasePoint/TextMoney"), "5K");
}

TEST_F(PoolHud, TheClockCountsDownAtItsSeatAndEndsTheTurnOnTime) {
  hud->Show();
  hud->SetPlayerTimer(kOwn, 15, 20, true);
  EXPECT_EQ(hud->At("Timer")->Position(), hud->GetPlayerHeadPos(kOwn));
  // A seat that does not exist gives the zero vector.
  EXPECT_EQ(hud->GetPlayerHeadPos(2), Vec3(0));
  EXPECT_EQ(TextAt("Timer/TextNum"), "15");
  EXPECT_NEAR(hud->At<Image>("Timer/bg")->FillAmount(), 0.75f, 1e-3);

  // Frames that do not divide a second.
  for (int frame = 0; frame < 49; ++frame) RunFrame(0.3);
  // 49 frames of 0.3 s make 14.7 s, so 0.3 s remain and are shown as a whole second. The ring
  // follows the rounded value, 1 / 20 = 0.05. One more frame of 0.31 s passes 15 s and ends the
  // turn.
  EXPECT_EQ(hud->GetLeftSendTime(), 1);
  EXPECT_NEAR(hud->At<Image>("Timer/bg")->FillAmount(), 0.05f, 1e-2);
  EXPECT_THAT(Reported(), IsEmpty());
  RunFrame(0.31);
  EXPECT_EQ(Reported(), Notes{"player_time_end"});
  EXPECT_FALSE(Showing("Timer"));
  EXPECT_EQ(TimesHeard("sound_8ball_countdown"), 6);
}

TEST_F(PoolHud, TheOtherPlayersClockStaysAtZeroAndCanBeSilenced) {
  hud->Show();
  // The time left is capped at the turn's length, so 9 of 2 shows as 2.
  hud->SetPlayerTimer(kOther, 9, 2, false);
  EXPECT_EQ(TextAt("Timer/TextNum"), "2");
  // With the report switched off, the clock runs out, stays visible at 0 and tells nobody.
  hud->SetNeedAutoSendTimeOut(false);
  RunFor(4);
  EXPECT_TRUE(Showing("Timer"));
  EXPECT_EQ(TextAt("Timer/TextNum"), "0");
  EXPECT_THAT(Reported(), IsEmpty());

  // A new clock reports again: the silence lasted for the earlier one only. Setting a clock with
  // no time left hides it.
  hud->SetPlayerTimer(kOther, 1, 2, false);
  RunFor(4);
  EXPECT_EQ(Reported(), Notes{"player_time_end"});
  hud->SetPlayerTimer(kOther, 0, 2, false);
  EXPECT_FALSE(Showing("Timer"));
}

TEST_F(PoolHud, ASeatShowsItsPlayerAndItsGroup) {
  hud->Show();
  EXPECT_EQ(TextAt("Other_Info/TextName"), "Priya");
  EXPECT_EQ(TextAt("Self_Info/Jinbi/Text"), "1.20M");
  hud->RefreshPlayerBallInfo();
  // Until a group is assigned, a potted ball belongs to neither seat, so no picture may appear.
  poolHud->SetBallIntoPocket(1);
  EXPECT_FALSE(Showing("Self_Info/Balls/Ball_1/ball")) << "the table is open";

  EB_TableItem::Instance().m_iPlayerIndexOfSmallNumBalls = 0;
  // Ball 7 is potted in the model before the refresh and ball 9 directly on the HUD after it; both
  // ways must dim the picture to 0.4. The cue ball and the 8 are in neither row and must change
  // nothing.
  Model().SetBallIntoPocket(7);
  hud->RefreshPlayerBallInfo();
  for (const int ball : {0, 8, 9}) poolHud->SetBallIntoPocket(ball);
  for (int ball = 1; ball <= 15; ++ball) {
    if (ball == 8) continue;
    // Each row has seven places, numbered by the remainder: ball 9 goes to place 1 of the other
    // seat and ball 15 to place 7.
    const std::string path = fmt::format("{}_Info/Balls/Ball_{}/ball", ball < 8 ? "Self" : "Other", ball % 8);
    EXPECT_TRUE(HasPicture(path, fmt::format("8ball_game_top_ball{}", ball))) << ball;
    EXPECT_EQ(hud->At<Image>(path)->Alpha(), ball == 7 || ball == 9 ? 0.4f : 1) << ball;
  }

  poolHud->ClearPlayer(kOther);
  ClickOn("Other_Info");
  EXPECT_THAT(Reported(), IsEmpty());
  EXPECT_TRUE(Showing("Other_Info"));
  // Joined so that a single comparison proves both texts empty.
  EXPECT_EQ(TextAt("Other_Info/TextName") + TextAt("Other_Info/Jinbi/Text"), "");
  EXPECT_FALSE(Showing("Other_Info/Jinbi")) << "a coin without money";
}

TEST_F(PoolHud, AWaitingRoomShowsItsRulesAndWhoPays) {
  eightball::EbFdTableDetail& room = EnterPrivateRoom();
  Model().SubPlayerNode(1);
  const std::pair<FdCostMode, const char*> costs[] = {{FdCostMode::Free, ""},
                                                      {FdCostMode::AA, "Each hand 5"},
                                                      {FdCostMode::Owner, ""},
                                                      {FdCostMode::Loser, "Loser bears the cost 10"},
                                                      {FdCostMode{4}, "Loser bears the cost 10"}};
  for (const auto& [mode, text] : costs) {
    room.Cost.Mode = mode;
    hud->Show();
    // A hidden cost line counts as empty text. Only sharing and the loser's modes print a price, 5
    // or 10, and the mode of value 4 reads like the loser's.
    EXPECT_EQ(Showing("RuleDisplay/Cost") ? TextAt("RuleDisplay/Cost/Content") : "", text);
    EXPECT_EQ(Showing("FdRule/Free"), mode == FdCostMode::Free);
  }
  EXPECT_EQ(TextAt("TableCode/Content"), "480913");
  EXPECT_EQ(TextAt("FdBanner/Amount/AmountNum"), "2500");
  EXPECT_TRUE(HasPicture("FdRule/FdMode/Mode", "8ball_game_ms_manual"));
  EXPECT_TRUE(Showing("Self_Info/FdAmount"));
  EXPECT_FALSE(Showing("Self_Info/Jinbi") || Showing("BasePoint"));
  EXPECT_FALSE(Showing("Other_Info/FdAmount") || Showing("Other_Info/Jinbi")) << "nobody sits there";

  for (const char* path : {"RuleDisplay/Invite", "FdRule", "Btn_GameSet", "GameSet_Layer/Bg_fd/Btn_Disband"})
    ClickOn(path);
  // Opening the menu leaves no note of its own, but the button for disbanding is inside it, so it
  // has to be clicked first.
  EXPECT_EQ(Reported(), (Notes{"room share", "room info", "onClick_disband"}));
  // With another owner id the player no longer owns the room, and the menu drawn anew drops its
  // owner's part. The object's own flag is read, because a closed menu would hide the part in any
  // case.
  ++room.OwnerUserId;
  poolHud->RenderMenu();
  EXPECT_FALSE(hud->At("GameSet_Layer/Bg_fd")->IsActiveSelf());

  SeatPlayer(1, "Priya", 0);
  poolHud->ShowUIByGameMode();
  EXPECT_FALSE(Showing("RuleDisplay"));
  EXPECT_TRUE(Showing("Other_Info/FdAmount"));
  EXPECT_FALSE(Showing("Other_Info/Jinbi"));
}

TEST_F(PoolHud, ARoomsTimeRunsFromItsFirstGame) {
  eightball::EbFdTableDetail& room = EnterPrivateRoom();
  hud->Show();
  EXPECT_EQ(RoomTime(), "--:--:--");
  poolHud->StartGame();
  // The start is reported about half a second after the call: not yet at 0.45 s, but by 0.55 s.
  RunFor(0.45);
  EXPECT_THAT(Reported(), IsEmpty());
  RunFor(0.1);
  EXPECT_EQ(Reported(), Notes{"game start"});

  room.EndTime = Clock::UtcSeconds() + 3601;
  poolHud->OnGameStart();
  EXPECT_FALSE(Showing("FdBanner"));
  EXPECT_EQ(RoomTime(), "01:00:01");
  // An end that has passed would show as zero if it were read again. The countdown goes on from
  // 3601 instead, and 2.1 s later shows 3599 s. Only the new showing below picks up the changed
  // end, and the display stops at zero rather than going negative.
  room.EndTime = kStartUtc - 5;
  poolHud->OnGameStart();
  RunFor(2.1);
  EXPECT_EQ(RoomTime(), "00:59:59") << "a later game leaves it running";
  hud->Show();
  RunFor(3);
  EXPECT_EQ(RoomTime(), "00:00:00");
}

class SnookerHud : public HudTest {
 protected:
  SnookerHud() { StartTurn(Game::Snooker); }
};

TEST_F(SnookerHud, OnlyTheShooterShowsTheBallOn) {
  // Tries each of the eight pictures on each of the six places, and lists the values found in the
  // order of the places.
  const auto shown = [this](const char* seat) {
    std::vector<int> values;
    for (int slot = 1; slot <= 6; ++slot) {
      for (int value = 0; value <= 7; ++value) {
        const std::string path = fmt::format("{}/Balls/Ball_{}/ball", seat, slot);
        if (HasPicture(path, fmt::format("snooker_game_topball_{}", value))) values.push_back(value);
      }
    }
    return values;
  };
  SNK_TableItem::Instance().iPlayerNextBallIndex = SNK_TableItem::kAnyColorOn;
  snookerHud->RefreshPlayerBallInfo(kOwn);
  EXPECT_EQ(shown("Self_Info"), (std::vector{2, 3, 4, 5, 6, 7}));
  SNK_TableItem::Instance().iPlayerNextBallIndex = SNK_TableItem::kRedOn;
  snookerHud->RefreshPlayerBallInfo(kOther);
  // Refreshing one seat must also clear the other, or both players would seem to be at the table.
  EXPECT_THAT(shown("Self_Info"), IsEmpty());
  EXPECT_EQ(shown("Other_Info"), std::vector{0});
}

TEST_F(SnookerHud, ConcedingIsOfferedOnceTheTableCannotWinTheFrame) {
  // A full table is worth 10 x 8 + 27 = 107.
  SnookerPlayer(kOwn).m_iGameScore = 3;
  for (const auto [allowed, other, offered] : {std::tuple(false, 110, false), {true, 109, false}, {true, 110, true}}) {
    SNK_TableItem::Instance().m_bCanSurrend = allowed;
    // With 3 points of their own, the player can reach 110 at best. Against 109 the frame can
    // still be won; against 110 it can only be tied, so conceding is offered, provided the table
    // allows it.
    SnookerPlayer(kOther).m_iGameScore = other;
    snookerHud->RefreshSurrenderButtonActive();
    EXPECT_EQ(Showing("Btn_Surrender"), offered) << other;
  }
  ClickOn("Btn_Surrender");
  EXPECT_EQ(Reported(), Notes{"onClick_surrender ''"});
  EXPECT_FALSE(Showing("Btn_Surrender"));

  snookerHud->RefreshPlayerScore();
  EXPECT_EQ(TextAt("skor/skor_num1") + ":" + TextAt("skor/skor_num0"), "3:110");
  // With the other player gone, showing the HUD again sets both scores to 0 and hides the empty
  // seat.
  Model().SubPlayerNode(1);
  hud->Show();
  EXPECT_EQ(TextAt("skor/skor_num1") + ":" + TextAt("skor/skor_num0"), "0:0");
  EXPECT_FALSE(Showing("Other_Info"));
}

TEST_F(SnookerHud, ARecordBreakEarnsABadgeThatExplainsItselfForThreeSeconds) {
  for (const auto [record, badge] : {std::pair(-1, 0), {41, 1}, {40, 0}, {60, 1}, {61, 2}}) {
    // The first badge needs more than 40 and the second more than 60, so 40 and 60 fall just
    // short. Going from 41 back to 40 also shows that a badge is taken away again.
    SnookerPlayer(kOther).m_iHighestComboRecord = record;
    snookerHud->ShowPlayerHighestScore();
    EXPECT_EQ(Showing("Other_Info/Record"), badge > 0) << record;
    if (badge == 0) continue;
    EXPECT_TRUE(HasPicture("Other_Info/Record", fmt::format("snooker_game_dg{}", badge))) << record;
    EXPECT_EQ(hud->At<Text>("Other_Info/Record/Num")->GetFont(),
              AssetsHelper::Get<Font>(fmt::format("snooker_num{}", badge + 2)));
  }

  ClickOn("Other_Info/Record");
  EXPECT_EQ(TextAt("Other_RecordTip/ImgTip/Text"), "Highest break: 61");
  RunFor(2);
  // A second click does not extend the tip: it is gone 3.1 s after the first one.
  ClickOn("Other_Info/Record");
  EXPECT_TRUE(Showing("Other_RecordTip"));
  RunFor(1.1);
  EXPECT_FALSE(Showing("Other_RecordTip"));

  ClickOn("Other_Info/Record");
  // Hiding the HUD while the tip is open must close the tip as well.
  hud->Hide();
  hud->Show();
  EXPECT_FALSE(Showing("Other_RecordTip")) << "nothing would close it any more";
}

TEST_F(SnookerHud, TheLinksDelayIsGradedAndABadOneOpensItsTip) {
  const Ref<Text> text = hud->At<Text>("Btn_NetTip/NetTip/TextNetTime");
  for (const auto [delay, icon] : {std::pair(300, 3), {99, 1}, {100, 2}, {500, 3}}) {
    // Up to 99 ms is the best grade, 100 the middle one, and 300 or more the worst, in a colour
    // with little green. Starting at 300 proves that the colour recovers. The tip opens by itself
    // at 500 but not at 300.
    hud->SetNetTimeDelay(delay);
    EXPECT_TRUE(HasPicture("Btn_NetTip/ImgNet", fmt::format("snooker_game_icon_wifi{}", icon))) << delay;
    EXPECT_EQ(text->GetText(), fmt::format("{} ms", delay));
    EXPECT_EQ(text->GetColor().g < 0.5f, delay >= 300) << delay;
    EXPECT_EQ(Showing("Btn_NetTip/NetTip"), delay == 500);
  }
  RunFor(3.1);
  EXPECT_FALSE(Showing("Btn_NetTip/NetTip"));
  ClickOn("Btn_NetTip");
  EXPECT_TRUE(Showing("Btn_NetTip/NetTip"));
}

TEST_F(SnookerHud, TheTimeOfDayKeepsUp) {
  EXPECT_EQ(TextAt("SystemTime"), "22:13");
  // No refresh is called: the minute turns within these 42 s and the HUD has to notice by itself.
  RunFor(42);
  EXPECT_EQ(TextAt("SystemTime"), "22:14");
}

}  // namespace
}  // namespace games::match
