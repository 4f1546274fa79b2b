// One ball: its body, what befalls it in a shot, its keyframes, and the scene object that shows it.
#pragma once

#include "engine/dynamics/world.h"
#include "physics/shot/shot_stream.h"

namespace physics {

class PhysicsManager;
class PocketListener;

/// What happened to a ball in the current step; of several things, the last.
struct OneSimulate_HitInfo {
  int iHitState = kStateMoving;
  float fVelocity = 0;  ///< How hard.
};

/// Belongs to its engine and ends with it. The body is kinematic and inactive while the ball is down.
class BallListener : public Object {
 public:
  static constexpr int kCueBall = 0;
  static constexpr int kOnTable = -1;
  static constexpr int kUnknownPocket = 7;        ///< Down, by the other player's word.
  static constexpr float kModelRadius = 0.0335f;  ///< At which the visible balls are modelled.

  BallListener(PhysicsManager& engine, int id, engine::Body& body) : ID(id), Body(body), PhyManager(engine) {}
  static void Describe(Type<BallListener>& type);

  /// `targetRadius` is that of the sensor, which finds the pockets.
  void Init(float radius, float targetRadius);
  std::string Name() const;
  bool IsLive() const { return !Body.kinematic && HitPocketId == kOnTable; }
  bool IsDown() const { return Body.kinematic || HitPocketId > 0; }
  Vec3 NormalizedVelocity() const;

  /// The visible ball never follows the body by itself: it is posed on request, and by the replay.
  void SetTargetBall(Ref<SceneObject> renderObject);
  /// Shows the ball where its body is; a pocket that it was shown in hears it leave.
  void SyncToTargetImmediately();

  /// Brings the ball into play where it is, at rest and unturned.
  void OneGameRestart();
  /// Each brings its kind of ball back into play if it is down, or in any case when forced.
  void ResetWhiteBall(float x, float y, float z, bool force);
  void ResetColorBall(Vec3 pos, bool bForce);
  /// Moves the body and the visible ball. Throws Error when the position is not finite.
  void MoveTo(Vec3 position);
  /// Puts the body at a received pose, and takes it out of play when that is off the table.
  void SetPose(const EB_ObjectInfo& pose);
  void TakeOutOfPlay();
  void SetCanCollided(bool on) { Body.solid = Body.hasWeight = on; }

  // The simulation, as the engine drives it.
  void SimulateOnBegin();
  void SimulateFixedUpdate(float shotClock);
  void SimulateOnEnd(float shotClock);
  /// `adjustedSpeed` counts a glancing blow for less.
  void OnHitBall(BallListener& other, float speed, float adjustedSpeed);
  void OnHitBoard(float speed, float adjustedSpeed);
  void OnSensePocket(const PocketListener& pocket, const Collider& part);
  void OnEnterPocket(const PocketListener& pocket);
  /// Whether its centre and its rim are both slower than the stop speed.
  bool IsAtRest() const;

  // Keyframes.
  const Keyframes& GetMoveInfoArr() const { return m_arrMoveInfos_send; }
  int GetMoveInfoCount() const { return static_cast<int>(m_arrMoveInfos.size()); }
  /// Loads this ball's part of a received shot from `iOffset` of the uncompressed block, and moves the offset past it.
  /// Gives the time of its last keyframe. PhysicsManager::LoadShot does this for all balls, after checking the block.
  float SetMovingInfoByNetMsg(bool bIsIntoPocket, const EB_ObjectInfo& posInfo, ByteView byteData, int& iOffset);
  void SyncToTargetByTime(float time);
  void DrawTraceLine() const;

  const int ID;
  engine::Body& Body;
  PhysicsManager& PhyManager;
  float Radius = 0;
  int HitPocketId = kOnTable;
  int LastHitPocketId = kOnTable;  ///< When the shot began.
  bool IsHitBoardAfterWhiteBallFirstHit = false;
  bool IsWhiteBallHitOther = false;
  bool FirstHitBallFirstHit = false;  ///< The first-contact correction has just set its velocity.

  Ref<SceneObject> m_goTargetBall;
  Ref<SceneObject> m_DrawTrace, m_DrawTraceWhiteBall;  ///< Hold debug lines.
  /// Thinned as it is simulated, or, for the test panel's trace, one for each step in which it moved; or as received.
  Keyframes m_arrMoveInfos;
  Keyframes m_arrMoveInfos_send;

 private:
  void ReturnToTable(Vec3 position);
  void ResetDrags();
  void RampDrags();
  void CheckSaveMoveInfo(float shotClock);
  /// Nothing has happened to it in this step, nor will until something wakes it.
  bool IsAsleepOnTable() const {
    return Body.asleep && !Body.kinematic && HitPocketId < 0 && m_bNeedSaveMoveInfo && !m_keepsWholePath &&
           m_oneSimulate_HitInfo.iHitState == kStateMoving;
  }
  void AddSoundOf(const BallMoveInfo& keyframe) const;
  void ShowTarget(Vec3 position, Quat rotation, bool shown) const;
  /// Tells a pocket's object of the shown ball coming into its sphere and leaving it: the ball as it came, a table of
  /// its "tag", the ID, and "layer".
  void ShowPocketTrigger(int enteredPocket, Vec3 shownAt, bool hasEnded);
  /// Ends the shown ball's stay in a pocket's sphere, as when anything but its replay moves it.
  void LeaveShownPocket();
  void TellPocket(int pocket, const char* method) const;

  OneSimulate_HitInfo m_oneSimulate_HitInfo;
  ThinningRecorder m_recorder;    ///< Of m_arrMoveInfos.
  bool m_keepsWholePath = false;  ///< There is a test panel.
  bool m_bNeedSaveMoveInfo = false;
  bool m_bSyncTargetByTime = false;  ///< Its replay has not ended.
  float m_fLastSyncTime = 0;
  int m_shownInPocket = kOnTable;  ///< The pocket whose sphere the shown ball is in.
};

}  // namespace physics
