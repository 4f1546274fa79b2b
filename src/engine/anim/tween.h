// Tweens and sequences of them:
//
//   Tween::Sequence(bubble).Then(Tween::Scale(bubble, 1.1f, 0.15f)).Wait(1).Call([this] { Hide(); });
#pragma once

#include "engine/anim/ease.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic;
class GraphicGroup;
namespace detail {
struct TweenState;
}

enum class LoopMode { Restart, Yoyo };

/// A handle; the tween plays from the next animation phase on whether or not the handle is kept. It goes on while its
/// target is inactive, and ends when that is destroyed. It reads its start value when it begins, and eases with OutQuad
/// unless told otherwise.
class Tween {
 public:
  static constexpr int kForever = -1;

  /// One that is not playing, on which every call does nothing.
  Tween();

  static Tween Move(Ref<SceneObject> target, Vec3 worldPosition, float seconds);
  static Tween MoveLocal(Ref<SceneObject> target, Vec3 position, float seconds);
  static Tween Scale(Ref<SceneObject> target, Vec3 scale, float seconds);
  static Tween Scale(Ref<SceneObject> target, float scale, float seconds) {
    return Scale(target, Vec3(scale), seconds);
  }
  /// To local Euler angles, the short way.
  static Tween Rotate(Ref<SceneObject> target, Vec3 degrees, float seconds);
  /// By local Euler angles, through full circles if they say so.
  static Tween Turn(Ref<SceneObject> target, Vec3 degrees, float seconds);
  static Tween Fade(Ref<Graphic> target, float alpha, float seconds);
  static Tween Fade(Ref<GraphicGroup> target, float alpha, float seconds);
  static Tween Tint(Ref<Graphic> target, Color color, float seconds);
  /// Hands each value on the way to `apply`.
  static Tween Number(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply);
  /// Any registered field that holds a number, a vector or a colour.
  static Tween Field(Ref<Object> target, std::string field, Value to, float seconds);

  /// Empty to begin with. A tween that is put into one plays only as part of it.
  static Tween Sequence(Ref<Object> target);
  /// After all that is in the sequence so far.
  Tween Then(const Tween& next) const;
  /// Together with the last one added.
  Tween With(const Tween& other) const;
  Tween Wait(float seconds) const;
  Tween Call(std::function<void()> call) const;

  Tween SetEase(Ease ease) const;
  Tween SetEaseFunction(std::function<float(float)> ease) const;
  /// Before the first loop only.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
  Tween SetId(std::string id) const;
  /// Lets it play while game time stands still.
  Tween InRealTime() const;
  /// Not called for one that is killed.
  Tween OnComplete(std::function<void()> call) const;

  bool IsPlaying() const;
  void SetPaused(bool paused) const;
  /// Stops it where it is.
  void Kill() const;
  /// Jumps to its end and completes; an endless one is killed.
  void Complete() const;

  /// Those whose target is this object or, for a scene object, one of its components.
  static void KillOn(Ref<Object> target);
  static void KillById(const std::string& id);

  /// Until it completes or is killed.
  engine::Wait operator co_await() const;

  static void Describe(Type<Tween>& type);

 private:
  explicit Tween(std::shared_ptr<detail::TweenState> state) : m_state(std::move(state)) {}
  /// `begin` is called once, as the tween begins, and gives what applies an eased fraction.
  static Tween Make(Ref<Object> target, float seconds, std::function<std::function<void(float)>()> begin);
  template <class Target, class T, class Getter, class Setter>
  static Tween Toward(Ref<Target> target, T to, float seconds, Getter get, Setter set);
  Tween Insert(double start, const Tween& part) const;

  std::shared_ptr<detail::TweenState> m_state;
};

}  // namespace engine
