// The course of a local shot, and what the game is told of it.
#include "physics/register_types.h"
#include "tests/physics/table_fixture.h"

namespace physics {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(EightBallTest, GuidePredictsBallsCushionsAndPockets) {
  // The offset of 0.0285 is half the distance between the centres at contact (0.057), and
  // asin(0.5) is 30 degrees.
  Lay({{0, {0, 0}}, {5, {0.5f, 0.0285f}}});
  table->ShowWaitPlayerShoot(false, false);
  const Vec3 cue = Ball(0).Body.position;

  const AimHitInfo ball = table->CastAim(cue, kRight).info;  // Half a ball: a cut of 30 degrees.
  EXPECT_EQ(ball.iBallID, 5);
  // At contact the centre is sqrt(0.057² - 0.0285²) = 0.04936 short of x = 0.5. The object ball
  // leaves along the line of centres, the cue ball at a right angle to it.
  EXPECT_THAT(Flat(ball.ptAimHitCenter), IsAt(0.45064f, 0));
  EXPECT_THAT(Flat(ball.v3HitBallDir), IsAt(0.86603f, 0.5f));
  EXPECT_THAT(Flat(ball.v3AimWhiteBallRefectDir), IsAt(0.5f, -0.86603f));

  const AimHitInfo cushion = table->CastAim(cue, {-0.6f, 0, 0.8f}).info;
  EXPECT_EQ(cushion.iAimHitType, kAimCushion);
  // The ball's centre stops at z = 0.4925, where x is -0.4925 * 0.6 / 0.8 = -0.36938. The rebound
  // just flips the sign of z.
  EXPECT_THAT(Flat(cushion.ptAimHitCenter), IsAt(-0.36938f, 0.4925f));
  EXPECT_THAT(Flat(cushion.v3AimWhiteBallRefectDir), IsAt(-0.6f, -0.8f));
  EXPECT_EQ(cushion.strHitObjName, "Board_LeftToppart_mid");

