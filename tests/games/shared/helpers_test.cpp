/*
 * Checks the games' shared helpers: time texts in the local zone, the switch to the zip through a
 * stored setting and a failure flag, and the trace of a shot, drawn through the service that
 * ConnectShotServices sets up.
 */
#include "engine/core/clock.h"
#include "games/shared/constants.h"
#include "games/shared/draw_test_trace.h"
#include "games/shared/shot_services.h"
#include "games/shared/time_utils.h"
#include "physics/shot_game.h"
#include "tests/support/engine_test.h"

namespace games::shared {
namespace {

using SharedHelpers = support::EngineTest;

TEST_F(SharedHelpers, TimesAreLocalAndHaveTwoDigits) {
  Clock::StartManual(kStartUtc, 8 * 3600);
  // Second 0 is midnight UTC on 1 January 1970, which is 08:00 at the offset of 8 hours.
  EXPECT_EQ(TimeUtils::Format(0, "M.d HH:mm"), "1.1 08:00");
  for (const auto& [value, text] : {std::pair{0, "00"}, {5, "05"}, {12, "12"}, {-5, "-5"}}) {
    EXPECT_EQ(TimeUtils::ToTimeString(value), text);
  }
}

TEST_F(SharedHelpers, TheZipIsUsedOnceFlaggedAndUntilItFails) {
  EXPECT_FALSE(AssetConstants::UseZip());
  Preferences::SetInt("is_skip_zip", 1);
  EXPECT_TRUE(AssetConstants::UseZip());
  AssetConstants::SetDownloadZipFailed(true);
  EXPECT_FALSE(AssetConstants::UseZip());
}

TEST_F(SharedHelpers, AShotEnginesTraceReplacesTheLastOneAndKeepsItsColour) {
  ConnectShotServices();
  const physics::ShotServices& services = Service<physics::ShotServices>();
  const Ref<SceneObject> holder = SceneObject::Create("Trace");
  const std::vector<Vec3> path{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
  const Color orange{1, 0.5f, 0};

  services.Trace(holder, path, orange);
  const Ref<DrawTestTrace> trace = holder->Get<DrawTestTrace>();
  EXPECT_EQ(trace->TracePosCount(), 3);
  // A call without a path empties the trace.
  services.Trace(holder);
  EXPECT_EQ(trace->TracePosCount(), 0);

  // No colour is passed, so orange must come from the first call. A single child with two points
  // shows that the old path left nothing behind.
  services.Trace(holder, std::span(path).first(2));
  RunFrame();
  ASSERT_EQ(holder->ChildCount(), 1);
  EXPECT_EQ(holder->At<WorldLine>("LineRender")->points, (std::vector{path[0], path[1]}));
  EXPECT_EQ(holder->At<WorldLine>("LineRender")->color, orange);
}

}  // namespace
}  // namespace games::shared
