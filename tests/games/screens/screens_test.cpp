/*
 * Drives the screens around a match, from the search for an opponent to the result, the player
 * cards, the rules and the notices, and checks what they show, play and report. SitDown seats the
 * players and fixes the game; then a test shows a screen, steps the clock with RunFor and reads
 * parts by path. Durations are pinned by looking just before and just after the expected moment.
 * TakeReports empties its list, so the order of the checks matters. ResultTest adds the shared
 * walk through a result with its banner, panel and tips.
 */
#include "framework/state/globe_data.h"
#include "games/eightball/rule_layer.h"
#include "tests/games/screens/screens_fixture.h"

namespace games::match {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(ScreensTest, TheGameStartsThreeSecondsAfterTheLaterOfTheOpeningAndTheStartMessage) {
  SitDown(Game::EightBall);
  const auto screen = Place<MatchingScreen>("8ball_Match_Layer");
  // A message at 0.2 s comes during the opening second, so the wait begins at 1 s and ends at 1 +
  // 3 = 4 s. One at 10.5 s comes later than the opening and the wait ends at 13.5 s.
  for (const auto [message, start] : {std::pair{0.2, 4.0}, {10.5, 13.5}}) {
    screen->Show();
    RunFor(message);
    EXPECT_EQ(Shown(screen, "Matching/BgTime/TextTime"), message < 1 ? "00:00" : "00:10");
    screen->GameStart();
    EXPECT_EQ(Visible(screen, "vs"), message > 1);
    EXPECT_FALSE(Visible(screen, "Btn_Back"));
    // Stops 0.1 s short of the start: 0.2 + 3.7 = 3.9 s in the first round. The next 0.2 s cross
    // it.
    RunFor(start - message - 0.1);
    EXPECT_THAT(TakeReports(), IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(TakeReports(), ElementsAre("start"));
    screen->Hide();
  }

  // The start would be due at 4 s; hiding at 2 s must cancel it, and the check comes at 7 s.
  screen->Show();
  screen->GameStart();
  RunFor(2);
  screen->Hide();
  RunFor(5);
  EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(ScreensTest, TheSearchIsSeenAndHeardWhileTheOtherSeatIsEmpty) {
  SitDown(Game::EightBall);
  const auto screen = Place<MatchingScreen>("8ball_Match_Layer");
  const auto searching = [&] {
    EXPECT_EQ(Visible(screen, "Other_Info/eff_touxiang_huantu"), screen->Get<SoundSource>()->IsPlaying());
    return screen->Get<SoundSource>()->IsPlaying();
  };
  screen->Show();
  screen->AddPlayerNode(kOwnSide);
  // 5 is neither side and must not end the search.
  screen->AddPlayerNode(5);
  EXPECT_TRUE(searching());
  screen->AddPlayerNode(kOtherSide);
  EXPECT_FALSE(searching());
  EXPECT_EQ(Shown(screen, "Other_Info/TextName"), "Maxi...");
  screen->RemovePlayerNode(kOtherSide);
  EXPECT_TRUE(searching());
  EXPECT_EQ(Shown(screen, "Other_Info/TextName"), "");
  EXPECT_EQ(Shown(screen, "Self_Info/TextName"), "Ada");

  Click(screen->At("Btn_Back"));
  EXPECT_THAT(TakeReports(), ElementsAre("onClick_quit"));
}

// Start must come first, since it seats the players and creates the screens. ShowResult can then
// be repeated in one test, with changes to m_result in between.
class ResultTest : public ScreensTest {
 protected:
  struct Ending {
    int winner, lossType;
    std::optional<GameResultExTipDef> tips;
    std::string banner, tip;  ///< Parts of them.
  };

  void Start(Game game) {
    SitDown(game);
    m_screens = AddResultScreens();
    m_panel = &m_screens->Panel();
  }
  void ShowResult(int winner, int lossType = 0, std::optional<GameResultExTipDef> tips = {}) {
    m_screens->Hide();
    StoreResult(winner, lossType, std::move(tips));
    m_screens->Show();
  }

  void Check(const Ending& ending) {
    SCOPED_TRACE(fmt::format("winner {}, loss type {}", ending.winner, ending.lossType));
    // The own player is on the left. A winner of -1 picks the left row as well, and then both the
    // victory and the defeat icon must be off.
    const std::string loser = ending.winner == 0 ? "root/TX/tx_right/TX_tips" : "root/TX/tx_left/TX_tips";
    // A sign that the game leaves alone keeps what it was, on or off.
    const bool keptOn = ++m_checks % 2 == 0;
    // keptOn goes false, true, false over successive checks, so a sign that is merely left alone
    // is told from one that is switched off.
    m_panel->At(loser + "/tips_btn_01")->SetActive(keptOn);
    ShowResult(ending.winner, ending.lossType, ending.tips);
    // Without a banner the panel is up at once. With one, nothing is reported at 1.9 s and the
    // panel has come by 2.1 s.
    ASSERT_EQ(m_panel->IsShow(), ending.banner.empty());
    if (!ending.banner.empty()) {
      RunFor(1.9);
      EXPECT_THAT(Shown(m_screens, "GameResult_EndTip/Tip_Weak/BG/Text"), HasSubstr(ending.banner));
      EXPECT_THAT(TakeReports(), IsEmpty());
      RunFor(0.2);
    }
    EXPECT_THAT(TakeReports(), ElementsAre("game_result_real_show"));
    EXPECT_EQ(Visible(m_panel, "root/icon_victory"), ending.winner == 0);
    EXPECT_EQ(Visible(m_panel, "root/icon_lose"), ending.winner == 1);

    EXPECT_FALSE(Visible(m_panel, ending.winner == 0 ? "root/TX/tx_left/TX_tips" : "root/TX/tx_right/TX_tips"));
    for (int type = 1; type <= 4; ++type) {
      const std::string sign = fmt::format("{}/tips_btn_0{}", loser, type);
      if (type < m_firstSign) {
        EXPECT_EQ(m_panel->At(sign)->IsActiveSelf(), keptOn);
      } else {
        EXPECT_EQ(Visible(m_panel, sign), type == ending.lossType) << type;
      }
    }
    // The tip is looked for 4.7, 5.2 and 8.2 s after the report above; it opens by itself at about
    // 5 s.
    for (const auto& [wait, tip] : {std::pair{4.7, std::string()}, {0.5, ending.tip}, {3.0, ""}}) {
      RunFor(wait);
      EXPECT_EQ(Shown(m_panel, loser + "/tips/Text"), tip);
    }
  }

  Ref<ResultScreens> m_screens;
  Ref<ResultPanel> m_panel;
  int m_firstSign = 1;  ///< Of the signs that a loss type shows or hides.
  int m_checks = 0;
};

TEST_F(ResultTest, EightBallExplainsHowTheGameEnded) {
  Start(Game::EightBall);
  // One panel goes through the endings in turn, so leftovers of one would show in the next. In a
  // tip that comes with the message, "!@" stands for a line break: "Left!@early" is shown on two
  // lines.
  for (const Ending& ending : std::vector<Ending>{
           {0, 0, {}, "", ""},
           {-1, 0, {}, "", ""},
           {0, 2, {}, "opponent fouled on the 8.\nYou win", "Fouled on the 8"},
           {1, 2, {}, "The game is lost", "Fouled on the 8"},
           {0, 4, {}, "opponent ran out of time", "Ran out of time too often"},
           {1, 4, {{"", ""}}, "You ran out of time", "Ran out of time too often"},
           {1, 2, {{"NULL", "NULL"}}, "", ""},
           {1, 3, {{"Left!@early", "Gone"}}, "Left\nearly", "Gone"},
           {1, 9, {}, "", ""},
       }) {
    Check(ending);
  }
}

TEST_F(ResultTest, SnookerExplainsHowTheFrameEnded) {
  Start(Game::Snooker);
  // Snooker does not touch the first sign, so Check expects it as keptOn left it.
  m_firstSign = 2;
  for (const Ending& ending : std::vector<Ending>{
           {0, 3, {}, "opponent conceded", "Conceded the frame"},
           {1, 3, {}, "You conceded", "Conceded the frame"},
           {0, 1, {}, "opponent fouled on the last black", ""},
           {1, 1, {}, "The frame is lost", ""},
           {0, 4, {}, "opponent ran out of time", "Ran out of time too often"},
           {1, 4, {}, "You ran out of time", "Ran out of time too often"},
       }) {
    Check(ending);
  }
}

TEST_F(ResultTest, EightBallShowsTheOwnMoneyTheMultipleAndTheRuns) {
  Start(Game::EightBall);
  m_result.liShowMoneyResult = {-3000, 2700};
  // The own run comes first: 5 gives the badge with its number on the left, and 8 counts as a
  // cleaned table on the right.
  m_result.cMaxBallPotComboNum = {5, 8};
  ShowResult(1);
  EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr("sound_8ball_loss")));
  RunFor(1.1);
  EXPECT_EQ(Shown(m_panel, "root/gold_num/Text"), "-3,000");
  EXPECT_EQ(Shown(m_panel, "root/TX/tx_right/winner_text"), "x3");
  EXPECT_EQ(m_panel->At("root/TX/tx_right/winner")->LocalPosition().x, -28);
  EXPECT_TRUE(Visible(m_panel, "root/TX/tx_right/combo/CleanTable"));
  EXPECT_TRUE(HasSprite(m_panel, "root/TX/tx_left/combo/combo", "8ball_combo_bg2"));
  EXPECT_TRUE(HasSprite(m_panel, "root/TX/tx_left/combo/combo/ImgNum", "8ball_combo_num5"));

