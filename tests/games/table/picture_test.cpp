/*
 * Draws the table of each game and checks the pixels, both of the table's own picture and of the
 * screen. One test holds the painted pockets, cushions and spots against the physics description,
 * another measures how the table fits several screens, and the last two look at a potted ball and
 * at the drawing order of cue ball and guide. World points are turned into pixels by the current
 * camera, so a picture has to be read before the camera or the screen changes. Named screenshots
 * are also saved, with the game in their names.
 */
#include "engine/host/host.h"
#include "engine/render/world/shapes.h"
#include "games/eightball/table_item.h"
#include "games/snooker/table_item.h"
#include "tests/drawing/drawing_test.h"
#include "tests/games/table/table_test.h"

namespace games::match {
namespace {

class TablePicture : public TableTest, public testing::WithParamInterface<Game> {
 protected:
  // The graphics are opened before the scene is loaded, and every test starts from a racked table
  // of the game it is given.
  TablePicture() {
    Graphics::Open();
    Graphics::AmbientLight() = kWhite;  // As the scene's controller has it.
    Open(GetParam());
  }

  // Runs a frame first, so that what was just changed is drawn; time therefore moves on with each
  // picture. Without a name the picture is only returned.
  Bitmap Screenshot(std::string_view name = {}) {
    RunFrame();
    const Bitmap picture = Graphics::Capture();
    if (!name.empty()) support::SaveScreenshot(picture, fmt::format("table_{}_{}", NameOf(GetParam()), name));
    return picture;
  }

  Pixel Seen(const Bitmap& picture, Vec3 point) const {
    const Vec3 onScreen = rig->GetCurrentCamera()->WorldToScreen(point);
    return picture.At(FloorToInt(onScreen.x), FloorToInt(onScreen.y));
  }

  /// The pixel of the table's own picture at a place on the table.
  Pixel Painted(Vec2 place) const {
    // Goes from the world to the sprite's own space, then to a share of its area, then to a pixel.
    // In an area from -1 to 1, a place at 0.5 has the share 0.75, which is pixel 300 of 400.
    const Ref<WorldSprite> top = table->At<WorldSprite>("Table_2D/Top");
    const Rect area = top->sprite->WorldRect();
    const Vec2 share = (Vec2(top->GetObject().ToLocal(physics::AtHeight(place, 0))) - area.Min()) / area.Size();
    const Vec2 pixel = share * top->sprite->rect.Size();
    return top->sprite->texture->Pixels().At(FloorToInt(pixel.x), FloorToInt(pixel.y));
  }

