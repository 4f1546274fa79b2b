// Curves: a piecewise cubic path, a component that travels one, and keyed curves for scripts.
#pragma once

#include "engine/anim/curve.h"
#include "lua/behaviours/lua_behaviour.h"
#include "ui/prelude.h"

namespace ui {

/// A start, and then two handles and an end for each segment. Where there is no point it gives negative infinity.
class CubicBezier : public Object {
 public:
  explicit CubicBezier(Vec3 start = {}) : mControlPoints{start} {}

  int GetPointCount() const { return static_cast<int>(mControlPoints.size()); }
  Vec3 GetPoint(int index) const;
  void AddContolPoints(Vec3 p0, Vec3 p1, Vec3 p2) { mControlPoints.insert(mControlPoints.end(), {p0, p1, p2}); }
  void Clear(Vec3 start) { mControlPoints = {start}; }
  bool ValidCurve() const { return GetPointCount() > 1 && GetPointCount() % 3 == 1; }

  Vec3 Calculate(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) const;
  /// `t` runs from 0 to 1 over the whole curve, and stops a hair short of its end.
  Vec3 Sample(float t) const;
  /// The `count` + 1 points that cut it into even steps of t.
  std::optional<std::vector<Vec3>> CacluatePathPoints(int count) const;

  static void Describe(Type<CubicBezier>& type);

 private:
  std::vector<Vec3> mControlPoints;
};

class BezierComponent : public Component {
 public:
  static constexpr char CallLuaCompleteFuncName[] = "OnBezierComplete";

  Ref<lua::LuaBehaviour> lua;
  bool lockTime = false;  ///< `speed` is in curves a second, not in units of the straight way from start to end.
  float speed = 1;
  Ease ease = Ease::Linear;  ///< Read when it is created.

  /// In world space.
  void SetPoints(Vec3 startPos, Vec3 p1, Vec3 p2, Vec3 endPos);
  void Play();
  Routine DoPlay();
  /// With `bComplete` it jumps to the end and tells the script.
  void Stop(bool bComplete);
  bool IsPlaying() const { return mMoveCo.IsRunning(); }
  float GetDeltaTime(float t) const { return Eased(mEaseFun, t); }

  static void Describe(Type<BezierComponent>& type);

 private:
  void OnCreate() override { mEaseFun = ease; }
  void MoveTo(float t);
  void Notify() { lua::CallLuaHandler::SafeCallLua(lua, CallLuaCompleteFuncName); }

  CubicBezier mBezier;
  Vec3 mStartPos{0}, mEndPos{0};
  Ease mEaseFun = Ease::Linear;
  Job mMoveCo;
};

class CustomCurve : public Component {
 public:
  std::vector<Curve> curves;

  static void Describe(Type<CustomCurve>& type);
};

}  // namespace ui
