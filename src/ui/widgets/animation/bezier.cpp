/*
 * Evaluates a chain of cubic segments and moves an object along it. Sample turns one parameter for
 * the whole chain into a segment and a place within it; the component's routine advances that
 * parameter each frame, eases it and sets the object's position. SetPoints has to come before
 * Play, since a curve with a start alone has no valid sample and leaves the object where it is.
 * Lua is told when the routine ends or when Stop completes it.
 */
#include "ui/widgets/animation/bezier.h"

namespace ui {
namespace {

const Vec3 kNowhere(-std::numeric_limits<float>::infinity());
constexpr int kMostPathPoints = 1'000'000;

}  // namespace

Vec3 CubicBezier::GetPoint(int index) const {
  return index >= 0 && index < GetPointCount() ? mControlPoints[index] : kNowhere;
}

Vec3 CubicBezier::Calculate(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) const {
  if (!ValidCurve()) return kNowhere;
  t = Clamp01(t);
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 CubicBezier::Sample(float t) const {
  if (!ValidCurve()) {
    Log::Error("路径无效");
    return kNowhere;
  }
  // With 7 points there are 2 segments, so t = 0.75 gives 1.5: halfway through segment 1, which
  // uses points 3 to 6. The clamp keeps t = 1 at 1.9998; a full 2 would ask for points 7 to 9,
  // which don't exist.
  const float along = Clamp(t, 0, 0.9999f) * static_cast<float>(GetPointCount() / 3);
  const int segment = FloorToInt(along), first = 3 * segment;
  return Calculate(along - segment, GetPoint(first), GetPoint(first + 1), GetPoint(first + 2), GetPoint(first + 3));
}

std::optional<std::vector<Vec3>> CubicBezier::CacluatePathPoints(int count) const {
  if (count <= 0 || count > kMostPathPoints || !ValidCurve()) {
    Log::Error("path参数错误");
    return std::nullopt;
  }
  std::vector<Vec3> points;
  for (int i = 0; i <= count; ++i) points.push_back(Sample(static_cast<float>(i) / count));
  return points;
}

void CubicBezier::Describe(Type<CubicBezier>& type) {
  type.Constructor<Vec3>({Vec3()})
      .Method("GetPoint", &CubicBezier::GetPoint)
      .Method("GetPointCount", &CubicBezier::GetPointCount)
      .Method("AddContolPoints", &CubicBezier::AddContolPoints)
      .Method("Sample", &CubicBezier::Sample)
      .Method("CacluatePathPoints", &CubicBezier::CacluatePathPoints)
      .Method("Clear", &CubicBezier::Clear);
}

void BezierComponent::SetPoints(Vec3 startPos, Vec3 p1, Vec3 p2, Vec3 endPos) {
  mStartPos = startPos;
  mEndPos = endPos;
  mBezier.Clear(startPos);
  mBezier.AddContolPoints(p1, p2, endPos);
}

void BezierComponent::Play() { mMoveCo = StartRoutine(DoPlay()); }

Routine BezierComponent::DoPlay() {
  const Ref<BezierComponent> self = this;  // A script may run it as a routine of another owner.
  for (float t = 0; self && t <= 1;) {
    const float length = lockTime ? 1 : glm::distance(mStartPos, mEndPos);
    // At speed 2 over a length of 10, a frame of 0.5 seconds adds 0.1. A length of 0 would divide
    // by zero, so t becomes 2, which makes one last move and ends the loop.
    t = length > 0 ? t + Clock::Delta() * speed / length : 2;
    MoveTo(GetDeltaTime(t));
    co_await EndOfFrame();
  }
  if (!self) co_return;
  // Cleared before the script is told, so IsPlaying() is already false there and a Play() from the
  // handler keeps its new job.
  mMoveCo = {};
  Notify();
}

void BezierComponent::Stop(bool bComplete) {
  std::exchange(mMoveCo, {}).Stop();
  if (!bComplete) return;
  MoveTo(1);
  Notify();
}

void BezierComponent::MoveTo(float t) {
  if (const Vec3 point = mBezier.Sample(t); IsFinite(point)) GetObject().SetPosition(point);
}

void BezierComponent::Describe(Type<BezierComponent>& type) {
  using Self = BezierComponent;
  type.Base<Component>()
      .Field("lua", &Self::lua)
      .Field("lockTime", &Self::lockTime)
      .Field("speed", &Self::speed)
      .Field("ease", &Self::ease)
      .Method("SetPoints", &Self::SetPoints)
      .Method("Play", &Self::Play)
      .Method("DoPlay", &Self::DoPlay)
      .Method("Stop", &Self::Stop, {false})
      .Method("IsPlaying", &Self::IsPlaying);
}

void CustomCurve::Describe(Type<CustomCurve>& type) {
  type.Base<Component>()
      .Field("curves", &CustomCurve::curves)
      .Method("Evaluate", [](CustomCurve& self, size_t index, float time) {
        if (index >= self.curves.size()) throw Error("There is no curve {}", index);
        return self.curves[index].Number(time);
      });
}

}  // namespace ui