  /// The break, played out, with two balls on the return track and the cue on another.
  void PlayIntoTheGame() {
    Aim(physics::Flat(View(1).Position() - View(0).Position()));
    Shoot(1);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([&] { return !shots->IsReplaying(); }));
    for (const int id : {3, 9}) {
      // The physics lets go of the ball before the view sends it to the track, and the eight
      // seconds below give both balls time to roll to its end.
      shots->Ball(id).TakeOutOfPlay();
      table->SetBallIntoPocket(id, false, -1);
    }
    RunFor(8);
    Aim(physics::Flat(View(2).Position() - View(0).Position()) + Vec2(0.02f));
    for (const int id : {1, 2, 4, 5, 6, 7}) {
      // Balls that the break has potted are passed over, since only those still in play can be
      // marked.
      if (shots->Ball(id).IsLive()) table->SetBallCanShooted(id);
    }
  }
};

TEST_P(TablePicture, HasItsPocketsAndCushionsWhereTheCollidersAre) {
  // The pictures may be off by about an eighth of a ball's radius, 3.4 mm for a ball of 28.5 mm.
  const float slack = 0.12f * shots->BallRadius();
  for (const physics::PocketDescription& pocket : shots->Table().pockets) {
    // Tries 24 directions round each pocket. The hole is cut out of the picture, so its alpha is
    // low just inside the rim and high just outside.
    for (int degrees = 0; degrees < 360; degrees += 15) {
      const Vec2 out = physics::Flat(AngleAxis(degrees, kUp) * kRight);
      EXPECT_LT(Painted(pocket.center + out * (pocket.holeRadius - slack)).a, 200) << pocket.center.x << " " << degrees;
      EXPECT_GT(Painted(pocket.center + out * (pocket.holeRadius + slack)).a, 200) << pocket.center.x << " " << degrees;
    }
  }

  // A cushion's edge is lit, and the cloth before it lies in its shadow.
  for (const physics::CushionDescription& cushion : shots->Table().cushions) {
    const auto outline = cushion.Outline();
    for (int part = 0; part < 3; ++part) {
      // `front` is `along` turned a quarter anticlockwise: (1, 0) gives (0, 1). It points at the
      // cloth only because the outline runs in a fixed sense; the other way round, the comparison
      // below would be reversed.
      const Vec2 along = Normalized(outline[part + 1] - outline[part]), front(-along.y, along.x);
      // The three parts are the jaw before the nose, the nose and the jaw after it. The jaws are
      // looked at 0.015 from where they join the nose.
      const Vec2 edge = part == 0 ? outline[1] - along * 0.015f : outline[part] + along * (part == 1 ? 0.3f : 0.015f);
      EXPECT_GT(Painted(edge - front * slack).g, Painted(edge + front * slack).g + 25) << cushion.name << " " << part;
    }
  }

  // A spot is painted brighter than the cloth three hundredths beside it.
  for (const Vec2 spot : shots->Table().spots) EXPECT_GT(Painted(spot).r, Painted(spot + Vec2(0.03f)).r + 50);
}

TEST_P(TablePicture, FitsEveryScreenAndLeavesRoomForTheControls) {
  PlayIntoTheGame();
  const physics::TableDescription& description = shots->Table();
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), {1024, 768}, {2400, 1080}}) {
    Screen::SetSize(size.x, size.y);
    // The width's share of what a 16:9 screen of this height would have: 1 for 1280x720, 0.75 for
    // 1024x768, which is too narrow, and 1.25 for 2400x1080.
    const float usage = size.x * 720.f / 1280 / size.y;
    rig->AdaptScreen(usage < 1 ? ScreenAdaptType::WidthTooSmall : ScreenAdaptType::Default, usage);

    rig->SetCameraType(CameraType::CT_2D);
    Screenshot(fmt::format("{}_above", size.x));
    EXPECT_LE(Graphics::DrawCalls(), 34);  // The cue is drawn round the return track's mask, in calls of its own.
    // Gives a point's distance from the middle in units of a 1280x720 design. On 2400x1080 the
    // smaller scale is 1.5, so 300 pixels are 200 units.
    const auto inDesign = [&](Vec3 point) {
      const Vec2 fromMiddle = Vec2(rig->GetCurrentCamera()->WorldToScreen(point)) - Screen::Size() / 2.f;
      return fromMiddle / std::min(size.x / 1280.f, size.y / 720.f);
    };
    const Ref<WorldSprite> top = table->At<WorldSprite>("Table_2D/Top");
    const Vec2 low = inDesign(top->GetObject().ToWorld({top->sprite->WorldRect().Min(), 0}));
    const Vec2 high = inDesign(top->GetObject().ToWorld({top->sprite->WorldRect().Max(), 0}));
    // The design reaches 360 up and down and 640 sideways. The limits leave 115 units free at the
    // top, 105 at either side and 15 at the bottom; on the left it is the return track, with its
    // last ball, that has to fit.
    EXPECT_GT(low.y, -345);
    EXPECT_LT(high.y, 245);
    EXPECT_LT(high.x, 535);
    EXPECT_GT(inDesign(description.returnTrack.end - kRight * shots->BallRadius()).x, -535);

    rig->SetCameraType(CameraType::CT_3D);
    rig->ViewToLookOnly(true, false);
    Screenshot(fmt::format("{}_overview", size.x));
    rig->PreShowWaitPlayerShoot(View(0).Position(), cue->GetObject().Position());
    // Gives the camera time to get behind the cue before the picture is taken.
    RunFor(0.6);
    Screenshot(fmt::format("{}_behind_cue", size.x));
  }
}

