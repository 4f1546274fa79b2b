/*
 * Changes values over time, alone or arranged in sequences. Making a tween enters its state in a
 * shared list, which is advanced once per animation phase; the handles are thin and share that
 * state. Advance adds up time, Seek turns it into a loop and a place within it, and Show applies
 * the eased value and seeks the parts of a sequence in the same way. Killing just marks a tween as
 * ended, and the list is swept after the next pass. Delay and loops of a part must be set before
 * it is inserted, as its length is taken then.
 */
#include "engine/anim/tween.h"

#include "engine/anim/curve.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/scene.h"

namespace engine {
namespace detail {

// Held by the handles, the list and the sequence it is part of, so it lasts until the last of them
// lets go.
struct TweenState {
  struct Part {
    double start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsPlaying() const { return target && !ended; }
  // The delay is waited once, not per loop: 0.5 with three loops of 2 seconds makes 6.5. Infinity
  // keeps an endless tween from reaching its end in Seek.
  double TotalLength() const { return loops < 0 ? INFINITY : delay + length * loops; }

  /// Shows the state at `time`, passing through the ends of the loops between. False once it is at its end.
  bool Seek(double time) {
    // Nothing is shown during the delay, so the start value is not read yet. One already shown
    // goes on, so that a sequence running backward can take it to its start.
    if (time < delay && position < 0) return true;
    const bool over = time + kSlack >= TotalLength();
    const double played = std::max(0., time - delay);
    // With a delay of 0.5 and a length of 2, time 5 has played 4.5: loop 2, shown at 0.5. At the
    // end, or without length, the last loop is chosen, which also avoids dividing by zero.
    const int64_t targetLoop = over || length <= 0 ? std::max(loops, 1) - 1 : ToInt<int64_t>(played / length);
    // After a long frame only the loop it was in is finished: calls are not made again for each one skipped.
    if (loop < targetLoop) {
      // Finishes the current loop first, so its end values are set and its remaining parts make
      // their calls. A yoyo is not rewound, since it runs back through the same parts.
      Show(length);
      loop = targetLoop;
      if (mode == LoopMode::Restart) Rewind();
    }
    Show(over ? length : played - static_cast<double>(loop) * length);
    return !over;
  }

  void Advance(double seconds) {
    elapsed += seconds;
    // Also leaves if the tween was killed while it was shown, so that `onComplete` is not called.
    if (Seek(elapsed) || !IsPlaying()) return;
    // Set before the call, so that a callback that completes this tween again does not set it off
    // twice.
    ended = true;
    if (onComplete) onComplete();
  }

  Ref<Object> target;
  std::string id;
  double length = 0, delay = 0, elapsed = 0;
  int loops = 1;
  LoopMode mode = LoopMode::Restart;
  std::function<float(float)> ease = [](float t) { return Eased(Ease::OutQuad, t); };
  std::function<std::function<void(float)>()> begin;
  std::function<void()> onComplete;
  std::vector<Part> parts;
  bool realTime = false, paused = false, ended = false, nested = false;

 private:
  static constexpr double kSlack = 1e-5;

  void Show(double time) {
    if (!IsPlaying()) return;
    const bool backward = mode == LoopMode::Yoyo && loop % 2 == 1;
    // In a yoyo the odd loops are mirrored: 0.5 into a loop of 2 seconds shows 1.5.
    if (backward) time = length - time;
    position = time;
    // The start value is read here, at the first showing, after any delay and after earlier parts
    // have moved it. The exchange makes this happen once, so later loops start from the same
    // value.
    if (begin) apply = std::exchange(begin, nullptr)();
    if (apply) apply(length > 0 ? ease(static_cast<float>(time / length)) : 1);
    // Backward, the parts are taken in reverse, so that the earlier one has the last word on a
    // shared value. A part's callback may end the sequence, hence the check at each step.
    for (size_t i = 0; i < parts.size() && IsPlaying(); ++i) ShowPart(parts[backward ? parts.size() - 1 - i : i], time);
  }

