// The shot engine. It owns a physical copy of the table, simulates the local player's shot ahead of the picture, and
// replays keyframes, its own or received ones, on the visible balls. Between shots it is the authority on where the
// balls are. A game uses it as EightBallPhysics or SnookerPhysics.
#pragma once

#include <array>
#include <memory>

#include "physics/ball_listener.h"
#include "physics/shot/aiming.h"
#include "physics/shot_game.h"
#include "physics/table/layers.h"
#include "physics/table/pocket_listener.h"

namespace physics {

enum class StateOfOneShootSimulate {
  OSS_BEFOR_FIRST_HIT,  ///< The cue ball is on its way to the predicted contact; only it and its target are solid.
  OSS_FIRST_HITING,     ///< It is within one step of it, and the steps are fine.
  OSS_AFTER_FIRST_HIT,
};

/// Whatever takes a ball's ID or a position throws Error for one that is out of range or not finite, and changes
/// nothing.
class PhysicsManager : public Component, public TableSettings, private WorldListener {
 public:
  static constexpr const char* kBallsHolder = "BallsListener";
  /// Holds an object for each pocket, "Pocket_" and its ID, to which the replay sends the pocket's trigger events.
  static constexpr const char* kPocketsHolder = "Pockets";
  static void Describe(Type<PhysicsManager>& type);

  // The table.
  /// Builds cloth, balls, cushions and pockets. Later calls do nothing.
  void InitMediator();
  /// `game` is called for as long as `owner` lives.
  void SetGame(Owner owner, IShotGame& game);
  const TableDescription& Table() const { return m_table; }
  /// For casts. A body's tag is its ball's ID.
  World& Dynamics() { return m_world; }
  /// Null for an ID out of range, and before the table is built.
  BallListener* GetBallByID(int id) const;
  BallListener& Ball(int id) const;
  /// By ID.
  std::span<const std::unique_ptr<BallListener>> Balls() const { return m_allBallsListener; }

  // Games and turns.
  /// Racks the balls. `rack` has the ID for each slot from 1 on, every object ball once; empty for ball k in slot k.
  void OneGameRestart(std::span<const int> rack = {});
  /// Ends the simulation and the replay without a report.
  void OneGameEnd();
  /// Prepares for aiming, and puts the cue ball on the table for a break or when it is down.
  void ShowWaitPlayerShoot(bool bFirstShoot, bool bIsAfterAgainLogin);
  /// Poses the tutorial's table, which changes at steps 1 and 4.
  void ShowByGuideStep(int step);
  void ShowGuideEnd() { OneGameEnd(); }

  // Ball in hand. `restricted` means behind the head string, or in snooker inside the D.
  /// Clamps `pos` to where the cue ball may go; false when that is at a corner pocket.
  bool IsPosLegalOnBoard(Vec3& pos, bool restricted) const;
  bool IsPosNotOverlapWithBall(Vec3 pos) const { return IsClearOfBalls(pos, 1); }
  /// Shows the cue ball held above the place, and tells whether it could be dropped there.
  bool TryToDragWhiteBallTo(Vec3 posNew, bool restricted);
  /// Drops it at the new place if that is free, and otherwise, giving false, at the old one.
  bool TryToPutWhiteBallTo(Vec3 posNew, Vec3 posOld);
  void ForceMoveWhiteBall(Vec3 position, bool step) { ForceMoveBall(BallListener::kCueBall, position, step); }

  // Aiming.
  /// Where the ball is at which the cue should first point; zero for none.
  Vec3 GetOneAimBall() const;
  /// Finds the nearest object ball within a diameter of a click.
  bool IsClickSameballIn2DView(Vec3 position, Vec3& ballPosition) const;
  /// What a cue ball at that place meets first along a level direction.
  AimCast CastAim(Vec3 cueBall, Vec3 direction) const;
  void SetAimHitInfo(const AimHitInfo& info) { m_aimHitInfo = info; }
  AimHitInfo GetAimHitInfo() const { return m_aimHitInfo; }
  void SetImpulse(const Impulse& impulse) { m_impulse = impulse; }

  // A local shot.
  /// Applies `m_impulse`; the following frames simulate the shot, held to `m_aimHitInfo`.
  void StartShot(BallListener& cueBall);
  bool IsAfterFirstHit() const { return m_stateOfOneShoot == StateOfOneShootSimulate::OSS_AFTER_FIRST_HIT; }
  /// One frame's share of the simulation. The engine calls it itself.
  void SimulateFrame(float frameSeconds);
  /// The shot that was simulated last.
  ShotStream EncodeShot() const;
  /// Moves every ball still on the table to its final pose as `stream` carries it, which is where the other player's
  /// table puts it: what follows the shot, such as putting a colour back on a free spot, then starts from the same
  /// place on both tables, and not from places that differ by the rounding to the stream's units.
  void SettleOnSentPoses(const ShotStream& stream);

  // A received shot.
  /// Puts every body at its final pose and readies the replay. Throws FormatError, before any ball has changed, when
  /// the stream does not hold a pose and a whole path for each ball.
  void LoadShot(const ShotStream& stream);
  void SetMoveTimeByNet(float seconds);

  // The replay of either.
  /// The cue has reached the ball: starts the replay, which ends with the message kAllBallsStop.
  void ShootOnWhiteBall(float power);
  bool IsReplaying() const { return m_bIsSyncToRender; }

  // Stepping by hand, for the test panel.
  void OnClick_OneStep();
  void OnClick_NextFrame() { ShowReplayAt(m_fSyncTime + MIN_STEP_TIME); }
  void OnClick_PreFrame() { ShowReplayAt(std::max(m_fSyncTime - MIN_STEP_TIME, 0.f)); }