  const AimCast pocket = table->CastAim(cue, kForward);
  EXPECT_TRUE(pocket.isHit);
  // Aiming into a pocket still gives a hit and its point, but no kind of target.
  EXPECT_EQ(pocket.info.iAimHitType, kAimNothing);
  EXPECT_THAT(Flat(pocket.info.ptAimHitCenter), IsAt(0, 0.5095f));
}

TEST_F(EightBallTest, ObjectBallFollowsTheGuideWhateverTheSpinAndOnlyOneBallCarriesTheSound) {
  Lay({{0, {0, 0}}, {5, {0.5f, 0.0285f}}});
  Shoot({{1, 0}, 0.5f, 0.9f, kLeftSide});
  const Keyframes& path = Ball(5).m_arrMoveInfos;
  // Direction is taken over the 0.15 s after ball 5's first event, so strong side spin would show
  // here if it pushed the ball off the guide's 30 degrees.
  const Vec3 travelled = Interpolated(path, Events(5).front().fTime + 0.15f).ptPos - path.front().ptPos;
  EXPECT_NEAR(Angle(travelled, kRight), 30, 0.03f);
  EXPECT_EQ(Events(0).front().iState, 6);
  EXPECT_GT(Events(0).front().ucSoundVolume, 50);
  EXPECT_EQ(Events(5).front().iState, 1);
  // Both balls record the contact, but the volume is with the cue ball alone; otherwise one knock
  // would sound twice.
  EXPECT_EQ(Events(5).front().ucSoundVolume, 0);
  EXPECT_THAT(game->firstHits, ElementsAre(5));
  EXPECT_THAT(game->stops, ElementsAre(5));
  EXPECT_THAT(table->HitBoardBalls, ElementsAre(5));
  // Bits 0 and 5: the mask includes the cue ball, while HitBoardBalls lists ball 5 alone.
  EXPECT_EQ(table->EncodeShot().cushionMask, 0b100001u);
}

TEST_F(EightBallTest, PromisedHitThatMissesByAHairStillMovesTheBall) {
  // Along z = 0 the centres pass 0.05701 apart, a hundredth of a millimetre more than the two
  // radii of 0.057, so the balls never really touch.
  Lay({{0, {0, 0}}, {5, {0.3f, 0.05701f}}});
  table->SetAimHitInfo({kAimBall, 5, {0.3f, 0.0575f, 0}, kRight, kForward});
  StrikeWithoutAiming({{1, 0}, 0.15f});
  Simulate();
  EXPECT_THAT(game->firstHits, ElementsAre(5));
  // The ball moves only in the direction that the guide promised, +z, so x must stay exactly as it
  // was.
  EXPECT_EQ(Place(5).x, 0.3f);
  EXPECT_GT(Place(5).y, 0.0573f);
}

TEST_F(EightBallTest, FirstHitComesFromTheContactsWhenTheGuideNamesNoBall) {
  // Ball 3 lies behind the stroke: the cue ball has to come back off the cushion to reach it, so
  // the guide has no ball to name.
  Lay({{0, {0.8f, 0}}, {3, {0.5f, 0}}});
  Shoot({{1, 0}, 0.25f});
  EXPECT_THAT(game->firstHits, ElementsAre(3));
  EXPECT_FALSE(Ball(0).IsHitBoardAfterWhiteBallFirstHit);

  Lay({{0, {0, 0}}, {3, {0.9f, 0}}});
  Shoot({{1, 0}, 0.04f});
  EXPECT_THAT(game->firstHits, IsEmpty());
  EXPECT_THAT(game->stops, ElementsAre(3, 0));
  EXPECT_TRUE(Ball(3).Body.solid);
}

TEST_F(EightBallTest, StaleGuideDoesNotLetBallsPassThroughEachOther) {
  Lay({{0, {0, 0}}, {1, {0.4f, 0}}, {2, {0.7f, -0.13f}}});
  Aim({1, 0});
  // The guide still holds the straight aim, which would send ball 1 past ball 2. On the real line
  // the cue ball meets ball 1 about 0.02 off centre, and ball 1 leaves some 18 degrees towards -z,
  // into ball 2.
  StrikeWithoutAiming({{1, 0.05f}, 0.25f});
  Simulate();
  EXPECT_THAT(game->firstHits, ElementsAre(1));
  EXPECT_THAT(Place(2), testing::Not(IsAt(0.7f, -0.13f)));
}

TEST_F(EightBallTest, SimulationKeepsToItsBudgetButStaysAheadOfTheReplay) {
  // Each line that the shot logs costs a whole frame's budget.
  Log::Written().Add(table, [](const LogEntry&) { Clock::Advance(0.02); });
  Strike({{1, 0}, 1});
  // Zero asks for no particular time, so the budget alone ends each call: the first stops before
  // contact, the second soon after it.
  table->SimulateFrame(0);
  const float beforeContact = table->m_fMoveTime;
  EXPECT_FALSE(table->IsAfterFirstHit());
  table->SimulateFrame(0);
  EXPECT_TRUE(table->IsAfterFirstHit());
  EXPECT_LT(table->m_fMoveTime, beforeContact + 0.11f);

  table->ShootOnWhiteBall(1);
  // Here the replay is at 1 s, and the simulation has to get that far even though its budget is
  // spent.
  table->SimulateFrame(1);
  EXPECT_GE(table->m_fMoveTime, 1);
  EXPECT_TRUE(table->InMove);
}

TEST_F(EightBallTest, ReplayWaitsForASimulationThatIsSteppedByHand) {
  table->m_bTestMode = true;
  Strike({{1, 0}, 1});
  table->ShootOnWhiteBall(1);
  RunFor(1);
  const float held = table->m_fMoveTime;
  // No step is taken without a click, so the replay's frames must not advance the simulation; the
  // shown ball waits where the body stands.
  EXPECT_LT(held, 0.13f);
  EXPECT_THAT(Flat(View(0).Position()), IsAt(Place(0).x, 0));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(testing::HasSubstr("simulate too slow")));

