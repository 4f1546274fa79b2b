/*
 * Keeps a real time that runs from Start, at a chosen speed or moved by hand, and a game time that
 * moves only in BeginFrame. UTC is the machine's time at the start plus the real time since, so
 * later changes to the machine's clock do not show. The real values are atomic, the game values
 * are not.
 */
#include "engine/core/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr int64_t kSecondsFromYear1To1970 = 62'135'596'800;

template <class MachineClock>
double Read() {
  return std::chrono::duration<double>(MachineClock::now().time_since_epoch()).count();
}

struct RealTime {
  std::atomic<double> speed = 1;  ///< 0 while the clock is moved by hand.
  std::atomic<double> machineStart = Read<std::chrono::steady_clock>();
  std::atomic<double> utcStart = Read<std::chrono::system_clock>();
  std::atomic<double> advanced = 0;
  std::atomic<int> manualOffset = 0;
} g_real;

struct GameTime {
  int64_t frame = 0;
  double now = 0;
  double frameStart = 0;
  double delta = 0;
  double unscaledDelta = 0;
  float scale = 1;
} g_game;

double Utc() { return g_real.utcStart + Clock::Real(); }

}  // namespace

int64_t Clock::Frame() { return g_game.frame; }
float Clock::Delta() { return static_cast<float>(g_game.delta); }
float Clock::UnscaledDelta() { return static_cast<float>(g_game.unscaledDelta); }
double Clock::Now() { return g_game.now; }
float Clock::Scale() { return g_game.scale; }
// NaN fails the comparison too and becomes 0.
void Clock::SetScale(float scale) { g_game.scale = scale > 0 ? scale : 0; }

double Clock::Real() {
  const double speed = g_real.speed;
  // At speed 2, three seconds after the start and with 1 advanced, this is 7. At speed 0 only
  // `advanced` counts.
  return g_real.advanced + (speed > 0 ? (Read<std::chrono::steady_clock>() - g_real.machineStart) * speed : 0);
}

int64_t Clock::UtcSeconds() { return UtcMilliseconds() / 1000; }
int64_t Clock::UtcMilliseconds() { return ToInt<int64_t>(std::round(Utc() * 1000)); }
int64_t Clock::UtcTicks() {
  // Counted from the start of year 1, so the start of 1970 gives exactly the second term.
  return ToInt<int64_t>(Utc() * kTicksPerSecond) + kSecondsFromYear1To1970 * kTicksPerSecond;
}

int Clock::LocalOffsetSeconds() {
  if (g_real.speed == 0) return g_real.manualOffset;
  const std::time_t now = UtcSeconds();
  std::tm local{};
  localtime_r(&now, &local);
  // The offset that holds at this moment, daylight saving included.
  return static_cast<int>(local.tm_gmtoff);
}

void Clock::Start(double speed) {
  // This also sets the scale back to 1 and the frame count to 0.
  g_game = {};
  g_real.speed = speed;
  g_real.machineStart = Read<std::chrono::steady_clock>();
  g_real.utcStart = Read<std::chrono::system_clock>();
  g_real.advanced = 0;
}

void Clock::StartManual(int64_t utcSeconds, int localOffsetSeconds) {
  // Start must come first, because it sets utcStart from the machine.
  Start(0);
  g_real.utcStart = static_cast<double>(utcSeconds);
  g_real.manualOffset = localOffsetSeconds;
}

void Clock::Advance(double seconds) { g_real.advanced += seconds; }

void Clock::BeginFrame() {
  const double real = Real();
  // The limit grows with the speed, or a fast clock would have its ordinary frames cut short.
  const double longest = kLongestFrame * std::max<double>(1, g_real.speed);
  // The unscaled step is not limited. In the first frame it covers all the real time since Start.
  g_game.unscaledDelta = real - g_game.frameStart;
  g_game.delta = std::min(g_game.unscaledDelta, longest) * g_game.scale;
  g_game.now += g_game.delta;
  // The full real time is stored, so what the limit cut off is dropped and not made up in later
  // frames.
  g_game.frameStart = real;
  ++g_game.frame;
}

}  // namespace engine