TEST_P(TablePicture, ShowsAPottedBallDropAndThenRollDownTheTrack) {
  const physics::PocketDescription& pocket = shots->Table().pockets[1];
  Screenshot("rack");
  const int ball = 3;  // Red in both games.
  // Cue ball, ball and pocket lie on one line along +z, so a soft straight shot pots the ball.
  Arrange({{0, pocket.center - Vec2(0, 0.5f)}, {ball, pocket.center - Vec2(0, 0.15f)}});
  Aim({0, 1});
  Shoot(0.15f);
  // Red has to be more than twice the green: (200, 60) passes, (200, 120) does not.
  const auto isRed = [](Pixel pixel) { return pixel.r > 110 && pixel.r > 2 * pixel.g; };
  const auto redShareOfBall = [&](const Bitmap& picture) {
    int red = 0;
    // Samples ten points on a circle of 0.6 radii, well inside the ball's edge, and returns the
    // share that is red.
    for (int degrees = 0; degrees < 360; degrees += 36) {
      red +=
          isRed(Seen(picture, View(ball).Position() + AngleAxis(degrees, kUp) * kRight * shots->BallRadius() * 0.6f));
    }
    return red / 10.f;
  };

  ASSERT_TRUE(RunUntil([&] { return View(ball).Position().y < shots->TableHorizontalPosY(); }, 5));
  Screenshot("dropping");
  EXPECT_FALSE(View(ball).At("ball_shadow")->IsActive());

  // The controller starts the rolling once the ball reports that it has entered the track. A share
  // below 0.9 then shows that the table still hides part of it, and at the end at least half of
  // the points must be red.
  ASSERT_TRUE(RunUntil([&] { return table->GetBall(ball)->BPRolling; }, 5));
  EXPECT_LT(redShareOfBall(Screenshot()), 0.9f) << "it starts under the table";
  ASSERT_TRUE(RunUntil([&] { return !table->GetBall(ball)->BPRolling; }));
  EXPECT_THAT(View(ball).Position(), IsWithin(1e-5f, shots->Table().returnTrack.end));
  EXPECT_GE(redShareOfBall(Screenshot()), 0.5f);
}

// Aimed at a ball that may not be hit first, and that the cue ball touches, the guide's ring of that error lies where
// the cue ball would meet the ball, which is where it already is: the cue ball shows over it.
TEST_P(TablePicture, TheCueBallLiesOverTheGuidesRingOfAnError) {
  Host::Provide("com.base.AndroidApi", "GetSelfAppVersion", [](Arguments) { return Value("1.0"); });
  int notOn = 8;  // On an open table.
  if (GetParam() == Game::Snooker) {
    GdUtil::Init<FactoryPlayerNode, snooker::SNK_TableItem, FactoryGlobalParams>();
    // With any colour on, a red is the wrong ball.
    snooker::SNK_TableItem::Instance().iPlayerNextBallIndex = snooker::SNK_TableItem::kAnyColorOn;
    notOn = 3;  // A red.
  } else {
    GdUtil::Init<FactoryPlayerNode, eightball::EB_TableItem, FactoryGlobalParams>();
  }
  // Half a millimetre more than two radii, so the balls do not overlap and the place of contact is
  // almost the cue ball's own.
  const float touching = 2 * shots->BallRadius() + 0.0005f;
  Arrange({{0, {0, 0}}, {notOn, {touching, 0}}});
  Aim({1, 0});
  ASSERT_TRUE(table->At("GamingModel/AimBall/ErrorRing")->IsActive());
  const Bitmap aimed = Screenshot("ring_of_an_error");
  // Only the guide changes between the two pictures, so a pixel that differs within the ball was
  // drawn by the guide.
  cueBall->SetShowAimLine(false);
  const Bitmap plain = Screenshot();

  const Vec2 center = rig->GetCurrentCamera()->WorldToScreen(View(0).Position());
  const float radius = glm::distance(
      center, Vec2(rig->GetCurrentCamera()->WorldToScreen(View(0).Position() + Vec3(0, 0, shots->BallRadius()))));
  int changed = 0;
  // Compares a square with sides of one radius about the ball's centre. Its corners are 0.71 radii
  // out, so the rim, where the ring may show, is left aside.
  for (int y = CeilToInt(center.y - radius / 2); y < FloorToInt(center.y + radius / 2); ++y) {
    for (int x = CeilToInt(center.x - radius / 2); x < FloorToInt(center.x + radius / 2); ++x)
      changed += aimed.At(x, y) != plain.At(x, y);
  }
  EXPECT_EQ(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(, TablePicture, testing::Values(Game::EightBall, Game::Snooker),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace games::match
