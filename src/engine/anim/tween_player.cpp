/*
 * Plays one property of a scene object from a start to an end value by running a Tween::Number
 * from 0 to 1 and writing the blend at each step. Restart goes through Rewind, which kills the old
 * tween and shows the start, so a delay is spent at the start value. Channels brings a template's
 * loose values into one Vec3, and Read and Write carry it from and to the object.
 */
#include "engine/anim/tween_player.h"

#include "engine/anim/curve.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/scene.h"

namespace engine {

void TweenPlayer::OnEnable() {
  if (playOnEnable) Restart();
}

void TweenPlayer::Rewind() {
  Stop();
  // A nil start is filled in once and kept, so later restarts begin at the value first found, not
  // where a stopped tween left it.
  if (from.IsNil()) from = Read();
  Write(Channels(from));
}

void TweenPlayer::Restart() {
  Rewind();
  // Both ends are captured as copies, so a change to `from` or `to` during play shows only after
  // the next Restart.
  const auto show = [this, start = Channels(from), end = Channels(to)](float t) { Write(Lerp(start, end, t)); };
  m_tween = Tween::Number(this, 0, 1, seconds, show).SetEase(ease).SetDelay(delay).SetLoops(loops, loopMode).SetId(id);
  m_tween.OnComplete([this] { Finished.Raise(); });
}

void TweenPlayer::RestartAllAlike() {
  for (const Ref<TweenPlayer>& player : Scenes::FindAll<TweenPlayer>()) {
    // Targets are compared by address, so a player without a target matches one that names the
    // same object outright.
    if (player->IsRunning() && player->id == id && &player->Target() == &Target()) player->Restart();
  }
}

Vec3 TweenPlayer::Channels(const Value& value) const {
  if (value.IsNil()) return Read();
  const Vec3 channels = ToChannels(value);
  const auto* list = value.If<ValueList>();
  if (property == Tweened::Rotation && (value.If<double>() || value.If<int64_t>())) return kForward * channels.x;
  // A scale of two parts gets 1 for z: (2, 3) becomes (2, 3, 1).
  if (property == Tweened::Scale && (value.If<Vec2>() || (list && list->size() == 2))) return {Vec2(channels), 1};
  return channels;
}

Vec3 TweenPlayer::Read() const {
  const SceneObject& object = Target();
  if (property == Tweened::Position) return object.LocalPosition();
  if (property == Tweened::Rotation) return object.LocalEuler();
  if (property == Tweened::Scale) return object.LocalScale();
  // Write must choose between group and graphic in this same order, or the start would be read
  // from one and written to the other.
  if (const auto group = object.Get<GraphicGroup>()) return Vec3(group->alpha);
  return Vec3(object.At<Graphic>(".")->Alpha());
}

void TweenPlayer::Write(Vec3 value) const {
  SceneObject& object = Target();
  if (property == Tweened::Position) return object.SetLocalPosition(value);
  if (property == Tweened::Rotation) return object.SetLocalEuler(value);
  if (property == Tweened::Scale) return object.SetLocalScale(value);
  if (const auto group = object.Get<GraphicGroup>()) {
    group->alpha = value.x;
  } else {
    object.At<Graphic>(".")->SetAlpha(value.x);
  }
}

void TweenPlayer::Describe(Type<TweenPlayer>& type) {
  using Self = TweenPlayer;
  type.Base<Component>()
      .Field("target", &Self::target)
      .Field("property", &Self::property)
      .Field("from", &Self::from)
      .Field("to", &Self::to)
      .Field("seconds", &Self::seconds)
      .Field("delay", &Self::delay)
      .Field("ease", &Self::ease)
      .Field("loops", &Self::loops)
      .Field("loopMode", &Self::loopMode)
      .Field("id", &Self::id)
      .Field("playOnEnable", &Self::playOnEnable)
      .Property("isPlaying", &Self::IsPlaying)
      .Event("finish", &Self::Finished)
      .Method("Restart", &Self::Restart)
      .Method("Stop", &Self::Stop)
      .Method("Rewind", &Self::Rewind);
}

}  // namespace engine
