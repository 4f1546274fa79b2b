// What a shot engine needs of the game above it, and of the services around it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "physics/prelude.h"

namespace physics {

// The inside messages that an engine sends.
inline constexpr const char* kAllBallsStop = "all_balls_stop";               ///< The replay has ended.
inline constexpr const char* kBallToPocketBottom = "ball_to_pocket_bottom";  ///< With the ball's ID.
inline constexpr const char* kNoPlaceForCueBall = "onClick_quit";

/// A match controller implements this and hands itself to PhysicsManager::SetGame.
class IShotGame {
 public:
  virtual ~IShotGame() = default;

  /// The first object ball that the cue ball touched; at most once for each simulated shot.
  virtual void CallBack_PhysicOneShootFirstHit(int iFirstHitIndex) = 0;
  /// The simulation is over, and PhysicsManager::EncodeShot has the result. The index is 0 when no ball was touched.
  /// The ticks, of 100 ns, are the real time since the shot began and the part of it that was spent on stepping.
  virtual void CallBack_PhysicAllBallStop(int iFirstHitIndex, int64_t liCalculateTicks,
                                          int64_t liPureCalculateTicks) = 0;
  /// The ball at which the cue should point when a turn begins; 0 for none.
  virtual int GetNowPlayerFirstAimBall() = 0;

  /// One of the engine's inside messages (above), with the ball's ID for kBallToPocketBottom, for the match's route.
  virtual void PostShotMessage(const std::string& type, std::optional<int> ballId) = 0;

  /// Snooker's ball on: 0 a red, 1 any colour, 2 to 7 yellow to black.
  virtual int PlayerNextBallIndex() { return -1; }
  /// The colour that snooker's debug drag moves; 0 for none.
  virtual int TestMoveBallID() { return 0; }
};

/// The developer test panel, as the engines see it.
class IShotTestPanel {
 public:
  static constexpr int kTraceSent = 1, kTraceRecorded = 2;

  virtual ~IShotTestPanel() = default;
  /// Which keyframes a ball's trace is drawn through; any other value for none.
  virtual int TestType() const = 0;
  /// The aim guide draws both paths after the contact right across the table.
  virtual bool LongAimLine() const { return false; }
  virtual void SetShootInfo(const std::string& text) = 0;
};

/// Plugged in through Service<ShotServices>(). An engine does without whatever is left empty.
struct ShotServices {
  /// Plays the clip of an impact, such as "ball_hit_ball", for a volume from 0 to 1.
  std::function<void(const std::string& key, float volume)> PlaySegmentationSound;
  /// Replaces the line on `holder` by one through `dots`, which may be none. Without a colour it keeps its own.
  std::function<void(SceneObject& holder, std::span<const Vec3> dots, std::optional<Color> color)> DrawTrace;
  /// Null while there is no panel.
  std::function<IShotTestPanel*()> FindTestPanel;

  void Play(const std::string& key, float volume) const {
    if (PlaySegmentationSound) PlaySegmentationSound(key, volume);
  }
  void Trace(const Ref<SceneObject>& holder, std::span<const Vec3> dots = {}, std::optional<Color> color = {}) const {
    if (DrawTrace && holder) DrawTrace(*holder, dots, color);
  }
  IShotTestPanel* TestPanel() const { return FindTestPanel ? FindTestPanel() : nullptr; }
};

}  // namespace physics