  /// A part is left alone before it is reached and once it is done, so that later ones can move the same value.
  static void ShowPart(Part part, double time) {
    // `part` is a copy, so its tween stays alive even if a callback adds to the sequence and moves
    // the list.
    TweenState& tween = *part.tween;
    const double local = time - part.start;
    const bool reached = local + kSlack >= 0;
    // An unreached part that has been shown before still passes: the sequence has run back beyond
    // its start, and it must be put at its beginning once.
    if (!tween.IsPlaying() || (!reached && tween.position < 0)) return;
    const bool wasDone = tween.done;
    if (wasDone && local + kSlack >= tween.TotalLength()) return;
    // A part without length is at its end even at 0, so `reached` keeps it from counting as done
    // when passed backward. It can then make its call again on the way forward.
    tween.done = !tween.Seek(std::max(local, 0.)) && reached;
    if (!reached) tween.position = -1;
    // Called on the step into done, not while it stays done. A part is not marked `ended`, which
    // would stop it from playing in the next loop.
    if (tween.done && !wasDone && tween.onComplete) tween.onComplete();
  }

  void Rewind() {
    // Goes down into nested sequences. `begin` is not restored, so the parts keep the start values
    // they first read.
    for (const Part& part : parts) {
      part.tween->done = false;
      part.tween->position = -1;
      part.tween->loop = 0;
      part.tween->Rewind();
    }
  }

  std::function<void(float)> apply;
  double position = -1;  ///< Within the loop; negative before it has been shown.
  int64_t loop = 0;
  bool done = false;  ///< As a part of a sequence.
};

}  // namespace detail

namespace {

using detail::TweenState;

struct Tweens : Object {
  Tweens() { Engine::On(Phase::Animation).Add(this, &Tweens::Advance); }

  void Advance() {
    // Goes through a copy, because a callback may make a tween and so grow the list; the new one
    // first moves in the next pass.
    for (const auto& tween : std::vector(playing)) {
      // A nested tween is driven by its sequence, and would move twice if it were advanced here
      // too.
      if (!tween->IsPlaying() || tween->nested || tween->paused) continue;
      const float delta = tween->realTime ? Clock::UnscaledDelta() : Clock::Delta();
      // One that fails is ended, so that it does not fail again in the next frame.
      if (!Guarded("a tween", [&] { tween->Advance(delta); })) tween->ended = true;
    }
    std::erase_if(playing, [](const auto& tween) { return !tween->IsPlaying() || tween->nested; });
  }

