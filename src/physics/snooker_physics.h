// The shot engine on the snooker table, with the re-spotting of colours and the rule for the first ball hit.
#pragma once

#include "physics/physics_manager.h"

namespace physics {

/// Balls 1 to 10 are the reds; 11 to 16 are yellow, green, brown, blue, pink and black.
class SnookerPhysics final : public OneEnginePerGame<SnookerPhysics> {
 public:
  static constexpr float MIN_STEP_POS = kSnookerPositionUnit;
  static constexpr int kYellow = 11, kPink = 15, kBlack = 16;
  static constexpr bool IsRed(int id) { return id >= 1 && id < kYellow; }
  static constexpr bool IsColor(int id) { return id >= kYellow && id <= kBlack; }

  SnookerPhysics() : OneEnginePerGame(SnookerTable()) {}
  static void Describe(Type<SnookerPhysics>& type);

  // Re-spotting. These only move a ball; BallListener::ResetColorBall then brings it back into play.
  /// The cue ball counts too.
  bool IsPosNotOverlapWithAllBall(Vec3 pos) const { return IsClearOfBalls(pos, 0); }
  /// Puts a ball on the spot of the colour `iAimBallId`. When that is taken, leaves it beside the table and gives
  /// false.
  bool ResetColorBall(int iBallId, int iAimBallId);
  /// Puts a colour on the first free place from its spot towards the baulk end; failing that, towards the other.
  void SetBallPosition_OnMidLine(int iBallID);
  /// The same along the middle of the table, even for yellow and green.
  void ResetColorBall_MidLine(int iBallID);
  /// Stands the black on its spot, where nothing can move it.
  void ResetBlackBallWhileDraw();

  /// As IShotGame::PlayerNextBallIndex; -1 without a game.
  int BallOn() const { return Game() ? Game()->PlayerNextBallIndex() : -1; }
  /// Whether the first ball that the cue ball touched suits the ball on.
  bool IsFirstHitLegal() const;
  void SetFirstHitByNet(int iFirstHitIndex) { m_iFirstHitIndexOfOneShoot = iFirstHitIndex; }

  // Dragging a colour, as a testing aid. It is never held to the D, whatever `bInHandOrFreedom` says.
  bool IsPosLegalOnBoard_ColorBall(Vec3& pos, bool /*bInHandOrFreedom*/) const { return IsPosLegalOnBoard(pos, false); }
  bool IsPosNotOverlapWithBall_Color(int iBallID, Vec3 pos) const { return IsClearOfBalls(pos, 1, iBallID); }
  bool TryToDragColorBallTo(int iBallID, Vec3 posNew, bool bInHandOrFreedom);
  bool TryToPutColorBallTo(int iBallID, Vec3 posNew, Vec3 posOld);
  void ForceMoveColorBall(int iBallID, Vec3 ptNew, bool bSimulate) { ForceMoveBall(iBallID, ptNew, bSimulate); }

  void SetBallDrag(float fBallDrag) { m_fBallDrag = fBallDrag; }
  void SetBallAngularDrag(float fBallAngularDrag) { m_fBallAngularDrag = fBallAngularDrag; }
  void SetBallStopVelocity(float fBallStopVelocity) { m_fBallStopVelocity = fBallStopVelocity; }

 private:
  std::vector<Vec2> RackSlots() const override;
  Vec2 ClampCueBall(Vec2 place, bool bInHandOrFreedom) const override;
  /// With no ball left to aim at the game names ball 0, and gets the cue ball's position.
  bool CanAimAt(int) const override { return true; }
  void OnRacked(const BallListener& ball) override { Log::Info("tempBall.transform.name : {}", ball.Name()); }
  void OnPredictedBallHit(int ballId) override { Log::Info("{}", ballId); }

  Vec3 SpotOf(int color) const;
  Vec3 FreePlaceInLineWith(Vec3 spot) const;
  int DraggedBall() const { return Game() ? Game()->TestMoveBallID() : 0; }
};

}  // namespace physics
