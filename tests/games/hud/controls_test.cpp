/*
 * Drives the shot controls of the HUD by pointer: the power bar, the aim wheel, the table's touch
 * area, the spin picker and the ring for a ball in hand. A test starts a turn, drags or clicks,
 * then compares the cue, the widgets and the notes that the match object collected. Reading notes,
 * log lines or sounds also uses them up, so a check covers what came since the one before, and a
 * leftover would fail the next.
 */
#include "engine/io/preferences.h"
#include "games/snooker/send_msg.h"
#include "tests/games/hud/hud_test.h"

namespace games::match {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

class Controls : public HudTest {
 protected:
  /// At 1280 x 720 the cue's tip travels 384 pixels down from y 507.72.
  static Vec2 BarPoint(float power) { return {52, 507.72f - 384 * power}; }

  Ref<SceneObject> Wheel() const { return hud->At("ShootControl/MiaoZhunQi_mask"); }
  float StripY(int strip) const { return Wheel()->At(fmt::format("WheelMask/scale_{}", strip))->LocalPosition().y; }
  float CueHeading() const { return Heading(cue->GetObject().Forward()); }
  /// The degrees by which the cue turns.
  float TurnWheelBy(float pixels) {
    // The result is signed, because the heading is taken before and after: a drag up the screen
    // gives a negative angle.
    const float before = CueHeading();
    Drag(Wheel(), {0, pixels}, 1);
    return AngleBetween(before, CueHeading());
  }