  std::vector<std::shared_ptr<TweenState>> playing;
};

/// The tween's target, or that of one of its parts, is `target` or a component on it.
bool Touches(const TweenState& tween, const Object* target) {
  const auto component = tween.target.As<Component>();
  return tween.target.Get() == target || (component && &component->GetObject() == target) ||
         std::ranges::any_of(tween.parts, [&](const auto& part) { return Touches(*part.tween, target); });
}

void KillIf(const std::function<bool(const TweenState&)>& matches) {
  // Marks without erasing, so it can run from a callback in the middle of Advance. A match on a
  // part ends its whole sequence.
  for (const auto& tween : Service<Tweens>().playing) {
    if (matches(*tween)) tween->ended = true;
  }
}

}  // namespace

Tween::Tween() : m_state(std::make_shared<TweenState>()) {}

Tween Tween::Make(Ref<Object> target, float seconds, std::function<std::function<void(float)>()> begin) {
  const Tween tween;
  tween.m_state->target = std::move(target);
  // Written so that negative and NaN lengths become 0; such a tween jumps to its end when first
  // advanced.
  tween.m_state->length = seconds > 0 ? seconds : 0;
  tween.m_state->begin = std::move(begin);
  Service<Tweens>().playing.push_back(tween.m_state);
  return tween;
}

template <class Target, class T, class Getter, class Setter>
Tween Tween::Toward(Ref<Target> target, T to, float seconds, Getter get, Setter set) {
  return Make(target, seconds, [=] {
    return [=, from = T(std::invoke(get, *target))](float t) {
      // At 1 the target value is set exactly, free of rounding. Curves that overshoot give `t`
      // beyond 0 to 1, and the value then goes past its ends.
      std::invoke(set, *target, t == 1 ? to : Lerp(from, to, t));
    };
  });
}

Tween Tween::Move(Ref<SceneObject> target, Vec3 worldPosition, float seconds) {
  return Toward(target, worldPosition, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

Tween Tween::MoveLocal(Ref<SceneObject> target, Vec3 position, float seconds) {
  return Toward(target, position, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween Tween::Scale(Ref<SceneObject> target, Vec3 scale, float seconds) {
  return Toward(target, scale, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Tween::Rotate(Ref<SceneObject> target, Vec3 degrees, float seconds) {
  return Make(target, seconds, [=] {
    return [=, from = target->LocalRotation()](float t) {
      // Slerp takes the short way round, so a turn of more than half a circle has to go through
      // Turn.
      target->SetLocalRotation(glm::slerp(from, FromEuler(degrees), t));
    };
  });
}

Tween Tween::Turn(Ref<SceneObject> target, Vec3 degrees, float seconds) {
  // Adds to the Euler angles it starts from, so 360 degrees makes a full turn.
  return Make(target, seconds,
              [=] { return [=, from = target->LocalEuler()](float t) { target->SetLocalEuler(from + degrees * t); }; });
}

Tween Tween::Fade(Ref<Graphic> target, float alpha, float seconds) {
  return Toward(target, alpha, seconds, &Graphic::Alpha, &Graphic::SetAlpha);
}

Tween Tween::Fade(Ref<GraphicGroup> target, float alpha, float seconds) {
  return Toward(target, alpha, seconds, &GraphicGroup::alpha,
                [](GraphicGroup& group, float value) { group.alpha = value; });
}

Tween Tween::Tint(Ref<Graphic> target, Color color, float seconds) {
  return Toward(target, color, seconds, &Graphic::GetColor, &Graphic::SetColor);
}

Tween Tween::Number(Ref<Object> target, float from, float to, float seconds, std::function<void(float)> apply) {
  return Make(target, seconds, [=] { return [=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween Tween::Field(Ref<Object> target, std::string field, Value to, float seconds) {
  return Make(target, seconds, [=, end = ToChannels(to)] {
    const Value from = GetField(*target, field);
    // Mixes channel by channel, then turns the result back into the kind of value the field held
    // at the start.
    return [=](float t) { SetField(*target, field, FromChannels(Lerp(ToChannels(from), end, t), from.GetKind())); };
  });
}

Tween Tween::Sequence(Ref<Object> target) { return Make(std::move(target), 0, nullptr); }

Tween Tween::Insert(double start, const Tween& part) const {
  // Two sequences would both move the part's single clock, and a tween inside itself would recurse
  // without end.
  if (part.m_state == m_state || part.m_state->nested) throw Error("A tween can be in one sequence only");
  if (part.m_state->loops < 0) throw Error("An endless tween cannot be part of a sequence");
  part.m_state->nested = true;
  m_state->parts.push_back({start, part.m_state});
  // A part at 1 with a delay of 0.5 and a length of 2 stretches the sequence to at least 3.5.
  m_state->length = std::max(m_state->length, start + part.m_state->TotalLength());
  return *this;
}

// After Then with 2 seconds and With with 3, both start at 0 and the sequence lasts 3; a further
// Then starts at 3.
Tween Tween::Then(const Tween& next) const { return Insert(m_state->length, next); }

Tween Tween::With(const Tween& other) const {
  return Insert(m_state->parts.empty() ? 0 : m_state->parts.back().start, other);
}

Tween Tween::Wait(float seconds) const { return Then(Make(m_state->target, seconds, nullptr)); }

Tween Tween::Call(std::function<void()> call) const {
  // A tween without length, whose completion is raised by ShowPart when the sequence reaches it.
  return Then(Make(m_state->target, 0, nullptr).OnComplete(std::move(call)));
}

Tween Tween::SetEase(Ease ease) const {
  return SetEaseFunction([ease](float t) { return Eased(ease, t); });
}

Tween Tween::SetEaseFunction(std::function<float(float)> ease) const {
  // An empty function is ignored, as Show calls the ease without checking.
  if (ease) m_state->ease = std::move(ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  m_state->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  // A count of 0 means once; a negative one means endless.
  m_state->loops = count == 0 ? 1 : count;
  m_state->mode = mode;
  return *this;
}

Tween Tween::SetId(std::string id) const {
  m_state->id = std::move(id);
  return *this;
}

Tween Tween::InRealTime() const {
  m_state->realTime = true;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  m_state->onComplete = std::move(call);
  return *this;
}

bool Tween::IsPlaying() const { return m_state->IsPlaying(); }

void Tween::SetPaused(bool paused) const { m_state->paused = paused; }

void Tween::Kill() const { m_state->ended = true; }

void Tween::Complete() const {
  const auto state = m_state;  // A callback may overwrite this handle.
  // Adding the whole length passes the end from wherever it is, so the final values are shown and
  // `onComplete` is called. An endless tween has no end to show and simply stops.
  if (state->IsPlaying() && state->loops > 0) state->Advance(state->TotalLength());
  state->ended = true;
}

void Tween::KillOn(Ref<Object> target) {
  if (target) KillIf([&](const TweenState& tween) { return Touches(tween, target.Get()); });
}

void Tween::KillById(const std::string& id) {
  // Tweens without an id hold an empty one, so an empty argument would end all of those.
  if (!id.empty()) KillIf([&](const TweenState& tween) { return tween.id == id; });
}

engine::Wait Tween::operator co_await() const {
  // Captures the state rather than the handle, so a temporary can be awaited. The wait also
  // finishes when the tween is killed.
  return While([state = m_state] { return state->IsPlaying(); });
}

void Tween::Describe(Type<Tween>& type) {
  // Overloaded functions are wrapped in lambdas, since the address of an overloaded name does not
  // say which is meant.
  type.Static("Move", &Tween::Move)
      .Static("MoveLocal", &Tween::MoveLocal)
      .Static("Scale", [](Ref<SceneObject> target, Vec3 scale, float seconds) { return Scale(target, scale, seconds); })
      .Static("Scale",
              [](Ref<SceneObject> target, float scale, float seconds) { return Scale(target, scale, seconds); })
      .Static("Rotate", &Tween::Rotate)
      .Static("Turn", &Tween::Turn)
      .Static("Fade", [](Ref<Graphic> target, float alpha, float seconds) { return Fade(target, alpha, seconds); })
      .Static("Fade", [](Ref<GraphicGroup> target, float alpha, float seconds) { return Fade(target, alpha, seconds); })
      .Static("Tint", &Tween::Tint)
      .Static("Number", &Tween::Number)
      .Static("Field", &Tween::Field)
      .Static("Sequence", &Tween::Sequence)
      .Static("KillOn", &Tween::KillOn)
      .Static("KillById", &Tween::KillById)
      .Method("Then", &Tween::Then)
      .Method("With", &Tween::With)
      .Method("Wait", &Tween::Wait)
      .Method("Call", &Tween::Call)
      .Method("SetEase", &Tween::SetEase)
      .Method("SetEase", &Tween::SetEaseFunction)
      .Method("SetDelay", &Tween::SetDelay)
      .Method("SetLoops", &Tween::SetLoops, {ToValue(LoopMode::Restart)})
      .Method("SetId", &Tween::SetId)
      .Method("InRealTime", &Tween::InRealTime)
      .Method("OnComplete", &Tween::OnComplete)
      .Method("SetPaused", &Tween::SetPaused)
      .Method("Kill", &Tween::Kill)
      .Method("Complete", &Tween::Complete)
      .Property("isPlaying", &Tween::IsPlaying);
}

}  // namespace engine
