// The visible eight-ball table.
#pragma once

#include "games/match/table/quality_manager.h"
#include "games/match/table/table_scene.h"
#include "physics/eight_ball_physics.h"

namespace games::eightball {

using EB_3D_Aim = match::AimMarker;
using EB_3D_CommBall = match::BallView;
using EB_3D_Stick = match::CueView;
using EB_3D_WhiteBall = match::CueBallView;
using EB_CameraController = match::CameraRig;
using EB_QualityLevel = match::QualityLevel;
using EB_QualityManage = match::QualityManager;

// Ties the shared table view to eight-ball's physics, while the scene below puts this view on the
// table root when the shared scene asks for one.
class EB_3D_Table : public match::TableView {
 public:
  EB_3D_Table();
  // Looked up again on each call and dereferenced, so the physics must exist for as long as the
  // table is in use.
  physics::EightBallPhysics& Physics() const override { return *physics::EightBallPhysics::Instance(); }

 private:
  void AddGround() override;
};

class EB_3D_Scene : public match::TableScene {
 private:
  Ref<match::TableView> AddTable(SceneObject& tableRoot) override { return tableRoot.Add<EB_3D_Table>(); }
};

void RegisterTableTypes();

}  // namespace games::eightball