  Vec2 Marker() const { return spin->At("StickRoot")->LocalPosition(); }
  std::vector<std::string> Logged(const std::string& start) {
    // Takes all the Info lines and keeps those with the prefix. The others are gone too, so a
    // later call with another prefix cannot find them.
    std::vector<std::string> lines = TakeLogged(LogLevel::Info);
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
    return lines;
  }
};

const Vec2 kMiddle{640, 360};

TEST_F(Controls, ThePowerBarShootsWhenLetGoAboveThreePercent) {
  StartTurn(Game::EightBall);
  const struct {
    // The power comes from where the pointer is, not from how far it moved: a press and release at
    // 0.25 shoots with 0.25. Places beyond the ends are clamped, so 1.3 gives full power and -0.4
    // gives none, hence no shot. 0.029 and 0.031 lie on either side of the threshold.
    float pressAt, releaseAt;
    Notes reported;
  } cases[] = {
      {0, 0.5f, {"drag_to_shoot 0.50"}},
      {0.25f, 0.25f, {"drag_to_shoot 0.25"}},
      {0.5f, 1.3f, {"drag_to_shoot 1.00"}},
      {0.5f, -0.4f, {}},
      {0.029f, 0.029f, {}},
      {0.031f, 0.031f, {"drag_to_shoot 0.03"}},
  };
  const Ref<SceneObject> knob = hud->At("ShootControl/Power/club/eff_jindu_mask/jindu_position");
  for (const auto& each : cases) {
    PointerDown(BarPoint(each.pressAt));
    PointerMove(BarPoint(each.releaseAt));
    EXPECT_NEAR(hud->GetPowerPercent(), Clamp01(each.releaseAt), 1e-4);
    // The knob sinks from 6 to 0 as the power grows, so it is at 3 for half power, and it springs
    // back to 6 on release.
    EXPECT_NEAR(knob->LocalPosition().y, 6 - 6 * Clamp01(each.releaseAt), 1e-3);
    PointerUp(BarPoint(each.releaseAt));
    EXPECT_EQ(Reported(), each.reported) << each.releaseAt;
    EXPECT_EQ(knob->LocalPosition().y, 6);
  }
  EXPECT_THAT(Logged("guide test power"), IsEmpty());
}

TEST_F(Controls, APowerBarThatWasHiddenWhileHeldDoesNotShoot) {
  StartTurn(Game::EightBall);
  PointerDown(BarPoint(0.8f));
  // Hiding the controls ends the press. The move and release that follow belong to no press, so
  // they must neither set a power nor shoot.
  hud->ShowShootController(false);
  hud->ShowShootController(true);
  EXPECT_EQ(hud->GetPowerPercent(), 0);
  PointerMove(BarPoint(0.5f));
  PointerUp(BarPoint(0.5f));
  EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(Controls, TheTutorialDecidesWhatTheBarAndTheWheelMayDo) {
  StartTurn(Game::EightBall);
  match->showsGuide = true;
  Click(BarPoint(0.4f));
  EXPECT_EQ(Reported(), (Notes{"power pointer_down 0.00", "power pointer_up 0.40", "direct drag_to_shoot 0.40"}));
  // The release is still asked about, but a refusal holds the shot back. The wheel has turned by
  // the time it is let go, so the same refusal does not undo its turn.
  match->refusedEvent = "pointer_up";
  Click(BarPoint(0.4f));
  EXPECT_EQ(Reported(), (Notes{"power pointer_down 0.00", "power pointer_up 0.40"}));
  EXPECT_NE(TurnWheelBy(90), 0);
  EXPECT_EQ(Reported(), (Notes{"wheel pointer_down 0.00", "wheel pointer_drag 0.00", "wheel pointer_up 0.00"}));

  // Refusing the press cancels the whole gesture: no question follows at the release, and the
  // wheel stays still.
  match->refusedEvent = "pointer_down";
  Drag(BarPoint(0), {0, -200});
  EXPECT_EQ(Reported(), Notes{"power pointer_down 0.00"});
  EXPECT_EQ(TurnWheelBy(90), 0);
}

TEST_F(Controls, TheWheelTurnsTheCueByTheSensitivity) {
  StartTurn(Game::EightBall);
  EXPECT_NEAR(TurnWheelBy(90), -0.25f, 2e-3);
  // A drag of 90 pixels turns the cue by 0.25 degrees at the default setting. A setting of 5 only
  // doubles that and 0.1 only halves it, so extreme values are held within limits.
  for (const auto [setting, degrees] : {std::pair(5.f, 0.5f), {0.1f, 0.125f}}) {
    Preferences::SetFloat("bld_set_sensitivitas", setting);
    EXPECT_NEAR(TurnWheelBy(-90), degrees, 2e-3) << setting;
  }
  // The strips repeat every 332 units. The three drags add up to -90, which shows as 242; another
  // 98 makes 340, which wraps to 8, with the second strip one length below.
  EXPECT_NEAR(StripY(0), 332 - 90, 0.01);
  TurnWheelBy(98);
  EXPECT_NEAR(StripY(0), 8, 0.01);
  EXPECT_NEAR(StripY(1), 8 - 332, 0.01);
}

TEST_F(Controls, TheWheelTurnsTheCueByTheDragInItsOwnUnitsOnEveryScreen) {
  // The canvas keeps 720 units of height: 1.5 pixels a unit on a 1080 screen, and 0.8 on a 768 one, which shows a
  // band 576 pixels high.
  const struct {
    int width, height;
    // Twice the drag in canvas units, over the screen's height in pixels. On the 1080 screen 90
    // pixels are 60 units, so the cue turns by 120 / 1080, or 0.11 degrees.
    float degrees;
  } cases[] = {{1280, 720, -2 * 90.f / 720}, {2400, 1080, -2 * 60.f / 1080}, {1024, 768, -2 * 112.5f / 768}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.height);
    Screen::SetSize(each.width, each.height);
    StartTurn(Game::EightBall);
    EXPECT_NEAR(TurnWheelBy(90), each.degrees, 1e-3);
  }
}

TEST_F(Controls, TheWheelTicksAtFirstThenByDistanceAndOnEachReversal) {
  StartTurn(Game::EightBall);
  const Vec2 start = ScreenPoint(Wheel());
  PointerDown(start);
  // A tick is due every 21.6 pixels.
  for (const auto [y, ticks] : {std::pair(12, 1), {30, 0}, {35, 1}, {34, 1}, {33, 0}}) {
    // The first move ticks at 12. At 30 only 18 pixels have passed since then, at 35 it is 23, so
    // a tick is due. 34 turns back and ticks at once; 33 goes on the same way and is silent.
    PointerMove(start + Vec2(0, y));
    EXPECT_EQ(TimesHeard("sound_8ball_adjust"), ticks) << y;
  }
}

TEST_F(Controls, SnookerIgnoresTheSensitivityLogsThePowerAndHasNoTutorialShot) {
  StartTurn(Game::Snooker);
  Preferences::SetFloat("bld_set_sensitivitas", 2);
  EXPECT_NEAR(TurnWheelBy(90), -0.25f, 2e-3);
  Drag(BarPoint(0), {0, -192}, 3);
  EXPECT_EQ(Logged("guide test power : ").size(), 3);
  EXPECT_EQ(Reported(), Notes{"drag_to_shoot 0.50"});

  match->showsGuide = true;
  Drag(BarPoint(0), {0, -192});
  EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(Controls, TheTableTurnsTheCueOnlyWhileOneIsBound) {
  StartTurn(Game::EightBall);
  const float before = CueHeading();
  Drag({800, 310}, {0, 120});
  EXPECT_EQ(CueHeading(), before);
  Scenes::Find("UI_Root/UI Canvas/0/StickTouchPanel")->Get<CueTouchArea>()->Set3DStick(cue);
  Drag({800, 310}, {0, 120});
  EXPECT_GT(std::abs(AngleBetween(before, CueHeading())), 1);
}

TEST_F(Controls, ATapOnTheBallPicksTheSpinAndOneBesideItCloses) {
  StartTurn(Game::EightBall);
  spin->Show();
  const struct {
    Vec2 tap;
    float radius, angle;
    Vec2 marker;
  } cases[] = {
      {{0, 100}, 0.407f, 90, {0, 100}},
      {{-209, 0}, 0.6f, 180, {-147.42f, 0}},
      {{190, 190}, 0.6f, 180, {-147.42f, 0}},  // In the corner of the ball's square.
      {{3, -3}, 0, -45, {0, 0}},
  };
  for (const auto& each : cases) {
    // A full radius is 245.7 pixels, so a tap 100 away gives 0.407, and one 209 away is capped at
    // 0.6. The corner tap is 269 away, outside the circle, and leaves the earlier choice alone.
    // The last tap is so near the middle that it snaps to 0, though its angle is kept.
    Click(kMiddle + each.tap);
    EXPECT_NEAR(spin->SideRadiusPercent(), each.radius, 1e-3);
    EXPECT_NEAR(AngleBetween(spin->m_fSideAngle, each.angle), 0, 0.1);
    EXPECT_LT(glm::distance(Marker(), each.marker), 0.1f);
  }
  Click(kMiddle + Vec2(400, 0));
  EXPECT_FALSE(spin->GetObject().IsActive());
  EXPECT_EQ(TimesHeard("sound_8ball_button"), 1);
}

TEST_F(Controls, ADragAnywhereMovesTheSpinWithinItsLimits) {
  StartTurn(Game::EightBall);
  spin->Show();
  // A drag counts 210 pixels to a full radius, so 63 gives 0.3. It starts beside the ball, where a
  // mere tap would close the panel.
  Drag(kMiddle + Vec2(400, 0), {0, -63}, 1);
  EXPECT_TRUE(spin->GetObject().IsActive());
  EXPECT_NEAR(spin->SideRadiusPercent(), 0.3f, 1e-4);
  EXPECT_THAT(hud->At("ShootControl/Btn_SetBallSide/ImgRedPoint")->LocalPosition(), IsAt(0, -10.5f, 0, 0.01f));

  // Going back by 55 leaves 0.038, which is pulled to 0. Coming from 0, a smaller 0.03 is kept, or
  // slow drags could not leave the middle.
  Drag(kMiddle, {0, 55}, 1);
  EXPECT_EQ(spin->m_fSideRadiusPercent, 0) << "it snaps to the middle";
  spin->CallBack_TouchMove({6.3f, 0});
  EXPECT_NEAR(spin->m_fSideRadiusPercent, 0.03f, 1e-4) << "but can creep out of it";
  Drag(kMiddle, {500, 0});
  EXPECT_FLOAT_EQ(spin->SideRadiusPercent(), 0.6f);
  spin->ResetSideInfo();
  EXPECT_EQ(Marker(), Vec2(0));
}

TEST_F(Controls, TheOtherPlayersSpinWaitsMovesRestsAndCannotBeTouched) {
  StartTurn(Game::EightBall);
  spin->m_fSideRadiusPercent = 0.05f;
  EXPECT_FALSE(spin->ShowSyncByNet());
  EXPECT_FALSE(spin->GetObject().IsActive());

  spin->m_fSideRadiusPercent = 0.3f;
  ASSERT_TRUE(spin->ShowSyncByNet());
  // Nothing moves at 0.19 s, and at 0.35 s the marker is halfway to 73.71, which is 0.3 of 245.7.
  // That fits a wait of 0.2 s and a move of 0.3 s.
  RunFrame(0.19);
  EXPECT_EQ(Marker().x, 0);
  RunFrame(0.16);
  EXPECT_NEAR(Marker().x, 73.71f / 2, 0.1);
  Click(kMiddle + Vec2(0, 100));
  Click(kMiddle + Vec2(400, 0));
  Drag(kMiddle, {0, 50}, 1);
  RunFrame(0.2);
  EXPECT_NEAR(Marker().x, 73.71f, 0.1);
  EXPECT_TRUE(spin->GetObject().IsActive());
  EXPECT_THAT(Reported(), IsEmpty());
  RunFor(0.4);
  EXPECT_FALSE(spin->GetObject().IsActive());
  EXPECT_EQ(Reported(), Notes{"spin shown"});
}

class BallInHand : public Controls {
 protected:
  struct Sender : snooker::SNK_SendMsg {
    void SendMoveColorBallInfo(int ballId, float, int moveState) const override {
      colors.push_back({ballId, moveState});
    }
    // Mutable because the overridden method is const.
    mutable std::vector<std::pair<int, int>> colors;
  };

  BallInHand() {
    // The members are initialised before this body runs, so the sender already exists although it
    // is declared last.
    StartTurn(Game::Snooker);
    AG_SendMsg::SetInstance(sender);
    drag->SetTargetBall(&View(0));
  }

  Vec2 BallOnScreen() const { return rig->GetCurrentCamera()->WorldToScreen(View(0).Position()); }
  bool IsMarked() const { return drag->At("ImgPosIllegal")->IsActive(); }

  const std::shared_ptr<Sender> sender = std::make_shared<Sender>();
};

TEST_F(BallInHand, TheRingFollowsTheBallAndOnlyAFreePlaceIsSent) {
  Drag(BallOnScreen(), {0, 80});
  EXPECT_EQ(Reported(), (Notes{"picked up", "put down 80 mm away"}));
  EXPECT_LT(glm::distance(ScreenPoint(&drag->GetObject()), BallOnScreen()), 0.1f);
  EXPECT_THAT(Logged("SendMoveWhiteBallInfo"), testing::ElementsAre(StartsWith("SendMoveWhiteBallInfo [2]")));

  match->placeIsFree = false;
  const Vec2 start = BallOnScreen();
  PointerDown(start);
  PointerMove(start + Vec2(40, 0));
  EXPECT_TRUE(IsMarked());
  PointerUp(start + Vec2(40, 0));
  EXPECT_FALSE(IsMarked());
  EXPECT_THAT(Logged("SendMoveWhiteBallInfo"), IsEmpty());

  drag->SetTargetBall(nullptr);
  EXPECT_FALSE(drag->GetObject().IsActive());
}

TEST_F(BallInHand, ATimeOutPutsAHeldBallBackAndSendsNothing) {
  drag->CheckPosWhenTimeOut();
  const Vec2 start = BallOnScreen();
  PointerDown(start);
  PointerMove(start + Vec2(40, 0));
  // The time-out drops the ball where it was picked up, so the release that follows finds nothing
  // held and adds no second report.
  drag->CheckPosWhenTimeOut();
  PointerUp(start + Vec2(40, 0));
  EXPECT_EQ(Reported(), (Notes{"picked up", "put down 0 mm away"}));
  EXPECT_THAT(Logged("SendMoveWhiteBallInfo"), IsEmpty());
}

TEST_F(BallInHand, ItCannotBeDraggedInPerspective) {
  rig->SetCameraTypeImmediately(CameraType::CT_3D);
  RunFrame();
  // Discards what the change of camera reported, so that the check below sees the drag alone.
  Reported();
  Drag(&drag->GetObject(), {0, 80});
  EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(BallInHand, ATestColourIsSentAsAColour) {
  match->colorBall = 14;
  Drag(BallOnScreen(), {0, 80});
  EXPECT_EQ(Reported(), Notes{"colour picked up"});
  EXPECT_THAT(sender->colors, testing::ElementsAre(std::pair(14, 2)));
  EXPECT_THAT(Logged("SendMoveWhiteBallInfo"), IsEmpty());
}

}  // namespace
}  // namespace games::match
