/*
 * Plays the eight-ball tutorial with a simulated pointer in the match scene and checks which
 * gestures each step accepts. The fixture turns a gesture into a drag on the real controls, lets
 * the physics run and waits for the guide's step number to move on. Other tests jump to a step or
 * ask the flow directly what it allows. Three tests end by starting a match, since leaving the
 * tutorial must hand over a full table and working controls.
 */
#include "engine/io/preferences.h"
#include "engine/render/screen.h"
#include "framework/config/globe_text.h"
#include "games/eightball/records.h"
#include "games/eightball/tutorial/guide_layer.h"
#include "games/match/flow/views.h"
#include "tests/games/eightball/pictured_match.h"

namespace games::eightball {
namespace {

class Tutorial : public PicturedMatch {
 protected:
  void Open() {
    LoadScene(kEightBall, true);
    RunFor(1);
  }
  void OpenAt(int step) {
    Open();
    while (Step() < step) Guide()->ShowNextStep();
    RunFrames(2);
  }

  static Ref<EB_GuideLayer> Guide() { return EB_GuideLayer::Instance(); }
  static int Step() { return Guide()->CurrentStep(); }
  static bool Says(const std::string& step, int gameText) {
    return Guide()->At(step + "/bg")->IsActive() &&
           TextAt(Guide(), step + "/bg/Text") == AG_GameText::GetText(gameText);
  }

