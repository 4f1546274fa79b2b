#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {
// The generator's output is the same with every standard library; that of the standard distributions is not.
std::mt19937_64 g_generator{std::random_device{}()};
}  // namespace

void Random::Seed(uint64_t seed) { g_generator.seed(seed); }

int Random::Int(int low, int high) {
  if (high <= low) return low;
  return static_cast<int>(low + static_cast<int64_t>(g_generator() % static_cast<uint64_t>(int64_t{high} - low)));
}

float Random::Float(float low, float high) {
  constexpr uint64_t kSteps = (1 << 24) - 1;
  return low + (high - low) * (static_cast<float>(g_generator() & kSteps) / kSteps);
}

}  // namespace engine
