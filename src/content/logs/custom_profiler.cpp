#include "content/logs/custom_profiler.h"

#include <malloc.h>

#include "engine/canvas/debug_overlay.h"
#include "engine/core/text/format.h"
#include "engine/render/screen.h"

namespace content {
namespace {

constexpr float sMb = 1 << 20;
constexpr float kLeftMargin = 50;
constexpr int kLinesPerScreen = 50;

float HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<float>(heap.uordblks + heap.hblkhd) / sMb;
}

}  // namespace

void CustomProfiler::OnFirstFrame() {
  const OverlayStyle style{.size = static_cast<float>(Screen::Height() / kLinesPerScreen)};
  const Rect place{kLeftMargin, 0, Screen::Size().x, style.size};
  DebugOverlay::Pass().Add(this, [this, style, place] {
    if (IsRunning()) DebugOverlay::Label(place, Line(), style);
  });
}

void CustomProfiler::OnUpdate() {
  mFps += (1 / std::max(kShortestTime, Clock::UnscaledDelta()) - mFps) * mUpdateFactor;
  mCountDown -= Clock::UnscaledDelta();
  if (mCountDown >= 0) return;
  mCountDown = mUpdateInterval;
  mHeapSize = HeapMegabytes();
  mMaxHeapSize = std::max(mMaxHeapSize, mHeapSize);
}

std::string CustomProfiler::Line() const {
  return Format("({0:N0}fps, heap_mem:{1:N1}Mb,max_heap_mem:{2:N1}Mb)", mFps, mHeapSize, mMaxHeapSize);
}

void CustomProfiler::Describe(Type<CustomProfiler>& type) {
  type.Base<Component>()
      .Method("SetUpdateInterval", &CustomProfiler::SetUpdateInterval)
      .Method("SetFpsUpdateFactor", &CustomProfiler::SetFpsUpdateFactor);
}

}  // namespace content
