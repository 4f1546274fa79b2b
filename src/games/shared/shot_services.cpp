/*
 * Fills in the two callbacks through which the shot engines play impact sounds and draw trace
 * lines.
 */
#include "games/shared/shot_services.h"

#include "games/shared/draw_test_trace.h"
#include "games/shared/sound_manage.h"
#include "physics/shot_game.h"

namespace games::shared {
namespace {

void DrawTrace(SceneObject& holder, std::span<const Vec3> dots, std::optional<Color> color) {
  const Ref<DrawTestTrace> trace = holder.GetOrAdd<DrawTestTrace>();
  // A call replaces the holder's earlier dots; without a colour, the trace keeps the one it has.
  trace->Clear();
  if (color) trace->SetColor(*color);
  for (const Vec3& dot : dots) trace->AddDot(dot);
}

}  // namespace

void ConnectShotServices() {
  physics::ShotServices& services = Service<physics::ShotServices>();
  services.PlaySegmentationSound = BLD_SoundManage::PlaySegmentationSound;
  services.DrawTrace = DrawTrace;
}

}  // namespace games::shared