  // A run of 1 is too short for a badge and 9 is no cleaned table. With a base point of 0 there is
  // nothing to divide by, so the multiple is hidden.
  m_result.cMaxBallPotComboNum = {1, 9};
  MatchTable::Instance().BasePoint = 0;
  ShowResult(1);
  RunFor(1.1);
  for (const char* part : {"tx_right/winner_text", "tx_right/combo/CleanTable", "tx_left/combo/combo"}) {
    EXPECT_FALSE(m_panel->At("root/TX")->At(part)->IsActive()) << part;
  }
}

TEST_F(ResultTest, SnookerShowsTheWinningsTheScoresAndTheBreaks) {
  Start(Game::Snooker);
  const auto own = MatchTable::Instance().MyPlayer<snooker::SNK_PlayerNode>();
  own->m_iGameScore = 54;
  own->m_iHighestComboScore = 30;
  // The same amounts and winner as in the eight-ball test, but snooker shows the winner's 2,700
  // where eight-ball shows the own -3,000.
  m_result.liShowMoneyResult = {-3000, 2700};
  ShowResult(1);
  RunFor(3.5);
  EXPECT_EQ(Shown(m_panel, "root/gold_num/Text"), "2,700");
  EXPECT_EQ(Shown(m_panel, "root/TX/tx_left/combo_snooker/SkorTinggi/Text"), "54");
  EXPECT_EQ(Shown(m_panel, "root/TX/tx_left/combo_snooker/combo/combo_num_text"), "30");
  EXPECT_FALSE(Visible(m_panel, "root/TX/tx_right/combo_snooker/SkorTinggi"));
  EXPECT_FALSE(Visible(m_panel, "root/TX/tx_right/combo_snooker/combo"));
  Click(m_panel->At("root/Btn_Layer/change"));
  EXPECT_EQ(TakeReports().back(), "game_result_onClick_continue change_table");

  // A panel that shows again starts without the last frame's score badges, time-out icons and bubbles.
  for (const char* row : {"root/TX/tx_left/", "root/TX/tx_right/"}) {
    for (const char* part : {"TX_tips/tips_btn_04", "TX_tips/tips", "combo_snooker/SkorTinggi"}) {
      EXPECT_FALSE(m_panel->At(std::string(row) + part)->IsActiveSelf()) << row << part;
    }
  }
}

TEST_F(ResultTest, WhatArrivesDuringTheBannerWaitsForThePanelAndDoesNotOutliveIt) {
  Start(Game::EightBall);
  // A foul ending has a banner of about 2 s, so the next three calls arrive before the panel.
  ShowResult(0, 2);
  m_screens->ShowLevelUp(XConvert::ToByte(PlayerUpdateLvdDef{.iAwardMoney = 500}));
  m_screens->SetPlayerRegame(kOtherSide, 12345679);
  m_screens->SetPlayerRegame(kOwnSide, 12345678);
  // 4.9 s after Show is about 2.9 s into the panel: the level-up is still held back, and it comes
  // by 5.2 s.
  RunFor(4.9);
  EXPECT_TRUE(Visible(m_panel, "root/TX/tx_right/regame"));
  EXPECT_FALSE(Visible(m_panel, "root/TX/tx_left/regame"));
  EXPECT_THAT(TakeReports(), ElementsAre("game_result_real_show"));
  RunFor(0.3);
  EXPECT_THAT(TakeReports(), ElementsAre("show_level_up_ani 500"));
  Click(m_panel->At("root/btn_loss_type_right"));
  EXPECT_TRUE(Visible(m_panel, "root/TX/tx_right/TX_tips/tips"));

  ShowResult(0);
  EXPECT_FALSE(Visible(m_panel, "root/TX/tx_right/regame"));
  MatchTable::Instance().SubPlayerNode(1);
  ShowResult(0);
  EXPECT_FALSE(Visible(m_panel, "root/TX/tx_right"));
}

TEST_F(ResultTest, PlayingAgainKeepsTheTableOnlyInAPrivateRoom) {
  Start(Game::EightBall);
  for (const auto& [gameId, how] : {std::pair{1009, "change_table"}, {2009, "regame"}}) {
    GlobeData::GetInstance().GetOrbelUserLoginData().iGameID = gameId;
    ShowResult(-1);
    // There is no banner here: the buttons are missing at 1.4 s and can be clicked at 2 s.
    RunFor(1.4);
    EXPECT_FALSE(Visible(m_panel, "root/Btn_Layer"));
    RunFor(0.6);
    Click(m_panel->At("root/Btn_Layer/again"));
    EXPECT_EQ(TakeReports().back(), std::string("game_result_onClick_continue ") + how);
    EXPECT_FALSE(m_panel->IsShow());
  }
}

TEST_F(ResultTest, LeftAloneItQuitsOnceAndThenIgnoresItsButtons) {
  Start(Game::EightBall);
  ShowResult(0);
  // The limit is 30 s: no quit at 29.8 s, one by 30.2 s. The two clicks that follow must add no
  // second report.
  RunFor(29.8);
  EXPECT_THAT(TakeReports(), ElementsAre("game_result_real_show"));
  RunFor(0.4);
  Click(m_panel->At("root/Btn_Layer/again"));
  Click(m_panel->At("root/Btn_back"));
  EXPECT_THAT(TakeReports(), ElementsAre("onClick_quit"));
}

TEST_F(ScreensTest, EachPropCoolsDownByItselfEvenWhileTheCardIsClosed) {
  SitDown(Game::EightBall);
  const auto card = PlaceCard();
  const auto props = card->At("Other/ImgBg/Button_DJ");
  card->Show(kOtherSide);
  RunFor(0.3);
  // The second click on 3 falls into its cool-down and is dropped, while 12 has its own. Button
  // and prop numbers differ: 3 sends 2 and 12 sends 15.
  for (const char* button : {"3", "3", "12"}) Click(props->At(button));
  EXPECT_THAT(TakeReports(), ElementsAre("prop 2 at 0", "prop 15 at 0"));
  EXPECT_TRUE(HasSprite(card, "Other/ImgBg/Button_DJ/12/icon", "8ball_grxx_dj_icon_vip6"));
  RunFor(2.4);
  // With a cool-down of 5 s, (5 - 2.4) / 5 = 0.52 of the mask is left.
  EXPECT_NEAR(props->At<Image>("3/mask")->FillAmount(), 0.5, 0.05);

  Click(Vec2(20, 20));
  EXPECT_FALSE(Visible(card, "."));
  // 2.4 + 2.5 + 0.3 makes 5.2 s since the click, about half of it with the card closed; a
  // cool-down that paused there would still block the prop.
  RunFor(2.5);
  card->Show(kOtherSide);
  RunFor(0.3);
  Click(props->At("3"));
  EXPECT_THAT(TakeReports(), ElementsAre("prop 2 at 0"));
}

TEST_F(ScreensTest, SnookersCardsShowTheFiguresAndMaskTheOtherId) {
  SitDown(Game::Snooker);
  // 2 of 3 is 66.7 percent and is cut to 66, not rounded.
  PlayerAt(kOwnSide)->AllNum = 3;
  PlayerAt(kOwnSide)->WinNum = 2;
  const auto card = PlaceCard();
  card->Show(kOwnSide);
  EXPECT_EQ(Shown(card, "Self/Text_WinRate"), "<color=#426DABFF>Win rate: </color><color=#B86291FF>66%</color>");
  EXPECT_EQ(Shown(card, "Self/Text_ID"), "ID:12345678");
  EXPECT_EQ(Shown(card, "Self/TextMoney"), "1.20M");
  card->Show(kOtherSide);
  // No games are set for the opponent, so the rate must be 0 without a division by zero.
  EXPECT_THAT(Shown(card, "Other/Text_WinRate"), HasSubstr(">0%<"));
  EXPECT_EQ(Shown(card, "Other/Text_ID"), "ID:****5679");
  EXPECT_FALSE(Visible(card, "Self"));
  EXPECT_FALSE(card->At("Other_VIP")->IsActiveSelf()) << "the opponent's VIP card hides with the others";
  card->Show(2);
  EXPECT_FALSE(Visible(card, "."));
}

TEST_F(ScreensTest, TheRulesCloseFromOutsideTheirPanelOnly) {
  SitDown(Game::EightBall);
  GdUtil::GlobalParams().m_iLanguageType = 1;
  const auto rules = Place<eightball::EB_RuleLayer>("8ball_Rule_Layer");
  rules->Show(1009);
  Click(rules->At("content_node"));
  EXPECT_THAT(Shown(rules, "content_node/8Ball_Content/Content/Choice/Text_Choice"), HasSubstr("\nIt is a foul"));
  Click(Vec2(20, 20));
  EXPECT_FALSE(Visible(rules, "."));
}

TEST_F(ScreensTest, ATipGoesByItsNameUntilItsTimeIsUp) {
  SitDown(Game::EightBall);
  const auto layer = AddLayer<eightball::EB_GameAniLayer>();
  int calls = 0;
  layer->ShowAniTip("Late", 2, "timeOut", [&] { ++calls; });
  RunFor(1.9);
  EXPECT_TRUE(layer->IsShowingAni("timeOut"));
  EXPECT_FALSE(layer->IsShowingAni("other"));
  EXPECT_EQ(calls, 0);
  RunFor(0.2);
  EXPECT_FALSE(layer->IsShowingAni("timeOut"));
  EXPECT_EQ(calls, 1);

  layer->ShowAniGameStart(false);
  layer->ShowAniCleanTable();
  // The relief's callback must still come despite ClearAllAni: calls goes from 1 to 2.
  layer->ShowGetRelief(100, [&] { ++calls; });
  EXPECT_TRUE(Visible(layer, "AniGameStart/Tip_Strong/ImgOtherTip"));
  layer->ClearAllAni();
  EXPECT_FALSE(Visible(layer, "AniGameStart") || Visible(layer, "AniCleanTable"));
  RunFor(3.2);
  EXPECT_EQ(calls, 2);
}

TEST_F(ScreensTest, ATwoLineTipAndTheBandOfWhoBreaksShowTogetherWithoutOverlapping) {
  SitDown(Game::Snooker);
  const auto layer = AddLayer<snooker::SNK_GameAniLayer>();
  layer->ShowAniTip(AG_GameText::GetText(8), 2);
  layer->ShowAniGameStart(false);
  RunFor(1);
  const Ref<SceneObject> tip = layer->At("AniTip/Tip_Weak/BG"), band = layer->At("AniGameStart/Tip_Strong/ImgOtherTip");
  EXPECT_THAT(Shown(layer, "AniTip/Tip_Weak/BG/Text"), HasSubstr("\n"));
  const auto spanOf = [](const Ref<SceneObject>& part) {
    const float a = ScreenPoint(part, {0.5f, 0}).y, b = ScreenPoint(part, {0.5f, 1}).y;
    return std::pair(std::min(a, b), std::max(a, b));
  };
  const auto [tipLow, tipHigh] = spanOf(tip);
  const auto [bandLow, bandHigh] = spanOf(band);
  EXPECT_TRUE(tipLow > bandHigh || tipHigh < bandLow);
}

TEST_F(ScreensTest, ANoticeGoesOnUnseenBeneathAnOpenPanel) {
  SitDown(Game::Snooker);
  const auto layer = AddLayer<snooker::SNK_GameAniLayer>();
  const Ref<SceneObject> panel = SceneObject::Create("Panel", m_canvas);
  panel->SetActive(false);
  layer->HideBeneath({panel, nullptr});
  const auto seen = [&] { return layer->GetObject().Get<GraphicGroup>()->alpha; };
  layer->ShowAniTip("Your turn", 2, "turn");
  RunFor(0.1);
  EXPECT_EQ(seen(), 1.f);
  panel->SetActive(true);
  RunFor(0.1);
  EXPECT_EQ(seen(), 0.f);
  // Hidden by alpha alone, the tip stays active and its 2 s go on; by the last check 2.3 s have
  // passed.
  EXPECT_TRUE(layer->IsShowingAni("turn"));
  panel->SetActive(false);
  RunFor(0.1);
  EXPECT_EQ(seen(), 1.f);
  RunFor(2);
  EXPECT_FALSE(layer->IsShowingAni("turn"));
}

TEST_F(ScreensTest, ARunShowsItsNumberAndSoundsIfEffectsAreOn) {
  SitDown(Game::EightBall);
  const auto layer = AddLayer<eightball::EB_GameAniLayer>();
  layer->ShowAniCombo(4);
  EXPECT_TRUE(HasSprite(layer, "AniCombo/eff_combo_2_4/Num", "8ball_combo_num4"));
  layer->ShowAniCombo(5);
  EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr("2combo"), HasSubstr("5combo")));
  // Passing false is what silences the effects here: the run of 7 is shown but not heard.
  SoundFactory::GetInstance()->SetEffectSoundOff(false);
  layer->ShowAniCombo(7);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  // The picture stays for about 1.5 s from the latest run, so 7 is there at 1.4 s and gone at 1.6
  // s.
  RunFor(1.4);
  EXPECT_TRUE(Visible(layer, "AniCombo/eff_combo_5_7"));
  EXPECT_FALSE(Visible(layer, "AniCombo/eff_combo_2_4"));
  RunFor(0.2);
  EXPECT_FALSE(Visible(layer, "AniCombo"));
}

