/*
 * Supplies the shared table view with eight-ball's asset names and aim line gain, lays the ground,
 * and registers the scene and table types by name.
 */
#include "games/eightball/table_view.h"

#include "engine/core/text/format.h"

namespace games::eightball {
namespace {

const match::TableProfile kProfile{
    .table = "8ball_2D_Table",
    .aimMarker = "BallAim_urp",
    .ball = [](int id) { return Format("8ball_3d_ball{0:D2}", id); },
    .aimLineGain = 1.5f,
};

}  // namespace

EB_3D_Table::EB_3D_Table() : TableView(kProfile) {}

void EB_3D_Table::AddGround() {
  const Ref<SceneObject> ground = match::CopyLoaded("8ball_2D_Ground", GetObject(), "Ground_2D");
  // Only x and z are fixed here; the height stays as loaded.
  ground->SetPosition({-0.02f, ground->Position().y, 0.111f});
}

void RegisterTableTypes() {
  RegisterDerived<EB_3D_Scene, match::TableScene>("EB_3D_Scene");
  RegisterDerived<EB_3D_Table, match::TableView>("EB_3D_Table");
}

}  // namespace games::eightball