  table->OnClick_OneStep();
  RunFor(1);
  EXPECT_FLOAT_EQ(table->m_fMoveTime, held + 0.0005f);

  // Ending the game drops the held shot: further frames report neither stops nor messages.
  table->OneGameEnd();
  RunFor(1);
  EXPECT_THAT(game->stops, IsEmpty());
  EXPECT_THAT(game->messages, IsEmpty());
}

TEST_F(EightBallTest, TestPanelGetsStatisticsAndTraces) {
  struct Panel : IShotTestPanel {
    int TestType() const override { return mode; }
    void SetShootInfo(const std::string& info) override { text = info; }
    int mode = kTraceSent;
    std::string text;
  } panel;
  std::map<std::string, size_t> dots;
  Service<ShotServices>().FindTestPanel = [&] { return &panel; };
  Service<ShotServices>().DrawTrace = [&](SceneObject& holder, auto line, auto) { dots[holder.Name()] = line.size(); };

  Strike({});
  // The clock moves 250 ms and the message is 1536 bytes, or 1.50 kb. After a single shot, least,
  // greatest and average time are the same.
  Clock::Advance(0.25);
  table->m_lOneSimulateSendMsgLength = 1536;
  Simulate();
  EXPECT_EQ(panel.text, "totle:1.50kb mintime:250ms maxtime250ms avgtime250ms\ntime:250ms byte:1.50kb  real:0ms\n");
  EXPECT_EQ(dots["whiteBall_dt"], Ball(0).GetMoveInfoArr().size());
  // The two modes draw different paths: the one returned by GetMoveInfoArr, and the full
  // m_arrMoveInfos.
  panel.mode = Panel::kTraceRecorded;
  Ball(0).DrawTraceLine();
  EXPECT_EQ(dots["whiteBall_dt"], Ball(0).m_arrMoveInfos.size());

  table->OneGameRestart();
  EXPECT_EQ(panel.text, "");
  // A restart draws an empty line, which wipes the old trace.
  EXPECT_EQ(dots["whiteBall_dt"], 0u);
}

TEST_F(EightBallTest, EachGameHasOneEngineWhichASceneCanTune) {
  RegisterPhysicsTypes();
  std::vector<std::string> traced;
  Service<ShotServices>().DrawTrace = [&](SceneObject& holder, auto, auto) { traced.push_back(holder.Name()); };
  // Takes out what was logged before, so that the count below covers only the engines made here.
  TakeLogged(LogLevel::Info);
  const auto second = SceneObject::Create("Second")->Add<EightBallPhysics>();
  const auto snooker = Build(R"({"Snooker.PhysicsManager": {"m_fBallMass": 0.14}})");
  RunFrame();
  // The second engine of the same game is gone after a frame, and the first remains the instance;
  // the snooker engine is not affected.
  EXPECT_FALSE(second);
  // Only the engine that stays gets its own debug line, and says how it keeps its bodies and the scene apart.
  EXPECT_THAT(traced, ElementsAre(snooker->Name()));
  EXPECT_THAT(TakeLogged(LogLevel::Info), Contains("autoSyncTransforms False").Times(1));
  EXPECT_EQ(EightBallPhysics::Instance(), table);
  EXPECT_EQ(SnookerPhysics::Instance()->GetBallByID(0), nullptr);
  // The balls exist only after this call, which also gives them the mass set in the scene.
  SnookerPhysics::Instance()->InitMediator();
  EXPECT_EQ(SnookerPhysics::Instance()->Ball(16).Body.mass, 0.14f);

  snooker->DestroyNow();
  EXPECT_FALSE(SnookerPhysics::Instance());
}

}  // namespace
}  // namespace physics
