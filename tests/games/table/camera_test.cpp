/*
 * Checks the camera rig's views and swings, the shape of the picture and the choice of graphics
 * quality. The rig reports each view it reaches to the controller, whose notes give both the order
 * and the time of arrival. Camera positions are compared at the end of a swing, half way through
 * one and at the limits of the zoom. The quality tests go from the bare choice of a level to the
 * settings it puts in force.
 */
#include "engine/host/host.h"
#include "engine/io/preferences.h"
#include "engine/render/graphics.h"
#include "games/shared/scene_constants.h"
#include "tests/games/table/table_test.h"

namespace games::match {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum QualityLevel;

class Cameras : public TableTest {
 protected:
  Vec3 Eye() const { return rig->GetCurrentCamera()->GetObject().Position(); }

  // Needs the notes to be empty on entry, or it returns 0. It steps by 5 ms, hence the tolerance
  // of 6 ms in the checks, and gives up after a second if nothing is reported.
  double SecondsToReport() {
    const double start = Clock::Now();
    while (controller->notes.empty() && Clock::Now() < start + 1) RunFrame(0.005);
    return Clock::Now() - start;
  }
};

TEST_F(Cameras, FromAboveEveryViewIsReachedAtOnce) {
  Open(Game::EightBall);
  rig->TurnViewToLookOnly(true);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  rig->PreShowWaitPlayerShoot({}, -kRight);
  // The repeated call adds no note, since the view is already there. No frame is run before the
  // notes are read, so the changes cannot have taken any time.
  rig->PreShowWaitPlayerShoot({}, -kRight);
  rig->TurnViewToLookOnly(true);
  rig->ViewToLookOnly(false, true);
  rig->ViewToLookOnly(true, false);
  EXPECT_THAT(TakeNotes(), ElementsAre("behind cue", "overview true", "overview false"));
}

TEST_F(Cameras, ASwingTakesLongerTheFurtherItTurns) {
  Open(Game::EightBall);
  rig->AutoChangeCameraType();
  // The time grows evenly with the angle, from 0.2 seconds for no turn to 0.5 for a half turn. A
  // quarter turn takes 0.2 + 0.3 * 90 / 180 = 0.35.
  for (const auto& [aim, seconds] : {std::pair(kRight, 0.2), {kForward, 0.35}, {-kRight, 0.5}}) {
    rig->PreShowWaitPlayerShoot({}, -aim);
    EXPECT_FALSE(rig->IsCanStickMove());
    EXPECT_NEAR(SecondsToReport(), seconds, 0.006);
    EXPECT_THAT(TakeNotes(), ElementsAre("behind cue"));
    // The eye is behind the cue ball, opposite to the aim, 1.333 m away and 30 degrees up: 1.1547
    // along the table and 0.6667 high.
    EXPECT_THAT(Eye(), IsAt(-1.1547f * aim.x, 0.6667f, -1.1547f * aim.z));

    rig->TurnViewToLookOnly(true);
    EXPECT_NEAR(SecondsToReport(), seconds, 0.006);
    EXPECT_THAT(TakeNotes(), ElementsAre("overview true"));
    EXPECT_THAT(Eye(), IsAt(-2.395f, 1.037f, 0));
  }

  // Half way to a cue that points along +z: 1.925 m from (-0.05, 0, 0.2), on a bearing of -45 degrees.
  rig->PreShowWaitPlayerShoot({}, -kForward);
  RunFrame(0.175);
  EXPECT_THAT(Eye(), IsAt(-1.411f, 0.852f, -1.161f, 0.002f));
  // Leaving the 3D view in the middle of a swing still reports its arrival, at once and a single
  // time, so whoever waits for it is not left hanging.
  rig->SetCameraType(CameraType::CT_2D);
  EXPECT_THAT(TakeNotes(), ElementsAre("behind cue"));

  rig->SetCameraType(CameraType::CT_3D);
  // Such large steps run into the limits. The nearest view is 0.5 m from the ball at 20 degrees,
  // the farthest 3 m at 50 degrees.
  rig->Change3DView({}, -kRight, 1e4);
  EXPECT_THAT(Eye(), IsAt(-0.4698f, 0.171f, 0));
  rig->Change3DView({}, -kRight, -1e4);
  EXPECT_THAT(Eye(), IsAt(-1.9284f, 2.2981f, 0));
}

TEST_F(Cameras, OnlyEightBallIsLetterboxed) {
  // A 4:3 screen is too tall for the picture. Eight-ball uses 0.75 of the height and leaves 0.125
  // free above and below; snooker fills it all.
  Screen::SetSize(1024, 768);
  for (const auto& [game, viewport] :
       {std::pair(Game::EightBall, Rect{0, 0.125f, 1, 0.75f}), {Game::Snooker, Rect{0, 0, 1, 1}}}) {
    Open(game);
    rig->AdaptScreen(ScreenAdaptType::WidthTooSmall, 0.75f);
    EXPECT_EQ(rig->GetCurrentCamera()->viewport, viewport);
  }
}

TEST_F(Cameras, BothScenesAreFoundByName) {
  for (const char* name : {shared::SceneConstants::EightBallScene, shared::SceneConstants::SnookerScene}) {
    EXPECT_TRUE(shared::SceneConstants::CanLoad(name)) << name;
  }
}

TEST(QualityLevels, ComeFromThePreferenceOrElseTheMemory) {
  struct Case {
    int stored, megabytes;
    const char* driver;
    QualityLevel level;
  };
  // A stored 1 or 4 wins over the memory, while -1, 0 and 5 count as no choice. The sizes stand on
  // both sides of a limit: 2621 is low and 2622 medium, 4669 high and 4670 very high. With a
  // Vulkan driver even 6144 gives medium, unless a level is stored.
  for (const Case& each : {Case{-1, 2621, "", QL_LOW},
                           {0, 2622, "", QL_MEDIUM},
                           {5, 3646, "", QL_HIGH},
                           {-1, 4669, "", QL_HIGH},
                           {-1, 4670, "OpenGL ES 3.2", QL_VERY_HIGH},
                           {-1, 6144, "Vulkan 1.1", QL_MEDIUM},
                           {1, 6144, "Vulkan 1.1", QL_LOW},
                           {4, 512, "", QL_VERY_HIGH}}) {
    EXPECT_EQ(QualityManager::ChooseLevel(each.stored, each.megabytes, each.driver), each.level) << each.megabytes;
  }
}

TEST_F(Cameras, QualityIsStoredOnceAndStepsRound) {
  Open(Game::EightBall);
  Host::Device().memoryMegabytes = 2048;
  Graphics::Settings().pixelLights = 0;
  Graphics::Settings().textureLimit = 2;
  const Ref<QualityManager> quality = scene->GetObject().Add<QualityManager>();
  // Until the scene's assets are loaded the medium level's settings hold, slanted textures sampled as they ask.
  EXPECT_EQ(std::tuple(Graphics::Settings().pixelLights, Graphics::Settings().textureLimit,
                       Graphics::Settings().anisotropy, Graphics::Settings().particleBudget),
            std::tuple(4, 0, 4, 64));
  quality->ChangeQuality(1);
  EXPECT_EQ(quality->CurQualityLevel(), QL_LOW);
  // The chosen level is low already, but the medium settings stay in force until the assets are
  // applied.
  EXPECT_EQ(Graphics::Settings().level, 2);

  quality->ApplyQualityWithAssets();
  EXPECT_EQ(Graphics::Settings().level, 1);
  EXPECT_FLOAT_EQ(Graphics::Settings().renderScale, 0.6f) << "the low tier draws fewer pixels";
  EXPECT_EQ(Graphics::Settings().particleBudget, 16);
  // Neither -1 nor 6 is refused: the levels come round, to very high here and to medium below.
  // Once the assets have been applied, a change takes effect without another call.
  quality->ChangeQuality(-1);
  EXPECT_EQ(quality->CurQualityLevel(), QL_VERY_HIGH);
  EXPECT_EQ(Graphics::Settings().anisotropy, 16);
  EXPECT_FLOAT_EQ(Graphics::Settings().renderScale, 1);
  EXPECT_EQ(Graphics::Settings().particleBudget, 1024);
  quality->ChangeQuality(6);
  EXPECT_EQ(quality->CurQualityLevel(), QL_MEDIUM);
  // The preference still holds the low level stored at the start, although the level has changed
  // since. Changing the quality does not write it back.
  EXPECT_EQ(Preferences::GetInt("bld_qa_level"), 1);

  quality->SetQuality_RenderPipeline("eff_glow");
  EXPECT_EQ(Graphics::Settings().anisotropy, 4);
  EXPECT_FLOAT_EQ(Graphics::Settings().renderScale, 1);
}

}  // namespace
}  // namespace games::match
