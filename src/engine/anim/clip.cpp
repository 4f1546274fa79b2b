/*
 * Parses JSON into clips and plays them on a scene object. In each late update ClipPlayer moves
 * its time on by the clock's delta and the combined speed, shows that moment, raises the events
 * passed on the way and last of all Finished. The player's time runs on unwrapped; it is folded
 * into the clip only to show a pose or to match events. Field setters and event handlers may start
 * or stop clips in the middle of this, so the update works with its own copies of clip and times.
 */
#include "engine/anim/clip.h"

#include "engine/core/clock.h"
#include "engine/core/types/json.h"

namespace engine {
namespace {

// Without it, rounding in the summed frame times could leave a Once clip just short of its end for
// one more frame.
constexpr float kTimeSlack = 1e-5f;

/// "Path:position", "Path:Image.color"; without a path it is the player's own object.
Clip::Track ParseTrack(const std::string& key, const Value& keys) {
  const size_t colon = key.rfind(':');
  // Without a colon, npos + 1 wraps to 0 and the whole key is the target. The dot below works the
  // same way.
  const std::string target = key.substr(colon + 1);
  const size_t dot = target.rfind('.');
  Clip::Track track{colon == key.npos ? "" : key.substr(0, colon), nullptr, target.substr(dot + 1), Curve(keys)};
  // Applying a track reads its first key unchecked, so an empty one must not get through.
  if (track.curve.IsEmpty()) throw FormatError("it has no keys");
  if (dot == target.npos) {
    if (target == "position" || target == "rotation" || target == "scale" || target == "active") return track;
  } else if ((track.component = Types::Find(target.substr(0, dot)))) {
    const FieldInfo* field = track.component->FindField(track.field);
    // A field without a setter is refused here, because ApplyToComponent calls `set` unchecked.
    if (field && field->set) return track;
  }
  throw FormatError("there is no such field");
}

ClipEvent ParseEvent(const Value& written) {
  const ValueList& parts = read::List(written);
  // Two parts at least also keep begin() + 2 within the list. [1.5, "Hit", 3] calls Hit with 3 at
  // 1.5 s.
  if (parts.size() < 2) throw FormatError("an event is [seconds, method, arguments...]");
  return {FromValue<float>(parts[0]), read::Text(parts[1]), {parts.begin() + 2, parts.end()}};
}

void ApplyToObject(const Clip::Track& track, SceneObject& object, float time) {
  if (track.field == "active") return object.SetActive(read::Flag(track.curve.Held(time)));
  const Vec3 value = track.curve.Channels(time);
  const auto* list = track.curve.Held(time).If<ValueList>();
  if (track.field == "position") {
    object.SetLocalPosition(value);
  } else if (track.field == "rotation") {
    // A lone number turns about the forward axis only; a list gives all three angles.
    object.SetLocalEuler(list ? value : kForward * value.x);
  } else {
    // A scale of [2, 3] becomes (2, 3, 1), while a lone 2 fills all three axes.
    object.SetLocalScale(list && list->size() == 2 ? Vec3(Vec2(value), 1) : value);
  }
}

void ApplyToComponent(const Clip::Track& track, Component& component, float time) {
  const FieldInfo& field = *track.component->FindField(track.field);
  // The first key decides for the whole track: if it cannot blend, values are set as written.
  // Otherwise the channels are converted to the kind of value that the field holds now.
  if (!track.curve.Keys().front().channels) return field.set(&component, track.curve.Held(time));
  field.set(&component, FromChannels(track.curve.Channels(time), field.get(&component).GetKind()));
}

float Wrapped(const Clip& clip, float time) {
  // A clip without length also ends here, as it has no period to wrap by.
  if (clip.wrap == ClipWrap::Once || clip.length <= 0) return Clamp(time, 0, clip.length);
  if (clip.wrap == ClipWrap::Loop) return Wrap(time, clip.length);
  // Folds the way back onto the way out: with length 2, a time of 3 shows 1.
  return clip.length - std::abs(Wrap(time, 2 * clip.length) - clip.length);
}

/// Whether `moment`, or one a whole number of periods from it, is passed on the way from one time to the other.
bool Passes(float moment, float period, float from, float to, bool includeStart) {
  // Distances are measured in the direction of play, so backward play uses the same tests. With a
  // period of 2, going from 1.75 to 2.25 passes moment 0: -1.75 wraps to 0.25, which is within
  // 0.5.
  const float direction = to < from ? -1 : 1;
  float ahead = (moment - from) * direction;
  if (period > 0) ahead = Wrap(ahead, period);
  // A moment right at the start belonged to the step before, so it is next due a full period
  // later.
  if (ahead == 0 && period > 0 && !includeStart) ahead = period;
  return (ahead > 0 || (ahead == 0 && includeStart)) && ahead <= std::abs(to - from);
}

}  // namespace

std::shared_ptr<Clip> Clip::Parse(std::string name, std::string_view json) {
  const Value root = ParseJson(json);
  auto clip = std::make_shared<Clip>();
  clip->name = std::move(name);
  for (const auto& [key, keys] : read::Map(root["tracks"])) {
    try {
      // The latest key of any track sets the length, unless the file gives one, which wins even if
      // shorter.
      clip->length = std::max(clip->length, clip->tracks.emplace_back(ParseTrack(key, keys)).curve.Length());
    } catch (const Error& error) {
      throw FormatError("track \"{}\": {}", key, error.what());
    }
  }
  for (const Value& event : read::List(root["events"])) clip->events.push_back(ParseEvent(event));
  if (!root["length"].IsNil()) clip->length = FromValue<float>(root["length"]);
  if (!root["wrap"].IsNil()) clip->wrap = FromValue<ClipWrap>(root["wrap"]);
  return clip;
}

void Clip::Apply(SceneObject& root, float time) const {
  for (const Track& track : tracks) {
    const Ref<SceneObject> object = root.Find(track.path);
    if (!object) continue;
    if (!track.component) {
      ApplyToObject(track, *object, time);
    } else if (const Ref<Component> component = object->Get(*track.component)) {
      ApplyToComponent(track, *component, time);
    }
  }
}

void Clip::Describe(Type<Clip>& type) {
  type.Property("name", &Clip::name).Property("length", &Clip::length).Field("wrap", &Clip::wrap);
}

ClipState::ClipState(ClipPlayer& player, std::shared_ptr<Clip> clip) : m_player(&player), m_clip(std::move(clip)) {}

bool ClipState::IsPlaying() const { return m_player && m_player->Current() == m_clip; }

float ClipState::Time() const { return IsPlaying() ? m_player->Time() : 0; }

void ClipState::SetTime(float seconds) {
  if (IsPlaying()) m_player->SetTime(seconds);
}

void ClipState::Describe(Type<ClipState>& type) {
  type.Property("clip", &ClipState::m_clip)
      .Field("speed", &ClipState::speed)
      .Property("isPlaying", &ClipState::IsPlaying)
      .Property("time", &ClipState::Time, &ClipState::SetTime);
}

std::shared_ptr<Clip> ClipPlayer::FindClip(std::string_view name) const {
  // Null entries are skipped, and of several clips with one name the first is found.
  const auto found =
      std::ranges::find_if(clips, [&](const auto& clip) { return clip && (name.empty() || clip->name == name); });
  return found == clips.end() ? nullptr : *found;
}

std::shared_ptr<ClipState> ClipPlayer::StateOf(std::string_view name) {
  const auto clip = FindClip(name);
  if (!clip) return nullptr;
  // The address is a sound key because the state shares ownership of its clip, so no other clip
  // can take that address while the entry exists.
  std::shared_ptr<ClipState>& state = m_states[clip.get()];
  if (!state) state = std::make_shared<ClipState>(*this, clip);
  return state;
}

// Looks up without creating a state: a player at 2 with a state at 0.5 plays at 1.
float ClipPlayer::SpeedOf(const Clip& clip) const {
  const auto state = m_states.find(&clip);
  return state == m_states.end() ? speed : speed * state->second->speed;
}

bool ClipPlayer::Play(const std::string& name) {
  const auto clip = FindClip(name);
  if (!clip) {
    Log::Error("\"{}\" has no clip \"{}\"", GetObject().Path(), name);
    return false;
  }
  m_clip = clip;
  // Clip and flag are set before SetTime, which applies the current clip. Backward play starts at
  // the end.
  m_fresh = true;
  SetTime(SpeedOf(*clip) < 0 ? clip->length : 0);
  return true;
}

void ClipPlayer::SetTime(float seconds) {
  m_time = seconds;
  // The local copy keeps the clip alive if a setter stops or replaces it during Apply.
  if (const auto clip = m_clip) clip->Apply(GetObject(), Wrapped(*clip, seconds));
}

void ClipPlayer::OnEnable() {
  if (playOnEnable && !m_clip) Play();
}

void ClipPlayer::OnLateUpdate() {
  const auto clip = m_clip;
  if (!clip) return;
  const float from = m_time;
  const float rate = SpeedOf(*clip);
  float to = from + Clock::Delta() * rate;
  const bool over = clip->wrap == ClipWrap::Once && (rate < 0 ? to <= kTimeSlack : to + kTimeSlack >= clip->length);
  // Pinned to the exact end, so that the last pose is exact and an event at that moment is still
  // passed.
  if (over) to = rate < 0 ? 0 : clip->length;
  const bool fresh = std::exchange(m_fresh, false);
  SetTime(to);
  // The flag was cleared just before SetTime, so if it is set again, a setter has called Play and
  // that clip must go on. Stopping before the events likewise lets a handler start another clip.
  if (over && !m_fresh) Stop();
  RaiseEvents(*clip, from, to, fresh);
  if (over) Finished.Raise(clip->name);
}

void ClipPlayer::RaiseEvents(const Clip& clip, float from, float to, bool includeStart) {
  // A period of 0 turns folding off. PingPong repeats after the way out and back, so with length 2
  // an event at 0.5 is also due at 3.5, which is -0.5 plus 4.
  const float period = clip.wrap == ClipWrap::Once ? 0 : clip.wrap == ClipWrap::Loop ? clip.length : 2 * clip.length;
  for (const ClipEvent& event : std::vector(clip.events)) {
    // In a loop of length 2, an event at 2 folds onto 0; the test against the period keeps it from
    // firing at the start. One event is sent at most once per update.
    const bool passed = Passes(event.time, period, from, to, includeStart && (period == 0 || event.time < period)) ||
                        (clip.wrap == ClipWrap::PingPong && Passes(-event.time, period, from, to, false));
    // Checked for each event, because an earlier handler may have destroyed the player.
    if (passed && IsAlive()) GetObject().Send(event.method, event.arguments);
  }
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
  type.Base<Component>()
      .Field("clips", &ClipPlayer::clips)
      .Field("playOnEnable", &ClipPlayer::playOnEnable)
      .Field("speed", &ClipPlayer::speed)
      .Property("time", &ClipPlayer::Time, &ClipPlayer::SetTime)
      .Property("isPlaying", &ClipPlayer::IsPlaying)
      .Event("finish", &ClipPlayer::Finished)
      .Method("FindClip", &ClipPlayer::FindClip)
      .Method("Play", &ClipPlayer::Play)
      .Method("Stop", &ClipPlayer::Stop);
}

}  // namespace engine
