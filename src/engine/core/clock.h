// The one source of time. Tests stop it and move it by hand.
#pragma once

#include <cstdint>

namespace engine {

/// Real and calendar time may be read from any thread; the rest belongs to the main thread.
class Clock {
 public:
  /// A longer frame counts as this long in game time, so that a hitch does not skip an animation.
  static constexpr float kLongestFrame = 1.f / 3;
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  static int64_t Frame();
  /// Seconds of game time that this frame lasts.
  static float Delta();
  static float UnscaledDelta();
  /// Seconds of game time from start-up to this frame.
  static double Now();
  /// Game time passes this many times as fast as real time; 0 stops it.
  static float Scale();
  static void SetScale(float scale);

  /// Seconds since start-up. It moves on within a frame.
  static double Real();
  static int64_t UtcSeconds();       ///< Since 1970.
  static int64_t UtcMilliseconds();  ///< Since 1970.
  static int64_t UtcTicks();         ///< 100 ns each, since the year 1.
  /// What to add to UTC for local time.
  static int LocalOffsetSeconds();

  /// Starts again from zero, following the machine's clock `speed` times as fast.
  static void Start(double speed = 1);
  /// Starts again from zero, and then moves only by Advance.
  static void StartManual(int64_t utcSeconds, int localOffsetSeconds = 0);
  static void Advance(double seconds);
  /// Takes the real time since the previous frame as the length of a new one.
  static void BeginFrame();
};

}  // namespace engine
