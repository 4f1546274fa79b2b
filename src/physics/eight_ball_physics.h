// The shot engine on the eight-ball table.
#pragma once

#include "physics/physics_manager.h"

namespace physics {

class EightBallPhysics final : public OneEnginePerGame<EightBallPhysics> {
 public:
  static constexpr float MIN_STEP_POS = kEightBallPositionUnit;

  EightBallPhysics() : OneEnginePerGame(EightBallTable()) {}
  static void Describe(Type<EightBallPhysics>& type);

  /// Whether that ball is the first thing that the cue ball meets on the straight way to it.
  bool CheckBallTouchable(int ballId);
  /// Gives every ball the configured mass again when the cue ball's differs.
  void CheckAndResetBallMass();

  std::vector<int> HitBoardBalls;  ///< The object balls that touched a cushion in the last local shot, each once.

 private:
  std::vector<Vec2> RackSlots() const override;
  Vec2 ClampCueBall(Vec2 place, bool bFirstShoot) const override;
  bool CanAimAt(int ballId) const override { return ballId > 0; }
  void OnShotStarted() override { HitBoardBalls.clear(); }
  void CallBack_HitBoard(const BallListener& ball) override;
};

}  // namespace physics
