/*
 * Drives the cue, its guide and the cue ball's view by pointer events and direct calls, then reads
 * where they end up. A test opens a racked table, arranges the balls it needs, aims, steps frames
 * and looks at positions, or at the notes the controller took of what the views reported. `Touch`
 * goes through the cue's event handlers, while `Aim` sets the direction itself and shows the
 * guide. Angles are yaw in degrees, 0 along +z and 90 along +x. Timed moves are checked partway
 * and past their end, with frames of a sixtieth of a second.
 */
#include "engine/host/host.h"
#include "engine/io/preferences.h"
#include "games/eightball/send_msg.h"
#include "games/eightball/table_item.h"
#include "tests/games/table/table_test.h"

namespace games::match {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the cue directions that are sent through it.
struct NotingLink : QueuedDispatcher {
  bool Connect(const std::string&, uint32_t) override { return true; }
  bool Connect(const std::string&, const std::string&) override { return true; }
  bool IsConnect() const override { return true; }
  int SendList(const RecordList&, int) override { return kSendFailed; }
  // Unpacks the message at once, so that a test compares directions and not bytes. Returning the
  // full size reports the send as complete.
  int SendBytes(Bytes message, int msgType) override {
    EXPECT_EQ(msgType, 40978);
    const auto [x, z] = XConvert::ToObject<MoveStickInfoDef>(message).f2StickDir;
    sent.emplace_back(x, 0, z);
    return static_cast<int>(message.size());
  }

  std::vector<Vec3> sent;
};

// Its tests read the cue's yaw and the guide's markers, which are children of one object on the
// table.
class Cue : public TableTest {
 protected:
  /// Those of an open table, on which any ball but the 8 may be hit first.
  static void UseModels() {
    Host::Provide("com.base.AndroidApi", "GetSelfAppVersion", [](Arguments) { return Value("1.0"); });
    GdUtil::Init<eightball::EB_PlayerNode, eightball::EB_TableItem, eightball::EB_GlobalParams>();
  }

  // Brings the yaw into the signed range, so that a cue turned to 185 degrees reads as -175.
  float Angle() const { return AngleBetween(0, cue->GetObject().Euler().y); }
  Vec2 OnScreen(int id) const { return rig->GetCurrentCamera()->WorldToScreen(View(id).Position()); }
  SceneObject& Marker(std::string_view part = ".") const { return *table->At("GamingModel/AimBall")->At(part); }

  // Lists the markers in the order of the children, which the tests' ElementsAre depends on.
  std::vector<std::string> ShownParts() const {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& part : Marker().Children()) {
      if (part->IsActive()) names.push_back(part->Name());
    }
    return names;
  }

  /// A tap when `from` is `to`. The canvas sends a click after a drag, too.
  void Touch(Vec2 from, Vec2 to) {
    PointerEvent event;
    event.position = from;
    cue->EventTrigger_OnPointerDown(event);
    event.position = to;
    event.delta = to - from;
    // A tap must not send a drag, not even one of zero length, so that the two gestures stay
    // apart.
    if (from != to) cue->EventTrigger_OnDrag(event);
    cue->EventTrigger_OnPointerUp(event);
    cue->EventTrigger_OnPointerClick(event);
  }
};

