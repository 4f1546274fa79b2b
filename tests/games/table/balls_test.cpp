/*
 * Follows potted balls from the pocket to the track beside the table and back into play, for
 * eight-ball and snooker. A pot first changes the simulated ball and then tells the table, which
 * rolls the view along the track or lays it there at once. The tests compare the views with the
 * simulation, with the order on the track and with exact resting places. Later cases depend on
 * what earlier pots left on the track.
 */
#include "engine/audio/sound.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/sound_factory.h"
#include "games/shared/sound_manage.h"
#include "tests/games/table/table_test.h"

namespace games::match {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Balls : public TableTest {
 protected:
  // For use after a snooker table was opened, as the cast has to succeed.
  snooker::SNK_3D_Table& Snooker() const { return *table.As<snooker::SNK_3D_Table>(); }

  // Does the part of the simulation first: the ball leaves play and gets its pocket before the
  // table is told.
  void Pot(int id, bool animated = true, int order = 1) {
    shots->Ball(id).TakeOutOfPlay();
    shots->Ball(id).HitPocketId = 1;
    table->SetBallIntoPocket(id, animated, order);
  }

  std::vector<int> Glowing() const {
    std::vector<int> ids;
    for (const Ref<BallView>& ball : table->GetAllBalls()) {
      if (ball->At("eff_light")->IsActive()) ids.push_back(ball->ID);
    }
    return ids;
  }
};

TEST_F(Balls, RollRoundTheTrackInOrderAndClickTogether) {
  Open(Game::EightBall);
  shared::BLD_SoundManage::Init();
  SoundFactory::GetInstance()->SetAssetType(AssetUtil::kSceneAssets);
  int clicks = 0;
  Audio::Started().Add(scene, [&](SoundSource&) { ++clicks; });
  Pot(5, true, 1);
  // The ball rolls at eight radii a second, 8 * 0.0285 = 0.228 m. Six frames at sixty a second are
  // a tenth of that, the 0.0228 expected below. Ball 12 is put three radii, 0.0855, behind it so
  // that they do not overlap.
  RunFrames(6);
  Pot(12, true, 2);
  EXPECT_THAT(View(5).Position(), IsAt(-1.1145f - 0.0228f, -0.141f, 0.495f));
  EXPECT_THAT(View(12).Position(), IsAt(-1.1145f - 0.0228f + 0.0855f, -0.141f, 0.495f));

  for (int frame = 0; table->GetBall(5)->BPRolling; ++frame) {
    ASSERT_LT(frame, 400);
    // Remembers the point of the ball that touches the track. In a true roll this point hardly
    // moves during the next frame, while the centre advances by 0.0038; a sliding ball would carry
    // it along.
    const Vec3 position = View(5).Position(), underside = View(5).ToLocal(position - kUp * 0.0285f);
    RunFrame();
    EXPECT_LE(glm::distance(View(5).Position(), position), 0.0039f) << "eight radii a second";
    EXPECT_LE(glm::distance(View(5).ToWorld(underside), position - kUp * 0.0285f), 0.0015f) << "it rolls";
  }
  // The first ball comes to rest in silence. The single click is ball 12 running into it, and they
  // end one diameter apart: 0.5891 - 0.5321 = 0.057.
  EXPECT_EQ(clicks, 0);
  RunFor(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(View(5).Position(), IsAt(-1.2046f, -0.141f, -0.5891f));
  EXPECT_THAT(View(12).Position(), IsAt(-1.2046f, -0.141f, -0.5321f));
}

TEST_F(Balls, AreLaidOnTheTrackAtOnceAfterAReconnectAndLeaveItForTheNextGame) {
  Open(Game::EightBall);
  // The cue ball, the second 4 and the ids 16 and -1 are passed over without leaving gaps. Ball 2
  // is therefore third, two diameters from the first place: -0.5891 + 2 * 0.057 = -0.4751.
  for (const int id : {4, 0, 9, 4, 16, -1, 2}) table->SetBallIntoPocket(id, false, -1);
  EXPECT_THAT(table->BallsOnTrack(), ElementsAre(4, 9, 2));
  EXPECT_THAT(View(2).Position(), IsAt(-1.2046f, -0.141f, -0.4751f));
  EXPECT_FALSE(table->GetBall(16));
  RunFrame();
  EXPECT_FALSE(View(2).At("ball_shadow")->IsActive());

  for (const int id : {0, 1, 15, 16}) table->SetBallCanShooted(id);
  EXPECT_THAT(Glowing(), ElementsAre(1, 15));
  // Left rolling when the game ends, so the restart also has to stop a ball that is half way along
  // the track.
  Pot(7);
  scene->OneGameEnd();
  EXPECT_FALSE(View(1).IsActive());

  scene->OneGameStart();
  shots->OneGameRestart();
  // The ball is tilted so that a shadow which turned with it would show. It must stay flat and at
  // its height of 0.03.
  View(2).SetEuler({40, 50, 60});
  RunFor(0.5);
  EXPECT_THAT(table->BallsOnTrack(), IsEmpty());
  EXPECT_THAT(Glowing(), IsEmpty());
  EXPECT_EQ(View(7).Position(), shots->Ball(7).Body.position);
  const Ref<SceneObject> shadow = View(2).At("ball_shadow");
  EXPECT_TRUE(shadow->IsActive());
  EXPECT_THAT(shadow->Position(), IsAt(View(2).Position().x, 0.03f, View(2).Position().z));
  EXPECT_THAT(shadow->Up(), IsAt(0, 1, 0));
}

TEST_F(Balls, AColourKeepsItsSlotOnlyWhenItStaysDown) {
  Open(Game::Snooker);
  // The controller holds this ball at the entry, so it takes no place in the row. Ball 1 lies
  // third behind 3 and 7, two steps of 0.066 from the front.
  controller->heldBall = 11;
  for (const int id : {3, 7, 11, 1}) Pot(id);
  RunFor(10);
  EXPECT_THAT(View(11).Position().z, testing::FloatEq(0.6827f)) << "the controller stopped it at the entry";
  EXPECT_THAT(View(1).Position(), IsAt(-2.086f, -0.141f, -1.1415f + 4 * 0.033f));
  for (const int id : {11, 12}) table->SetBallCanShooted(id);
  EXPECT_THAT(Glowing(), ElementsAre(12));

  // These bring down the rest of balls 1 to 10 before the cases start.
  for (const int id : {2, 4, 5, 6, 8, 9, 10}) Pot(id);
  for (const auto& [ballOn, id, keeps] : {std::tuple(1, 12, 0), {2, 12, 0}, {2, 11, 1}, {0, 13, 1}}) {
    controller->ballOn = ballOn;
    Pot(id);
    // Counting shows repeats too: ball 11 was potted before and must still appear once.
    EXPECT_EQ(std::ranges::count(table->BallsOnTrack(), id), keeps) << ballOn << " " << id;
  }
}

TEST_F(Balls, AColourComesBackToTheFirstFreeSpotAndTheRowClosesUp) {
  Open(Game::Snooker);
  for (const int id : {14, 15, 1}) Pot(id, false);
  // Placed before the colour returns, since the cue ball takes part in deciding which spot is
  // free.
  shots->ForceMoveWhiteBall({0, 0.0575f, -0.25f}, true);
  Snooker().ResetColorBallPosition(14);
  EXPECT_THAT(View(14).Position(), IsAt(0.569f, 0.0575f, -0.25f)) << "the pink's";
  EXPECT_TRUE(shots->Ball(14).IsLive());

  // The spot at x = 0.569 is now taken by ball 14, so this one ends 0.07 short of it on the same
  // line, slightly more than a ball's width.
  Snooker().ResetColorBallPosition(15);
  RunFor(1);
  EXPECT_THAT(View(15).Position(), IsAt(0.569f - 0.07f, 0.0575f, -0.25f));
  EXPECT_TRUE(View(15).At("ball_shadow")->IsActive());
  EXPECT_THAT(table->BallsOnTrack(), ElementsAre(1));
  // Ball 1 was third on the track. With the two colours gone it has moved up to the first place.
  EXPECT_THAT(View(1).Position(), IsAt(-2.086f, -0.141f, -1.1415f));
}

TEST_F(Balls, TheCueBallReturnsToAFreePlaceInTheD) {
  Open(Game::Snooker);
  // In the order in which they are tried. A red is put on each place once it was used, so the next
  // reset has to pass over all those before it.
  const std::vector<Vec2> places{{-1.29f, -0.25f},  {-1.15f, 0},       {-1.15f, -0.25f}, {-1.15f, -0.5f},
                                 {-1.022f, -0.08f}, {-1.022f, -0.42f}, {-1.36f, -0.25f}};
  for (int red = 1; const Vec2 place : places) {
    cueBall.As<snooker::SNK_3D_WhiteBall>()->ResetWhiteBallPosition();
    EXPECT_THAT(View(0).Position(), IsAt(place.x, 0.0575f, place.y));
    // The cue ball leaves first, so that the red can take the place it has just been given.
    shots->ForceMoveWhiteBall({0, 0.0575f, 0.3f}, true);
    shots->Ball(red++).MoveTo(physics::AtHeight(place, 0.0575f));
  }
}

}  // namespace
}  // namespace games::match
