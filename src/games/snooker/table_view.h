// The visible snooker table, to which potted colours and the cue ball come back.
#pragma once

#include "games/match/table/quality_manager.h"
#include "games/match/table/table_scene.h"
#include "physics/snooker_physics.h"

namespace games::snooker {

using SNK_3D_Aim = match::AimMarker;
using SNK_3D_CommBall = match::BallView;
using SNK_3D_Stick = match::CueView;
using SNK_CameraController = match::CameraRig;
using SNK_QualityLevel = match::QualityLevel;
using SNK_QualityManage = match::QualityManager;

class SNK_3D_WhiteBall : public match::CueBallView {
 public:
  using CueBallView::CueBallView;

  /// Puts the cue ball on a free place in the D; failing that, behind it.
  void ResetWhiteBallPosition();
};

class SNK_3D_Table : public match::TableView {
 public:
  SNK_3D_Table();
  physics::SnookerPhysics& Physics() const override { return *physics::SnookerPhysics::Instance(); }

  /// Only while that ball is in play.
  void SetBallCanShooted(int id) override;
  /// Brings a colour back into play: on its own spot, else on the next free one up to the black's, else in line.
  void ResetColorBallPosition(int id);
  void SetBallPosition(int id, int spotId) { Physics().ResetColorBall(id, spotId); }
  bool IsTableHaveRedBall() const;

 private:
  Ref<match::CueBallView> AddCueBall(SceneObject& ball) override { return ball.Add<SNK_3D_WhiteBall>(this); }
  bool KeepsSlot(int id, bool bAgainLogin) const override;
};

class SNK_3D_Scene : public match::TableScene {
 public:
  Ref<SNK_3D_Table> GetTable() const { return m_3dTable.As<SNK_3D_Table>(); }
  Ref<SNK_3D_WhiteBall> GetWhiteBall() const { return m_3dTable->GetWhiteBall().As<SNK_3D_WhiteBall>(); }

 private:
  Ref<match::TableView> AddTable(SceneObject& tableRoot) override { return tableRoot.Add<SNK_3D_Table>(); }
};

void RegisterTableTypes();

}  // namespace games::snooker