TEST_F(Cue, AppearsBehindTheCueBallAndFollowsDragsAndTaps) {
  Open(Game::EightBall);
  Arrange({{0, {0, 0}}, {1, {0.5f, 0}}, {2, {0, 0.3f}}});
  cue->ShowWaitPlayerShoot();
  // With no direction set yet the cue aims along +x, so it stands 0.11 behind the ball on the -x
  // side.
  EXPECT_THAT(cue->GetObject().Position(), IsAt(-0.11f, 0.0575f, 0));

  // A quarter turn anticlockwise that ends on a ball; the preference is held between 0.5 and 2.
  for (const auto& [preference, angle] : {std::pair(1.f, 45.f), {5.f, 0.f}, {0.1f, 67.5f}}) {
    // The drag sweeps 90 degrees round the cue ball, and the cue turns by half of that times the
    // preference: 1 gives 45 and so 90 - 45 = 45, 5 is held at 2 and gives 90, 0.1 is held at 0.5
    // and gives 22.5. The first and last also show that the click after the drag does not aim at
    // the ball it ended on.
    Preferences::SetFloat("bld_set_sensitivitas", preference);
    cue->SetAimDir(kRight, false, false);
    Touch(OnScreen(1), OnScreen(2));
    EXPECT_NEAR(Angle(), angle, 0.01f) << preference;
  }

  // A tap far from every ball leaves the direction alone, whereas one 15 pixels beside a ball
  // still counts as that ball and aims at its centre, hence exactly 0.
  Touch(OnScreen(0) - Vec2(200), OnScreen(0) - Vec2(200));
  EXPECT_NEAR(Angle(), 67.5f, 0.01f);
  Touch(OnScreen(2) + Vec2(15, 0), OnScreen(2) + Vec2(15, 0));
  EXPECT_NEAR(Angle(), 0, 0.01f);

  // While the guide for players shows, the controller is asked first and refuses, so the tap on
  // ball 1 does not turn the cue to 90.
  controller->showsGuide = true;
  Touch(OnScreen(1), OnScreen(1));
  EXPECT_NEAR(Angle(), 0, 0.01f);
  EXPECT_THAT(TakeNotes(), ElementsAre("stick pointer_down", "stick pointer_up"));
}

TEST_F(Cue, TurnsInThreeDimensionsOnlyOnceTheCameraIsBehindIt) {
  Open(Game::EightBall);
  Arrange({{0, {0, 0}}, {1, {0.5f, 0}}, {2, {0.3f, 0.3f}}});
  rig->SetCameraType(CameraType::CT_3D);
  Aim({1, 0});
  EXPECT_TRUE(cue->At("Stick_3D")->IsActive());
  EXPECT_FALSE(cue->At("Stick_2D")->IsActive());
  // The camera has not gone behind the cue yet, so this drag must change nothing; the same drag
  // below, once it has, turns the cue by 10 degrees for its 20 pixels.
  Touch({600, 100}, {620, 100});
  EXPECT_NEAR(Angle(), 90, 0.01f);

  rig->PreShowWaitPlayerShoot(View(0).Position(), cue->GetObject().Position());
  RunFor(0.25);
  Touch({600, 100}, {620, 100});
  EXPECT_NEAR(Angle(), 100, 0.01f);
  Touch(OnScreen(2), OnScreen(2));
  EXPECT_NEAR(Angle(), 45, 0.01f);
}

TEST_F(Cue, SendsItsDirectionTwiceASecondAndOnlyWhenItHasChanged) {
  Open(Game::EightBall);
  UseModels();
  const auto link = std::make_shared<NotingLink>();
  DispatcherUtil::RegisterDispatcher("", link);
  AG_SendMsg::SetInstance(std::make_shared<eightball::EB_SendMsg>());
  Aim({1, 0});
  // Nothing may be sent before `NeedSendStickPos` is set, however long the cue is shown.
  RunFor(1);
  EXPECT_THAT(link->sent, IsEmpty());

  cue->NeedSendStickPos = true;
  // Four intervals of half a second pass, but the direction stays the same, so only the first
  // sends. It has the length of the cue's distance from the ball, 0.11.
  RunFor(2.1);
  EXPECT_THAT(link->sent, ElementsAre(IsAt(0.11f, 0, 0)));
  // Sixty frames make one second of steady turning, which adds two messages to the first.
  for (int frame = 0; frame < 60; ++frame) {
    cue->MoveByAngle(0.1f, 0);
    RunFrame();
  }
  EXPECT_EQ(link->sent.size(), 3);
  RunFor(2);
  // The forced message goes out although the direction has rested since the last one; the other of
  // the two new ones carries the turning that was still unsent.
  cue->ForceSendMoveInfo();
  EXPECT_EQ(link->sent.size(), 5);
}

