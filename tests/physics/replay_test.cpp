// Keyframes, their form in the stream, and their replay.
#include "engine/core/codec/gzip.h"
#include "tests/physics/table_fixture.h"

namespace physics {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

// Rounding to whole milliseconds lets float times be compared exactly, in the order in which they
// were recorded.
std::vector<int> Milliseconds(const Keyframes& keyframes) {
  std::vector<int> times;
  for (const BallMoveInfo& keyframe : keyframes) times.push_back(RoundToInt(keyframe.fTime * 1000));
  return times;
}

/// Balls without a path stay where they are.
ShotStream StreamOf(const PhysicsManager& table, const std::map<int, Keyframes>& paths) {
  // The stream holds positions as multiples of this unit, so the path and the final pose of a ball
  // must be packed with the same one.
  const float unit = table.Table().positionUnit;
  ShotStream stream;
  Bytes block;
  for (const auto& ball : table.Balls()) {
    const Keyframes path = paths.contains(ball->ID) ? paths.at(ball->ID) : Keyframes{{.ptPos = ball->Body.position}};
    WriteBallPath(block, ball->ID, path, unit);
    // The pose comes from the path's last keyframe, so the two cannot disagree. Poses follow the
    // order of Balls(), and the tests look them up by ball ID.
    stream.finalPoses.push_back(BallMoveInfo_Short::Pack(path.back(), unit).Pose());
  }
  stream.compressedBlock = Gzip(block);
  return stream;
}

TEST(Keyframes, RestKeepsOnlyItsEnds) {
  Keyframes keyframes;
  float time = 0;
  for (const float x : {0.f, 0.f, 0.f, 1.f, 2.f, 2.f, 2.f, 2.f, 3.f}) {
    AppendKeyframe(keyframes, {.fTime = time += 0.001f, .ptPos = {x, 0, 0}});
  }
  // The rest at the start (1 to 3 ms) leaves just its last keyframe, while the later one (5 to 8
  // ms) leaves its first and last. Without the one at 8, interpolation would spread the move to x
  // = 3 over the whole rest.
  EXPECT_THAT(Milliseconds(keyframes), ElementsAre(3, 4, 5, 8, 9));
}

TEST(Keyframes, ThinningKeepsTheEndsEventsAndOneEvery33Milliseconds) {
  Keyframes keyframes;
  for (int step = 0; step <= 24; ++step) keyframes.push_back({step * 0.005f, step == 10 ? kStateHitCushion : 0});
  // Steps are 5 ms apart, so the first one at least 33 ms after 0 is 35. The event at 50 stays
  // together with the keyframe just before it, 45. Counting starts again from the event: 85, then
  // 120, which is also the end.
  EXPECT_THAT(Milliseconds(Thinned(keyframes)), ElementsAre(0, 35, 45, 50, 85, 120));
}

// Exact on purpose: thinning may drop keyframes but must not alter the ones it keeps, so no
// tolerance is wanted.
bool operator==(const BallMoveInfo& a, const BallMoveInfo& b) {
  return a.fTime == b.fTime && a.iState == b.iState && a.ucSoundVolume == b.ucSoundVolume && a.ptPos == b.ptPos &&
         a.rotation == b.rotation;
}

// A path of rests, rolls and events, as a shot gives them: recorded already thinned, it comes out as the whole path
// thinned afterwards, and always ends with the newest keyframe.
TEST(Keyframes, RecordingThinnedKeepsWhatThinningTheWholePathKeeps) {
  // Fixed seeds make each random path repeatable, and the trace names the seed of a failing one.
  for (const uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    Random::Seed(seed);
    Keyframes whole, recorded;
    ThinningRecorder recorder;
    recorder.Clear(recorded);
    float x = 0;
    // Zero steps are allowed, which covers the empty path; back() is called just inside the loop,
    // after something was recorded.
    const int steps = Random::Int(0, 400);
    for (int step = 0; step < steps; ++step) {
      const bool rests = Random::Int(0, 3) == 0;
      if (!rests) x += Random::Float(0, 0.01f);
      const int state = Random::Int(0, 12) == 0 ? kStateHitCushion : Random::Int(0, 30) == 0 ? kStateHitBall + 3 : 0;
      // Rotation follows from x, so a resting step repeats both position and rotation and counts
      // as true rest. Only events have a volume.
      const BallMoveInfo keyframe{step * 0.005f, state, uint8_t(state ? 40 : 0), {x, 0, 0}, AngleAxis(x * 100, kUp)};
      AppendKeyframe(whole, keyframe);
      // MoveOn is tried on some of the plain moving steps. When it returns false the keyframe
      // still has to be recorded, so the same step falls through to Append.
      if (state == kStateMoving && Random::Int(0, 2) == 0 &&
          recorder.MoveOn(recorded, keyframe.fTime, keyframe.ptPos, keyframe.rotation)) {
        ASSERT_TRUE(recorded.back() == whole.back());
      } else {
        recorder.Append(recorded, keyframe);
      }
      ASSERT_TRUE(recorded.back() == whole.back()) << step;
    }
    // Finish has to come before the comparison, since up to then the recording also ends with the
    // newest keyframe, whether or not thinning would keep it.
    recorder.Finish(recorded);
    const Keyframes thinned = Thinned(whole);
    // Equal sizes must be asserted first, or the loop could index past the end of the recording.
    ASSERT_EQ(recorded.size(), thinned.size());
    for (size_t i = 0; i < thinned.size(); ++i) EXPECT_TRUE(recorded[i] == thinned[i]) << i;
  }
}

TEST(Keyframes, InterpolationTurnsTheShortWay) {
  const Keyframes keyframes{{1, 0, 0, {0, 0, 0}, AngleAxis(350, kUp)}, {2, 0, 0, {4, 0, 0}, AngleAxis(30, kUp)}};
  // From 350 to 30 degrees the short way is 40 degrees, so halfway is 370, that is 10. The long
  // way round would give 190.
  const BallMoveInfo middle = Interpolated(keyframes, 1.5f);
  EXPECT_EQ(middle.ptPos.x, 2);
  EXPECT_NEAR(ToEuler(middle.rotation).y, 10, 0.01f);
  // A time before the first keyframe gives the first pose, not an extrapolated one.
  EXPECT_EQ(Interpolated(keyframes, 0).ptPos.x, 0);
}

TEST(ShotStream, RecordsHaveAVolumeOnlyInSoundStates) {
  Bytes block;
  // State 30 gets a volume byte even though its volume is 0, while state 17 gets none and its 99
  // is lost: its record has 15 bytes, not 16.
  WriteBallPath(block, 7,
                {{0.1283f, 30, 0, {0.01283f, 0.0575f, -0.00014f}, AngleAxis(-0.02f, kUp)}, {1, 17, 99, {1, 0, 0}}},
                kEightBallPositionUnit);
  const Bytes expected{7,    0,    0,  0,    2,    0, 0,    0,                                      // The head.
                       0,    1,    30, 0,    0,    1, 0x7E, 4, 0xFE, 0xFF, 0, 0, 0x2E, 0x75, 0, 0,  // 16 bytes.
                       0xD0, 0x07, 17, 0x20, 0x4E, 0, 0,    0, 0,    0,    0, 0, 0,    0,    0};
  EXPECT_EQ(block, expected);

  ByteReader reader(block);
  const BallPath path = ReadBallPath(reader);
  // The reader must tell from the state whether a volume follows; a wrong guess would leave bytes
  // over or run short.
  EXPECT_EQ(reader.Remaining(), 0u);
  // Packed with one game's unit and unpacked with the other's, 1 becomes 4/3. The block does not
  // name its unit, so both ends have to agree on it.
  EXPECT_NEAR(path.records.at(1).Unpack(kSnookerPositionUnit).ptPos.x, 4.f / 3, 1e-6f);
}

TEST(ShotStream, PositionsSurviveBeingSentBackAndForth) {
  for (const float unit : {kEightBallPositionUnit, kSnookerPositionUnit}) {
    // Stops short of 30000, because a height of -30000 marks a ball that is off the table. The
    // negated z covers the negative half of the range.
    for (int16_t units = 0; units < 30000; ++units) {
      const EB_ObjectInfo pose{{units, 0, static_cast<int16_t>(-units)}};
      // Unpacking and packing again must give the same integers, or a pose would creep a unit each
      // time it is passed on.
      ASSERT_EQ(EB_ObjectInfo::Pack(pose.GetPosition(unit), pose.GetRotation(), unit), pose) << units;
    }
  }
}

TEST_F(EightBallTest, LocalReplayShowsThePotAndEndsHalfASecondLate) {
  Lay({{0, {0, 0}}, {4, {0, 0.3f}}, {9, {0.5f, 0}}});
  Strike({{0, 1}, 0.25f, 0.5f, kBottom});
  // The simulation runs ahead of the replay: the game already knows of the pot, while the shown
  // ball 4 has not moved from its place.
  RunFor(0.2);
  EXPECT_THAT(game->stops, ElementsAre(4));
  EXPECT_THAT(Flat(View(4).Position()), IsAt(0, 0.3f));
  EXPECT_EQ(Ball(9).GetMoveInfoArr().size(), 1u);
  const ShotStream stream = table->EncodeShot();
  // Just the ball potted by this shot is in the mask. Ball 5, which was never laid, also has an
  // off-table pose but no bit.
  EXPECT_EQ(stream.pottedMask, 1u << 4);
  EXPECT_EQ(stream.finalPoses[4].position.y, -30000);
  EXPECT_EQ(stream.finalPoses[5], (EB_ObjectInfo{{0, -30000, 0}}));

  const double start = Clock::Now();
  Replay();
  // A local replay lasts half a second longer than the simulated motion, give or take one frame.
  EXPECT_NEAR(Clock::Now() - start, table->m_fMoveTime + 0.5, kFrameSeconds);
  EXPECT_THAT(game->messages, ElementsAre("ball_to_pocket_bottom 4", "all_balls_stop"));
  EXPECT_FALSE(View(4).IsActive());
  EXPECT_THAT(Flat(View(0).Position()), IsAt(Place(0).x, Place(0).y));
  EXPECT_EQ(game->sounds.front().first, "stick_hit_ball");
  EXPECT_EQ(game->sounds.back().first, "ball_hit_pocket_bottom");
}

TEST_F(EightBallTest, ReceivedReplayMixesEachFramesSoundsAndHasNoTail) {
  const Vec3 on(0, 0.0575f, 0), down(0, -0.1f, 0.55f);
  // The hits at 0.104 and 0.11 s fall into one frame, as do the two cushion hits at 0.31 s.
  // Volumes are shares of 255, so 51 is 0.2.
  ShotStream stream = StreamOf(*table, {{1, {{0, 3, 255, on}, {0.104f, 3, 51, on}, {0.31f, 30, 200, on}}},
                                        {2, {{0, 0, 0, on}, {0.11f, 4, 51, on}, {0.31f, 30, 200, on}}},
                                        {3, {{0, 0, 0, on}, {0.41f, 70, 0, on}, {0.51f, 71, 17, down}}},
                                        {4, {{0, 0, 0, on}, {9, 71, 17, down}}}});
  stream.pottedMask = 1 << 3;
  // Ball 4 is hidden before the stream is loaded, so its path of 9 s must neither lengthen the
  // replay nor send a message.
  View(4).SetActive(false);
  table->LoadShot(stream);
  const double start = Clock::Now();
  Replay();
  EXPECT_NEAR(Clock::Now() - start, 0.51, kFrameSeconds);
  // Sounds of one kind within a frame add up and are capped at 1: 0.2 + 0.2 gives 0.4, and twice
  // 200 / 255 gives 1. The 255 in ball 1's opening keyframe is not heard.
  EXPECT_THAT(game->sounds,
              ElementsAre(Pair("stick_hit_ball", 0.5f), Pair("ball_hit_ball", FloatNear(0.4f, 1e-5f)),
                          Pair("ball_hit_board", 1), Pair("ball_hit_pocket_bottom", FloatNear(0.2f, 1e-5f))));
  EXPECT_THAT(game->messages, ElementsAre("ball_to_pocket_bottom 3", "all_balls_stop"));
  EXPECT_EQ(Ball(4).HitPocketId, 7);
  EXPECT_FALSE(View(4).IsActive());
}

TEST_F(EightBallTest, BallsReachThePocketBottomInTheOrderOfTheShotWhateverTheFrames) {
  const Vec3 on(0, 0.0575f, 0), down(0, -0.1f, 0.55f);
  ShotStream stream = StreamOf(*table, {{3, {{0, 0, 0, on}, {0.402f, 71, 17, down}}},
                                        {4, {{0, 0, 0, on}, {0.401f, 71, 17, down}}},
                                        {9, {{0, 0, 0, on}, {0.1f, 71, 17, down}}}});
  stream.pottedMask = 1 << 3 | 1 << 4 | 1 << 9;
  table->LoadShot(stream);
  table->ShootOnWhiteBall(0.5f);
  // Stops just short of 0.1 s, so that the next frame, which ends near 0.42 s, passes 0.1, 0.401
  // and 0.402 together.
  RunFrame(0.09);
  RunFrame(1. / 3);  // A slow frame, or a fast clock, passes the ends of all three at once.
  RunFrames(3);
  // Sorted by time within the frame: ball 4 comes before ball 3 although its ID is higher and it
  // is just 1 ms earlier.
  EXPECT_THAT(game->messages, ElementsAre("ball_to_pocket_bottom 9", "ball_to_pocket_bottom 4",
                                          "ball_to_pocket_bottom 3", "all_balls_stop"));
}

/// Notes the trigger events that its pocket's object is sent, with the frame in which they came.
struct PocketNoter : Component {
  // Shared by the noters of all pockets, so that their events form one list in order of arrival.
  // Being static, it outlives a table and has to be cleared between runs.
  static inline std::vector<std::string> heard;
  static inline int frame = 0;

