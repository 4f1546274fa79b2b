// The path of one ball through a shot, as keyframes: recording, thinning and reading them.
#pragma once

#include <span>
#include <vector>

#include "physics/prelude.h"

namespace physics {

inline constexpr float MIN_STEP_TIME = 0.0005f;  ///< Seconds: the finest step, and the shot stream's unit of time.
inline constexpr float MIN_STEP_ANGLE = 0.012f;  ///< Degrees: the shot stream's unit of angle.

// What happened to a ball in the step that a keyframe closes.
inline constexpr int kStateMoving = 0;
inline constexpr int kStateHitBall = 1;  ///< Plus the other ball's ID.
inline constexpr int kStateHitCushion = 30;
inline constexpr int kStateEnteredPocket = 50;  ///< Plus the pocket's ID.
inline constexpr int kStateHitPocketWall = 70;
inline constexpr int kStateHitPocketBottom = 71;

enum class SoundType { BALL_HIT_BALL, BALL_HIT_BOARD, BALL_HIT_POCKET, BALL_HIT_POCKET_BOTTOM };

struct BallMoveInfo {
  float fTime = 0;
  int iState = kStateMoving;
  uint8_t ucSoundVolume = 0;
  Vec3 ptPos;
  Quat rotation{1, 0, 0, 0};

  /// The states whose records carry a volume. A hit on ball 16, snooker's black, is not one: peers rely on that.
  static constexpr bool IsSoundState(int state) {
    return (state >= kStateHitBall && state <= 16) || state == kStateHitCushion || state == kStateHitPocketWall ||
           state == kStateHitPocketBottom;
  }
  bool IsHaveSoundState() const { return IsSoundState(iState); }
  bool IsHaveSound() const { return IsHaveSoundState() && ucSoundVolume != 0; }
};

using Keyframes = std::vector<BallMoveInfo>;

/// Of a run of equal keyframes only the first and the newest stay; of a ball that has not moved yet, only the newest.
void AppendKeyframe(Keyframes& keyframes, const BallMoveInfo& keyframe);

/// About thirty keyframes a second, with both ends and both sides of every change of state.
Keyframes Thinned(const Keyframes& keyframes);

/// Records a path as it is simulated, already thinned: the path holds what Thinned would keep of the keyframes
/// appended so far, then the two or more newest, of which that is not yet decided. Once finished, it is exactly
/// Thinned of all of them, each appended as by AppendKeyframe; it is then cleared before the next path.
class ThinningRecorder {
 public:
  void Clear(Keyframes& path);
  void Append(Keyframes& path, const BallMoveInfo& keyframe);
  /// Appends a silent keyframe of plain motion at that pose, if the newest one has the same, and says whether it did.
  /// Of a ball at rest it costs next to nothing.
  bool MoveOn(Keyframes& path, float time, Vec3 position, Quat rotation);
  void Finish(Keyframes& path);

 private:
  void Keep(Keyframes& path, size_t index);

  size_t m_appended = 0;   ///< As they would stand in the whole path.
  size_t m_kept = 0;       ///< The keyframes at the front of the path that stay.
  bool m_isInRun = false;  ///< The newest keyframe took the place of one like it, and so is like the one before.
};

/// The time, position and rotation between the keyframes, or at the nearer end. There must be at least one.
BallMoveInfo Interpolated(const Keyframes& keyframes, float time);

/// Those after `from` and up to `to`, never the first of all.
std::span<const BallMoveInfo> PassedBetween(const Keyframes& keyframes, float from, float to);

}  // namespace physics