TEST_F(Cue, TurnsTheShortWayToAReceivedDirection) {
  Open(Game::EightBall);
  // Directions have the length 0.11, as those that the cue sends.
  const auto direction = [](float degrees) { return AngleAxis(degrees, kUp) * kForward * 0.11f; };
  Aim(physics::Flat(direction(175)));
  EXPECT_TRUE(cue->SetAimDir(direction(-175), true, true));
  // From 175 to -175 is 10 degrees by way of 180. Twelve frames are 0.2 of the turn's 0.5 seconds,
  // so 4 degrees are done; the long way round would be far from 179.
  RunFrames(12);
  EXPECT_NEAR(Angle(), 179, 0.01f);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  // With these the turn has had 31 frames, just over its half second, and reports its end once.
  RunFrames(19);
  EXPECT_NEAR(Angle(), -175, 0.01f);
  EXPECT_THAT(TakeNotes(), ElementsAre("turned true"));

  // A difference this small counts as no change: the call returns false, and neither a turn nor a
  // report follows.
  EXPECT_FALSE(cue->SetAimDir(direction(-175) + Vec3(2e-7f, 0, 0), true, false));
  RunFor(1);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(Cue, DrawsBackByItsPowerAndThenStrikes) {
  Open(Game::EightBall);
  struct Case {
    // `furthest` is the greatest distance from the cue ball and `seconds` the time from the start
    // of the shot until the cue hides. A power of 7 is held at 1, as its note shows, and draws the
    // cue back 0.3 beyond its resting 0.11; a power of 0 does not draw it back.
    float power, furthest, seconds;
    const char* note;
  };
  for (const Case& stroke : {Case{7, 0.41f, 0.66f / 3.5f, "struck 1"}, {0, 0.11f, 0.36f, "struck 0"}}) {
    Aim({1, 0});
    cue->SetPowerPercent(stroke.power);
    scene->BeginShoot();
    const double start = Clock::Now();
    float furthest = 0;
    // The controller only notes the strike, so the ball stays put and the distance is the cue's
    // alone. Steps of a millisecond keep both measurements within their tolerances, and the limit
    // of one second ends the loop if the cue never hides.
    while (cue->State() != ShootState::E_HIDE && Clock::Now() < start + 1) {
      RunFrame(0.001);
      furthest = std::max(furthest, glm::distance(cue->GetObject().Position(), View(0).Position()));
    }
    EXPECT_NEAR(furthest, stroke.furthest, 0.004f);
    EXPECT_NEAR(Clock::Now() - start, stroke.seconds, 0.005);
    EXPECT_THAT(TakeNotes(), ElementsAre(stroke.note));
    EXPECT_FALSE(cue->GetObject().IsActive());
  }
}

TEST_F(Cue, GuideShowsWhatTheCueBallMeetsFirst) {
  Open(Game::EightBall);
  UseModels();
  constexpr float kRadius = 0.0285f;
  Arrange({{0, {0, 0}}, {1, {0.5f, 0}}, {8, {-0.5f, 0}}});

  Aim({1, 0});
  EXPECT_THAT(ShownParts(), ElementsAre("Line", "CueBallPath", "ObjectBallPath", "Ghost", "Ring", "ObjectBallRing"));
  // The ghost of the cue ball touches ball 1 when their centres are two radii apart: 0.5 - 0.057 =
  // 0.443. The aiming line ends one radius before that.
  EXPECT_THAT(Marker("Ring").Position(), IsAt(0.443f, 0.03f, 0));
  EXPECT_THAT(Marker("Line").ToWorld(-kForward), IsAt(0.443f - kRadius, 0.03f, 0));
  EXPECT_THAT(Marker("ObjectBallPath").ToWorld(-kForward), IsAt(0.5f + 3 * kRadius, 0.03f, 0));
  EXPECT_THAT(Marker("CueBallPath").ToWorld(-kForward), IsAt(0.443f, 0.03f, 1.5f * kRadius));

  // A cut of 60 degrees, without showing the guide anew.
  cue->SetAimDir({std::sqrt(0.25f - 3 * kRadius * kRadius), 0, std::sqrt(3.f) * kRadius}, false, false);
  // The direction is 0.5 long and passes ball 1, at the same distance, by the square root of 3
  // times the radius. That is twice the radius times the sine of 60 degrees, hence the cut. The
  // struck ball's line is half the 2.5 radii of the head-on shot in the snooker test.
  RunFrame();
  EXPECT_NEAR(Marker("ObjectBallPath").LocalScale().z, 1.25f * kRadius, 1e-4f);
  EXPECT_NEAR(Marker("CueBallPath").LocalScale().z, 1.25f * kRadius, 1e-4f);

  // The 8 may not be hit first, so the ring of an error replaces the usual one and no paths are
  // drawn. A cushion keeps the usual ring, and a line that meets neither ball nor cushion gets
  // that of an error again.
  Aim({-1, 0});
  EXPECT_THAT(ShownParts(), ElementsAre("Line", "Ghost", "ErrorRing"));
  EXPECT_EQ(shots->GetAimHitInfo().iBallID, 8);
  Aim({1, 1});
  EXPECT_THAT(ShownParts(), ElementsAre("Line", "Ghost", "Ring"));
  EXPECT_EQ(shots->GetAimHitInfo().iAimHitType, physics::kAimCushion);
  Aim({0, 1});
  EXPECT_THAT(ShownParts(), ElementsAre("Line", "Ghost", "ErrorRing"));
  EXPECT_EQ(shots->GetAimHitInfo().iAimHitType, physics::kAimNothing);
  cueBall->SetShowAimLine(false);
  EXPECT_THAT(ShownParts(), IsEmpty());
}

TEST_F(Cue, SnookersGuideReachesFurtherAndDrawsLongerLines) {
  Open(Game::Snooker);
  Arrange({{0, {-1.6f, 0}}, {1, {1.6f, 0}}});
  Aim({1, 0});
  EXPECT_TRUE(Marker("ObjectBallPath").IsActive());
  EXPECT_NEAR(Marker("ObjectBallPath").LocalScale().z, 2.5f * 0.033f, 1e-4f);

  // A panel that asks for the long line. `RefreshAimLine` takes it up without a new aim and adds 3
  // to the cue ball's path.
  struct Panel : physics::IShotTestPanel {
    int TestType() const override { return 0; }
    bool LongAimLine() const override { return true; }
    void SetShootInfo(const std::string&) override {}
  } panel;
  Service<physics::ShotServices>().FindTestPanel = [&] { return &panel; };
  cueBall->RefreshAimLine();
  EXPECT_NEAR(Marker("CueBallPath").LocalScale().z, 3 + 0.5f * 0.033f, 1e-4f);
}

TEST_F(Cue, BallGlidesUnderAHandToAReceivedPlace) {
  Open(Game::EightBall);
  Arrange({{0, {0, 0}}});
  // The received height of 9 is ignored: the ball keeps its own. After 12 of 30 frames it has
  // covered two fifths of the way, and the last argument comes back in the report.
  cueBall->SetPosByNet({-0.5f, 9, 0.25f}, 0.5f, 2);
  RunFrames(12);
  EXPECT_THAT(View(0).Position(), IsAt(-0.2f, 0.0575f, 0.1f));
  EXPECT_TRUE(View(0).At("MoveHand")->IsActive());
  RunFrames(19);
  EXPECT_FALSE(View(0).At("MoveHand")->IsActive());
  EXPECT_THAT(TakeNotes(), ElementsAre("glided -0.50 0.25 2"));

  // The ball is already there, so the report comes at once, without a frame.
  cueBall->SetPosByNet({-0.5f, 0, 0.25f}, 0.5f, 1);
  EXPECT_THAT(TakeNotes(), ElementsAre("glided -0.50 0.25 1"));
}

}  // namespace
}  // namespace games::match