TEST_F(ScreensTest, ABreakChangesColourAndSoundWithItsPoints) {
  SitDown(Game::Snooker);
  const auto layer = AddLayer<snooker::SNK_GameAniLayer>();
  // Pins both sides of each border: up to 12 is blue, 13 to 24 green, from 25 yellow.
  for (const auto& [points, color, clip] : {std::tuple{0, "blue", "2combo"},
                                            {12, "blue", "2combo"},
                                            {13, "green", "5combo"},
                                            {24, "green", "5combo"},
                                            {25, "yellow", "cleantable"}}) {
    layer->ShowAniScore(points);
    EXPECT_EQ(Shown(layer, "AniCombo/combo_num/combo_num_text"), std::to_string(points));
    EXPECT_TRUE(HasSprite(layer, "AniCombo/combo_bg_2", fmt::format("snooker_combo_{}_2", color))) << points;
    EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr(clip)));
  }
  // A negative break hides the picture that 25 points left up.
  layer->ShowAniScore(-1);
  EXPECT_FALSE(Visible(layer, "AniCombo"));
}

TEST_F(ScreensTest, EveryGameHasItsTextsInBothLanguages) {
  LoadLabels({"8ball", "snooker"});
  for (const auto& [gameId, ownTurn] : {std::pair{1009, 5}, {2009, 5}, {37, 4}}) {
    for (const int language : {0, 1}) {
      // Without this, a text file that failed to load could pass on the texts of the one before.
      AG_GameText::ClearText();
      AG_GameText::ReadTextFromFile(fmt::format("game_text_{}_{}", gameId, language));
      EXPECT_EQ(AG_GameText::GetText(ownTurn), "Your turn") << gameId << " " << language;
    }
  }
}

}  // namespace
}  // namespace games::match
