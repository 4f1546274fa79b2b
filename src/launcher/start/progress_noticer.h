// The progress of work that has a fixed number of equal steps.
#pragma once

#include <numeric>
#include <vector>

namespace launcher {

class ProgressNoticer {
 public:
  explicit ProgressNoticer(int stepCount) : mPorgresses(stepCount) {}

  bool IsVaildStep(int step) const { return step >= 0 && step < std::ssize(mPorgresses); }
  /// A step that does not exist is ignored. The value is not limited.
  void SetPercent(int step, float value) {
    if (IsVaildStep(step)) mPorgresses[step] = value;
  }
  float GetTotalPercent() const { return std::reduce(mPorgresses.begin(), mPorgresses.end()) / mPorgresses.size(); }

 private:
  std::vector<float> mPorgresses;
};

}  // namespace launcher