  Vec2 OnScreen(Vec2 place) const {
    // A table position is flat, so it is raised to ball height before projection; at cloth level a
    // slanted camera would show it elsewhere.
    return Flow().m_cameraController->GetCurrentCamera()->WorldToScreen(
        physics::AtHeight(place, Flow().Physics().BallHeight()));
  }
  /// From the top of its travel, which is 384 long.
  void PullPowerBar(float power) {
    Drag(ScreenPoint(Flow().m_gameMainUI->At("ShootControl/Power")) + Vec2(0, 196), {0, -384 * power});
  }
  void TurnAimWheel(float pixels) { Drag(Flow().m_gameMainUI->At("ShootControl/MiaoZhunQi_mask"), {0, pixels}); }
  /// Clockwise, by a drag round the cue ball.
  void TurnCue(float degrees) {
    // The start point lies 0.5 from the table's origin, by 0.4 and 0.3, and turns about it. Eight
    // small moves keep the pointer near that arc, where one jump would cut across it: TurnCue(5)
    // goes 0.625 degrees at a time.
    const auto at = [&](float turned) {
      return OnScreen(physics::Flat(AngleAxis(turned, kUp) * Vec3(-0.4f, 0, -0.3f)));
    };
    PointerDown(at(0));
    for (int part = 1; part <= 8; ++part) PointerMove(at(degrees * part / 8));
    PointerUp(at(degrees));
  }
  /// Until the next step shows.
  bool Pots(int nextStep) {
    // Latched at each poll, so the pot counts even if ball 1 is back on the table when the next
    // step shows.
    bool potted = false;
    const bool ended = RunUntil(
        [&] {
          potted |= Flow().Physics().Ball(1).IsDown();
          return Step() == nextStep;
        },
        20);
    return ended && potted;
  }
  void ExpectAMatchToFollow() {
    EXPECT_FALSE(EB_GuideLayer::IsShowingGuide());
    EXPECT_FALSE(EB_GuideLayer::IsNeedShowGuide());
    Admit();
    Introduce();
    EB_GameStartServerDef start;
    for (int ball = 1; ball <= 15; ++ball) start.cBallIndex[ball - 1] = static_cast<int8_t>(ball);
    Say(match::MatchMessage::kGameStart, start);
    ASSERT_TRUE(RunUntil([this] { return Flow().m_gameMainUI->IsShow(); }));
    Say(match::MatchMessage::kHitServer, EB_HitServerDef{{.cTableNumExtra = 1}});
    for (const char* part : {"Self_Info", "Other_Info", "BasePoint", "Btn_Chat", "Btn_GameSet"}) {
      EXPECT_TRUE(Flow().m_gameMainUI->At(part)->IsActive()) << part;
    }
    EXPECT_TRUE(Flow().m_3DScene->GetTable()->At("GamingModel")->IsActive()) << "the table that the tutorial hid";
    EXPECT_EQ(std::ranges::count_if(Flow().Physics().Balls(), [](const auto& ball) { return ball->IsDown(); }), 0);
    // By the power bar, which asked the tutorial while it showed.
    PullPowerBar(0.5f);
    TakeSent(match::MatchMessage::kHitReq);
    TakeSent(match::MatchMessage::kHitResult);
  }
};

TEST_F(Tutorial, IsPlayedThroughByPointerWithNoSocketAndThenTheMatchConnects) {
  Open();
  Picture("tutorial_1");
  Click(Guide()->At("1_introduce/BG/Btn_next"));
  PullPowerBar(0.8f);  // Not yet.
  RunFor(0.3);
  Picture("tutorial_2");
  Click(OnScreen({0, 0.3257f}));
  ASSERT_EQ(Step(), 3);

  RunFor(1.2);
  Picture("tutorial_3");
  // A power of 0.1 is under this step's limit of 0.2, so the step stays and changes its text; 0.4
  // is over it and shoots.
  PullPowerBar(0.1f);
  EXPECT_TRUE(Says("3_power", 19));
  PullPowerBar(0.4f);
  ASSERT_TRUE(Pots(4));

  RunFor(0.8);
  Picture("tutorial_4");
  TurnCue(5);
  EXPECT_TRUE(Says("4_stick_move", 21));
  for (int tries = 0; tries < 30 && Step() == 4; ++tries) TurnCue(5);
  ASSERT_EQ(Step(), 5);

  RunFor(2.4);
  Picture("tutorial_5");
  // The way to the pocket, grown by now to most of its length: the guide's own line from ball 1 is to match it.
  const Vec2 onTheWay =
      OnScreen(physics::Flat(Flow().Physics().Ball(1).Body.position) + Normalized(Vec2(1, 0.3816f)) * 0.3f);
  const Pixel line = Graphics::Capture().At(FloorToInt(onTheWay.x), FloorToInt(onTheWay.y));
  EXPECT_TRUE(line.b > line.g + 15 && line.b > line.r + 60) << "blue, under the step's dark mask";
  PullPowerBar(0.8f);  // Not before the aim is right.
  TurnAimWheel(-40);
  EXPECT_TRUE(Says("5_angle", 22));
  for (int tries = 0; tries < 40 && !Says("5_angle", 23); ++tries) {
    // Steers by feedback: a slope above 0.3816 gets a drag up the screen, another a drag down,
    // until the text says that the aim is accepted.
    const Vec3 way = Flow().Physics().GetAimHitInfo().v3HitBallDir;
    TurnAimWheel(way.z / way.x > 0.3816f ? 100 : -100);
  }
  Picture("tutorial_5_aimed");
  PullPowerBar(0.5f);
  ASSERT_TRUE(Pots(6));

  Picture("tutorial_6");
  // The tutorial counts as done once its ending shows, yet the match connects only after the last
  // button.
  EXPECT_FALSE(EB_GuideLayer::IsNeedShowGuide());
  EXPECT_FALSE(IsLinked());
  Click(Guide()->At("6_ending/BG/Btn_next"));
  ExpectAMatchToFollow();
  Picture("tutorial_then_match");
}

TEST_F(Tutorial, ResumesAtTheSecondShot) {
  // Steps 4 and 5 share the second shot, so reopening after a stop at 5 begins at 4, with ball 1
  // back in its place.
  OpenAt(5);
  RestartEngine();
  module::RegisterTypes();
  Open();
  EXPECT_EQ(Step(), 4);
  EXPECT_NEAR(Flow().Physics().Ball(1).Body.position.x, 0.6f, 1e-3);
}

TEST_F(Tutorial, ItsSpotlightsFollowTheControlsOnAWideScreen) {
  Screen::SetSize(2400, 1080);
  Open();
  for (const auto& [step, part, control] : {std::tuple{3, "3_power", "Power"}, {5, "5_angle", "MiaoZhunQi_mask"}}) {
    while (Step() < step) Guide()->ShowNextStep();
    RunFor(1);
    const Vec2 wanted = ScreenPoint(Flow().m_gameMainUI->At("ShootControl")->At(control));
    EXPECT_LT(glm::distance(ScreenPoint(Guide()->At(part)->At("mask/ImgMask")), wanted), 1) << part;
    EXPECT_NEAR(ScreenPoint(Guide()->At(part)->At("finger")).x, wanted.x, 1) << part;
    Picture(fmt::format("tutorial_{}_wide", step));
  }
}

TEST_F(Tutorial, SkippedAtItsWelcomeConnectsOnlyThenToAMatchThatCanBePlayed) {
  Open();
  RunFor(60);  // Two turns' time: nothing is seated while the tutorial waits.
  EXPECT_FALSE(IsLinked());
  Click(Guide()->At("Button_skip"));
  ExpectAMatchToFollow();
}

TEST_F(Tutorial, MayBeSkippedInTheMiddleOfAShot) {
  OpenAt(3);
  PullPowerBar(0.6f);
  RunFor(0.7);
  Click(Guide()->At("Button_skip"));
  RunFor(1);
  ExpectAMatchToFollow();
}

TEST_F(Tutorial, JudgesPowerAndAimAtTheirLimits) {
  OpenAt(3);
  // The limits themselves are refused: 0.2 is too weak at step 3 and 0.3 at step 5, while 0.01
  // more passes.
  EXPECT_FALSE(Flow().AllowsControl("power", "pointer_up", 0.2f));
  EXPECT_TRUE(Flow().AllowsControl("power", "pointer_up", 0.21f));
  EXPECT_FALSE(Flow().AllowsControl("wheel", "pointer_down", 0));

  while (Step() < 5) Guide()->ShowNextStep();
  for (const Vec3 way : {Vec3(1, 0, 0.3258f), {1, 0, 0.4374f}, {-1, 0, -0.38f}, {1, 0, 0.3816f}}) {
    // Each pass judges the direction set by the pass before, and the last direction is judged
    // after the loop. Slopes 0.3258 and 0.4374 miss on either side of 0.3816; (-1, 0, -0.38) has a
    // fitting slope but points the other way.
    EXPECT_FALSE(Flow().AllowsControl("power", "pointer_down", 0)) << way.z;
    Flow().Physics().SetAimHitInfo({.iAimHitType = physics::kAimBall, .v3HitBallDir = way});
    // The aim is judged when the wheel is let go, so this call matters though its answer is
    // dropped.
    Flow().AllowsControl("wheel", "pointer_up", 0);
  }
  EXPECT_FALSE(Flow().AllowsControl("wheel", "pointer_down", 0));
  EXPECT_FALSE(Flow().AllowsControl("power", "pointer_up", 0.3f));
  EXPECT_TRUE(Flow().AllowsControl("power", "pointer_up", 0.31f));
}

}  // namespace
}  // namespace games::eightball
