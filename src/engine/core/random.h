// The one source of random numbers for play; tests seed it. Not for keys. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  /// In [low, high); `low` when that is empty.
  static int Int(int low, int high);
  /// In [low, high].
  static float Float(float low = 0, float high = 1);
};

}  // namespace engine