  static void Describe(Type<PocketNoter>& type) {
    type.Base<Component>()
        .Method("OnTriggerEnter", [](PocketNoter& self, Value other) { self.Note("in", other); })
        .Method("OnTriggerExit", [](PocketNoter& self, Value other) { self.Note("out", other); });
  }
  // An entry reads like "Pocket_1 in 3 11 at 4": the pocket's object, the direction, the tag and
  // layer of what came, and the frame.
  void Note(const char* what, const Value& other) const {
    heard.push_back(fmt::format("{} {} {} {} at {}", GetObject().Name(), what, FromValue<int>(other["tag"]),
                                FromValue<int>(other["layer"]), frame));
  }
};

TEST_F(EightBallTest, APocketsObjectHearsTheShownBallComeIntoItsSphereAndFallThroughIt) {
  Register<PocketNoter>("PocketNoter");
  // Each pocket gets a noter, so an event sent to the wrong one would show up under that pocket's
  // name.
  for (const auto& pocket : table->GetObject().At("Pockets")->Children()) pocket->Add<PocketNoter>();
  // Pocket 1's sphere of 0.03 m and a ball's sensor of 0.03 m overlap within 0.0605 m of its centre.
  const Vec3 center(0, 0.0575f, 0.568f);
  // Ball 3 nears at 0.6 m/s and is within 0.0605 m after about 0.179 s. With frames of 0.05 s that
  // is seen in frame 4 (0.2 s), and the exit at 0.3605 s in frame 8 (0.4 s).
  ShotStream stream =
      StreamOf(*table, {{3,
                         {{0, 0, 0, center - Vec3(0, 0, 0.168f)},
                          {0.18f, 51, 0, center - Vec3(0, 0, 0.06f)},
                          {0.3f, 0, 0, center},
                          {0.5f, 71, 17, center - Vec3(0, 0.2f, 0)}}},  // Out of the sphere at 0.3605 s.
                        {0, {{0, 0, 0, {0, 0.0575f, 0}}, {0.1f, 57, 0, {0, 0.0575f, 0.1f}}}}});  // No pocket 7.
  stream.pottedMask = 1 << 3;
  table->LoadShot(stream);
  table->ShootOnWhiteBall(0.5f);
  for (PocketNoter::frame = 1; PocketNoter::frame <= 12; ++PocketNoter::frame) RunFrame(0.05);
  EXPECT_THAT(PocketNoter::heard, ElementsAre("Pocket_1 in 3 11 at 4", "Pocket_1 out 3 11 at 8"));
  EXPECT_THAT(game->messages, ElementsAre("ball_to_pocket_bottom 3", "all_balls_stop"));
}

// A replay cut short while a ball is shown in a pocket, by a re-rack (a new frame, or a player who comes back), a new
// shot or a received one, still tells the pocket that the ball has left it, before anything else it hears.
TEST_F(EightBallTest, APocketHearsTheBallLeaveWhenItsReplayIsCutShort) {
  Register<PocketNoter>("PocketNoter");
  const Vec3 center(0, 0.0575f, 0.568f);
  // Built anew at each call because StreamOf reads the current table, which NewTable replaces for
  // every cut.
  const auto intoPocket = [&] {
    ShotStream stream = StreamOf(*table, {{3,
                                           {{0, 0, 0, center - Vec3(0, 0, 0.168f)},
                                            {0.18f, 51, 0, center - Vec3(0, 0, 0.06f)},
                                            {0.3f, 0, 0, center},
                                            {0.5f, 71, 17, center - Vec3(0, 0.2f, 0)}}}});
    stream.pottedMask = 1 << 3;
    return stream;
  };
  const std::vector<std::pair<const char*, std::function<void()>>> cuts{
      {"re-rack", [&] { table->OneGameRestart(); }},
      {"received shot", [&] { table->LoadShot(intoPocket()); }},
      {"own shot", [&] { Strike({{0, 1}, 0.05f}); }},
  };
  for (const auto& [name, cut] : cuts) {
    SCOPED_TRACE(name);
    // A new table keeps one cut from affecting the next; its pockets are new objects too, so they
    // need their noters again.
    NewTable();
    for (const auto& pocket : table->GetObject().At("Pockets")->Children()) pocket->Add<PocketNoter>();
    PocketNoter::heard.clear();
    table->LoadShot(intoPocket());
    table->ShootOnWhiteBall(0.5f);
    // Five frames reach 0.25 s, when the ball is inside the sphere, which it leaves at 0.3605 s.
    for (PocketNoter::frame = 1; PocketNoter::frame <= 5; ++PocketNoter::frame) RunFrame(0.05);
    ASSERT_THAT(PocketNoter::heard, ElementsAre("Pocket_1 in 3 11 at 4"));
    cut();
    // The loop left the counter at 6 but no sixth frame has run, so "at 6" shows that the exit was
    // sent by the cut itself, not by a later frame.
    EXPECT_THAT(PocketNoter::heard, ElementsAre("Pocket_1 in 3 11 at 4", "Pocket_1 out 3 11 at 6"));
  }
}

TEST_F(EightBallTest, DamagedStreamIsRefusedBeforeAnyBallChanges) {
  const ShotStream good = StreamOf(*table, {{0, {{0, 0, 0, {0.2f, 0.0575f, 0.2f}}}}});
  // Damages the unpacked bytes and compresses them again, so that the content is at fault and not
  // the compression.
  const auto withBlock = [&](const std::function<void(Bytes&)>& damage) {
    Bytes block = Gunzip(good.compressedBlock, 1000);
    damage(block);
    return ShotStream{good.finalPoses, Gzip(block)};
  };
  // A ball with one silent keyframe takes 23 bytes, 8 of head and 15 of record. Fifteen such balls
  // come before the last one, whose keyframe count starts 4 bytes into its head.
  constexpr int kLastCount = 15 * 23 + 4;
  const ShotStream damaged[] = {
      withBlock([](Bytes& block) { block.pop_back(); }),
      withBlock([](Bytes& block) { block.resize(15 * 23); }),
      withBlock([](Bytes& block) { block[kLastCount + 3] = 0x7F; }),
      withBlock([](Bytes& block) { block[kLastCount + 3] = 0x80; }),
      withBlock([](Bytes& block) { block[kLastCount + 6] = 30; }),  // Now it lacks the byte of a volume.
      withBlock([](Bytes& block) { block.resize(3 << 20); }),
      {good.finalPoses, Bytes(40, 0x1F)},
      {{good.finalPoses.begin(), good.finalPoses.end() - 1}, good.compressedBlock},
  };
  for (const ShotStream& stream : damaged) {
    EXPECT_THROW(table->LoadShot(stream), FormatError);
    // Ball 0 comes first in the block and most of the damage is near the end, so a loader that
    // applied paths while still reading would already have moved it.
    EXPECT_THAT(Place(0), IsAt(-0.519f, 0));
  }
  table->LoadShot(good);
  EXPECT_THAT(Place(0), IsAt(0.2f, 0.2f));
}

TEST_F(SnookerTest, ShooterSettlesOnThePosesThatTheOtherTableTakes) {
  Lay({{0, {0, 0}}, {5, {0.4f, 0.0137f}}, {16, {0.3f, -0.2f}}});
  Shoot({{1, 0.01f}, 0.4f});
  Replay();
  const ShotStream stream = table->EncodeShot();
  table->SettleOnSentPoses(stream);
  std::vector<Vec3> shooters;
  for (const auto& ball : table->Balls()) shooters.push_back(ball->Body.position);
  // Ball 5 is no longer exactly where it was laid, so the comparison below is not one of untouched
  // positions.
  EXPECT_NE(shooters[5], AtHeight({0.4f, 0.0137f}, table->BallHeight()));

  table->LoadShot(stream);
  for (const auto& ball : table->Balls()) {
    // Exact equality matters: both tables must start the next shot from the same floats, or their
    // simulations could drift apart. Balls off the table have no position to compare.
    if (!stream.finalPoses[ball->ID].IsOffTable()) EXPECT_EQ(ball->Body.position, shooters[ball->ID]) << ball->ID;
  }
}

TEST_F(SnookerTest, HitOnTheBlackIsSilent) {
  Lay({{0, {0, 0}}, {16, {0.2f, 0}}});
  Shoot({{1, 0}, 0.12f});
  // A hit's state is the other ball's ID plus one, so ball 16 gives 17, a state whose record has
  // no volume in the stream.
  EXPECT_EQ(Events(0).front().iState, 17);
  Replay();
  EXPECT_THAT(game->sounds, ElementsAre(Pair("stick_hit_ball", 0.5f)));
}

}  // namespace
}  // namespace physics