  AimHitInfo m_aimHitInfo;
  Impulse m_impulse;
  bool InMove = false;                      ///< A shot is being simulated.
  float m_fMoveTime = 0;                    ///< The shot's clock; afterwards, and for a received shot, its length.
  int m_iFirstHitIndexOfOneShoot = 0;       ///< 0 while the cue ball has touched no ball.
  int64_t m_lOneSimulateSendMsgLength = 0;  ///< The game writes here, for the statistics, how many bytes it sent.
  bool m_bTestMode = false;                 ///< From the first contact on, each step waits for OnClick_OneStep.

 protected:
  static constexpr float kPlacementGap = 0.003f;  ///< The least room between a placed ball and any other.

  explicit PhysicsManager(const TableDescription& table);
  void OnCreate() override;
  void OnUpdate() override;

  /// The place of each slot, the cue ball's first.
  virtual std::vector<Vec2> RackSlots() const = 0;
  virtual Vec2 ClampCueBall(Vec2 place, bool restricted) const = 0;
  virtual bool CanAimAt(int ballId) const = 0;
  virtual void OnRacked(const BallListener&) {}
  virtual void OnShotStarted() {}
  virtual void OnPredictedBallHit(int /*ballId*/) {}
  /// Any ball has touched a cushion, at any time.
  virtual void CallBack_HitBoard(const BallListener&) {}

  IShotGame* Game() const { return m_gameOwner.IsAlive() ? m_game : nullptr; }
  void Post(const char* type, std::optional<int> ballId = {}) const;
  Vec3 OnCloth(Vec2 place) const { return AtHeight(place, BallHeight()); }
  /// Whether there is room for a ball, counting the live balls from `firstId` on, but for `ignoredId`.
  bool IsClearOfBalls(Vec3 place, int firstId, int ignoredId = -1) const;
  bool IsClearOfCornerPockets(Vec3 place) const;
  void HoldBallAbove(int id, Vec3 place);
  void DropBall(int id, Vec3 place) { ForceMoveBall(id, OnCloth(Flat(place)), true); }
  void ForceMoveBall(int id, Vec3 position, bool step);
  void Settle();

  float m_fBallTargetRadius = 0;    ///< A ball's sensor, and half the spacing of the eight-ball rack.
  Ref<SceneObject> m_drawLineTest;  ///< The engine's own object, which holds its debug line.

 private:
  friend class BallListener;

  enum class TestState { Free, Waiting, OneStepAllowed };

  /// Of one game, for the test panel.
  struct Statistics {
    int64_t m_lTotalDataByte = 0;
    int64_t m_lMaxTimeOneSimulate = 0, m_lMinTimeOneSimulate = 0, m_lTotleSimulateTime = 0;  ///< Ticks.
    int m_iSimulateCount = 0;
    std::string m_strTestTextTop, m_strTestText;
  };

  void InitTableCloth();
  void InitBalls();
  void InitBoards();
  void InitPockets();
  void SetPocketsAsTriggers(bool on);
  Vec3 FindPlaceForCueBall() const;

  bool SimulatePass();
  bool ApproachFirstHit();
  void CloseInOnFirstHit();
  void CorrectFirstHit();
  void SendAlongPrediction(BallListener& cue, BallListener& target);
  void AbandonPrediction();
  bool MayStep();
  void AdvanceShotClock(float seconds);
  void MakeAllSolid();
  float DistanceToAim() const;
  bool CheckIsSleeping() const;
  void StopMove();
  void CountShot(int64_t calculateTicks);
  void ReportFirstHit(int ballId);
  void CallBack_HitBall(const BallListener& ballSmallNum, const BallListener& ballBigNum);
  void OnContact(const Contact& contact) override;
  void OnSensorEntry(Body& body, const Collider& collider) override;

  void ReplayFrame(float frameSeconds);
  void ShowReplayAt(float time);
  void AddPlaySound(SoundType type, float volume);
  void CheckAndPlaySound(SoundType type) const;

  const TableDescription& m_table;
  World m_world;
  std::vector<std::unique_ptr<BallListener>> m_allBallsListener;
  std::vector<PocketListener> m_pocketListeners;
  IShotGame* m_game = nullptr;
  Owner m_gameOwner = nullptr;

  StateOfOneShootSimulate m_stateOfOneShoot = StateOfOneShootSimulate::OSS_AFTER_FIRST_HIT;
  float m_fLenToAimHitCenter = 0;
  bool m_isLeavingAim = false;  ///< The last step took the cue ball away from the predicted contact.
  int m_unreportedHit = 0;      ///< The ball that it touched before the correction, if any.
  TestState m_iTestSimulateState = TestState::Free;
  int64_t m_lBeginOneSimulateTick = 0;
  int64_t m_lOneSimulateRealUseTick = 0;
  Statistics m_statistics;

  bool m_bIsSyncToRender = false;
  float m_fSyncTime = 0;           ///< The replay's clock.
  bool m_bSimulateToSlow = false;  ///< The replay had to wait for the simulation in the last frame.
  bool m_bMovingByNetMsg = false;
  std::array<float, 4> m_dicSoundInfo{};  ///< This frame's volume of each SoundType.
};

/// Gives a game's engine its one instance. A second one destroys its scene object.
template <class Engine>
class OneEnginePerGame : public PhysicsManager {
 public:
  /// Empty outside a match scene.
  static Ref<Engine> Instance() { return Service<Slot>().m_pInstance; }

 protected:
  using PhysicsManager::PhysicsManager;

  void OnCreate() override {
    if (Instance()) return GetObject().Destroy();
    Service<Slot>().m_pInstance = static_cast<Engine*>(this);
    PhysicsManager::OnCreate();
  }

 private:
  struct Slot {
    Ref<Engine> m_pInstance;
  };
};

}  // namespace physics
