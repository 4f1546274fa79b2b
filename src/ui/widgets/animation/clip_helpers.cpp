/*
 * Writes events into animation clips so that playback calls back at chosen times, and plays clips
 * picked by index or name. Each helper adds its events through Annotate, which keeps them in order
 * of time. The clips are shared objects, so an event is seen by all who hold the clip, and
 * AnimatorEventHandle and ClipCatalog empty the lists when they are destroyed. ClipOf finds
 * nothing until TakeClips has found a player.
 */
#include "ui/widgets/animation/clip_helpers.h"

#include "engine/core/text/format.h"

namespace ui {
namespace {

void Annotate(Clip& clip, ClipEvent event) {
  // Needs the events to be sorted already. Among 0.2, 0.5 and 0.9, a new event at 0.5 goes in
  // front of 0.9, so events of equal time stay in the order they were added.
  const auto place = std::ranges::upper_bound(clip.events, event.time, {}, &ClipEvent::time);
  clip.events.insert(place, std::move(event));
}

// Zero and negative times stand for the end: for a clip of 2 seconds, 0 gives 2.
float OrEnd(const Clip& clip, float time) { return time > 0 ? time : clip.length; }

void RemoveEvents(const Clips& clips) {
  for (const auto& clip : clips) {
    // Empties the whole list, not just the events that the caller added.
    if (clip) clip->events.clear();
  }
}

}  // namespace

void AnimationEventTrigger::OnFirstFrame() {
  // A clip that is already set wins; the animation is asked only when there is none.
  if (!clip && anim) clip = anim->FindClip();
  AddEvent();
}

void AnimationEventTrigger::AddEvent() {
  // A clip takes one event for each method name, so a second trigger on a shared clip adds
  // nothing.
  if (IsValid() && !std::ranges::count(clip->events, GetEvent().method, &ClipEvent::method))
    Annotate(*clip, GetEvent());
}

void AnimationEventTrigger::OnAnimEventTrigger() {
  if (IsValid()) luaScript->CallLua(funcName);
}

void AnimationEventTrigger::Describe(Type<AnimationEventTrigger>& type) {
  using Self = AnimationEventTrigger;
  type.Base<Component>()
      .Field("luaScript", &Self::luaScript)
      .Field("clip", &Self::clip)
      .Field("anim", &Self::anim)
      .Field("funcName", &Self::funcName)
      .Field("triggeTime", &Self::triggeTime)
      .Method("OnAnimEventTrigger", &Self::OnAnimEventTrigger);
}

void AnimatorEventHandle::OnCreate() {
  // Taken once, so mAni has to be set before creation for the lookup by name to find its clips.
  if (mAni) mAnimationClip = mAni->clips;
}

std::shared_ptr<Clip> AnimatorEventHandle::GetAniClipByName(const std::string& name) const {
  if (!mAni) return nullptr;
  const auto found = std::ranges::find_if(mAnimationClip, [&](const auto& clip) { return clip && clip->name == name; });
  return found == mAnimationClip.end() ? nullptr : *found;
}

void AnimatorEventHandle::RegisterAnimationEvent(const std::string& name, const std::string& luaFunName, float time,
                                                 const std::string& stringParameter) {
  const auto clip = GetAniClipByName(name);
  if (!clip) return;
  // For example "walk OnStep 0.5". The string parameter isn't part of the key, so the same
  // function at the same time is refused even with another parameter.
  const std::string key = Format("{0} {1} {2}", name, luaFunName, time);
  if (!mEventParamDic.insert({key, {luaFunName, stringParameter}}).second) {
    return Log::Error("[AnimtorEventHandle][RegisterAnimationEvent] -> 请勿在同一时间添加相同的回调:{0}", key);
  }
  // The event carries only the key. OnAniEvent uses it to look up the Lua function and its
  // parameter.
  Annotate(*clip, {OrEnd(*clip, time), "OnAniEvent", {key}});
}

void AnimatorEventHandle::OnAniEvent(const std::string& eventInfoKey) {
  const auto found = mEventParamDic.find(eventInfoKey);
  if (found != mEventParamDic.end() && mLua) mLua->CallLua(found->second.luaFuncName, ValueList{found->second.param});
}

void AnimatorEventHandle::OnDestroy() {
  if (mAni) RemoveEvents(mAnimationClip);
}

void AnimatorEventHandle::Describe(Type<AnimatorEventHandle>& type) {
  using Self = AnimatorEventHandle;
  type.Base<Component>()
      .Field("mLua", &Self::mLua)
      .Field("mAni", &Self::mAni)
      .Method("RegisterAnimationEvent", &Self::RegisterAnimationEvent, {0, ""})
      .Method("OnAniEvent", &Self::OnAniEvent);
}

void ClipCatalog::TakeClips() {
  m_player = Get<ClipPlayer>();
  if (m_player) m_clips = m_player->clips;
}

std::shared_ptr<Clip> ClipCatalog::ClipOf(const Value& clip) const {
  // Without a player the loop never starts, so a clip that is found proves that m_player is set,
  // and callers rely on that. Empty slots are skipped but keep their index: with an empty slot 0
  // and "run" in slot 1, both 1 and "run" find it.
  for (int index = 0; m_player && index < std::ssize(m_clips); ++index) {
    if (m_clips[index] && (clip == Value(index) || clip == Value(m_clips[index]->name))) return m_clips[index];
  }
  return nullptr;
}

void ClipCatalog::PlayFrom(const Clip& clip, float seconds) {
  m_player->SetEnabled(true);
  // The time is set after Play, and only if Play succeeded.
  if (m_player->Play(clip.name)) m_player->SetTime(seconds);
}

void ClipCatalog::RegisterAnimationEvent(const Value& clip, std::string functionName, float time,
                                         std::optional<std::string> stringParameter) {
  // Only a missing parameter is replaced by the clip's name; an empty string is kept.
  if (const auto found = ClipOf(clip))
    Annotate(*found, {OrEnd(*found, time), std::move(functionName), {stringParameter.value_or(found->name)}});
}

void ClipCatalog::OnDestroy() { RemoveEvents(m_clips); }

void ClipCatalog::Describe(Type<ClipCatalog>& type) {
  type.Base<Component>()
      .Method("RegisterAnimationEvent", &ClipCatalog::RegisterAnimationEvent, {0, nullptr})
      .Method("AnimationEvent", &ClipCatalog::AnimationEvent);
}

void GCAnimation::SetAnimationWrapMode(const Value& clip, ClipWrap wrapMode) {
  if (const auto found = ClipOf(clip)) found->wrap = wrapMode;
}

void GCAnimation::SetAnimationSpeed(const Value& clip, float speed) {
  const auto found = ClipOf(clip);
  if (const auto state = found ? m_player->StateOf(found->name) : nullptr) state->speed = speed;
}

void GCAnimation::Play(const Value& clip, float time, float speed, int) {
  SetAnimationSpeed(clip, speed);
  if (const auto found = ClipOf(clip)) PlayFrom(*found, time);
}

void GCAnimation::Revert(const Value& clip, float time, float speed, int) {
  // Time counts back from the end: for a clip of 2 seconds, 0.5 starts at 1.5, and the default
  // speed of -1 runs from there to the start.
  if (const auto found = ClipOf(clip)) Play(clip, found->length - time, speed);
}

void GCAnimation::Describe(Type<GCAnimation>& type) {
  type.Base<ClipCatalog>()
      .Method("RegisterAnimation", &GCAnimation::RegisterAnimation)
      .Method("SetAnimationWrapMode", &GCAnimation::SetAnimationWrapMode)
      .Method("SetAnimationSpeed", &GCAnimation::SetAnimationSpeed)
      .Method("Play", &GCAnimation::Play, {0, 1, 0})
      .Method("Revert", &GCAnimation::Revert, {0, -1, 0});
}

void GCAnimator::Play(const Value& clip, int, float normalizedTime) {
  const auto found = ClipOf(clip);
  if (!found) return;
  // Undoes the -1 that Revert leaves on the player.
  m_player->speed = 1;
  PlayFrom(*found, normalizedTime * found->length);
}

void GCAnimator::Revert(const Value& clip, int) {
  const auto found = ClipOf(clip);
  if (!found) return;
  // A clip of 1.5 seconds starts at 0.75; one of 2 seconds or more starts at its end, and one of 1
  // second or less at 0.
  m_player->speed = -1;
  // It starts at a normalised time that equals the length in seconds, and is at once stepped back by that length.
  PlayFrom(*found, Clamp(found->length * found->length - found->length, 0, found->length));
}

void GCAnimator::Describe(Type<GCAnimator>& type) {
  type.Base<ClipCatalog>()
      .Method("RegisterAnimator", &GCAnimator::RegisterAnimator)
      .Method("Play", &GCAnimator::Play, {0, 0})
      .Method("Revert", &GCAnimator::Revert, {0});
}

}  // namespace ui
