// A tween that a template sets up.
#pragma once

#include "engine/anim/tween.h"

namespace engine {

/// All are local. Alpha is that of the target's GraphicGroup, or else of its graphic.
enum class Tweened { Position, Rotation, Scale, Alpha };

/// Being disabled stops it.
class TweenPlayer : public Component {
 public:
  Ref<SceneObject> target;  ///< By default its own object.
  Tweened property = Tweened::Scale;
  /// A number or a vector; one number turns about z, or scales evenly. Without `from`, the value that is first found.
  Value from, to;
  float seconds = 0.3f;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  std::string id;
  bool playOnEnable = false;
  Event<> Finished;

  SceneObject& Target() const { return target ? *target : GetObject(); }
  /// The property's present value.
  Vec3 Read() const;
  bool IsPlaying() const { return m_tween.IsPlaying(); }
  /// Shows the start at once, and plays after the delay.
  void Restart();
  /// Restarts every running player that has this one's target and id.
  void RestartAllAlike();
  void Stop() { m_tween.Kill(); }
  /// Stops it, and shows the start.
  void Rewind();

  static void Describe(Type<TweenPlayer>& type);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  Vec3 Channels(const Value& value) const;
  void Write(Vec3 value) const;

  Tween m_tween;
};

}  // namespace engine
