// A line at the top of the screen with the frame rate and the size of the heap.
#pragma once

#include "content/prelude.h"

namespace content {

class CustomProfiler : public Component {
 public:
  /// Seconds between two looks at the heap.
  void SetUpdateInterval(float interval) { mUpdateInterval = std::max(kShortestTime, interval); }
  /// How much of the difference each frame adds to the smoothed rate.
  void SetFpsUpdateFactor(float f) { mUpdateFactor = f; }
  std::string Line() const;

  static void Describe(Type<CustomProfiler>& type);

 private:
  static constexpr float kShortestTime = 0.0001f;

  void OnFirstFrame() override;
  void OnUpdate() override;

  float mUpdateInterval = 1, mCountDown = 0;
  float mFps = 0, mUpdateFactor = 0.01f;
  float mHeapSize = 0, mMaxHeapSize = 0;  ///< Megabytes.
};

}  // namespace content
