// Components that play clips and put events on them. A clip is shared, so all that play it get those events.
#pragma once

#include "engine/anim/clip.h"
#include "lua/behaviours/lua_behaviour.h"
#include "ui/prelude.h"

namespace ui {

using Clips = std::vector<std::shared_ptr<Clip>>;

/// Calls a Lua function at one moment of a clip.
class AnimationEventTrigger : public Component {
 public:
  Ref<lua::LuaBehaviour> luaScript;
  std::shared_ptr<Clip> clip;  ///< By default the first of `anim`.
  Ref<ClipPlayer> anim;
  std::string funcName;
  float triggeTime = 0;

  bool IsValid() const { return luaScript && clip && !funcName.empty(); }
  ClipEvent GetEvent() const { return {triggeTime, "OnAnimEventTrigger", {}}; }
  /// A clip takes only one, which then serves every trigger.
  void AddEvent();
  void OnAnimEventTrigger();

  static void Describe(Type<AnimationEventTrigger>& type);

 private:
  void OnFirstFrame() override;
};

/// Lets a script ask to be called at moments of its clips. Here and below, a time of 0 or less is the clip's end.
class AnimatorEventHandle : public Component {
 public:
  Ref<lua::LuaBehaviour> mLua;
  Ref<ClipPlayer> mAni;
  Clips mAnimationClip;  ///< Those of `mAni` when the component was created.

  void RegisterAnimationEvent(const std::string& name, const std::string& luaFunName, float time,
                              const std::string& stringParameter);
  /// The first of `mAnimationClip` by that name.
  std::shared_ptr<Clip> GetAniClipByName(const std::string& name) const;
  void OnAniEvent(const std::string& eventInfoKey);

  static void Describe(Type<AnimatorEventHandle>& type);

 private:
  struct AnitorCallLuaEventInfo {
    std::string luaFuncName, param;
  };

  void OnCreate() override;
  void OnDestroy() override;

  std::map<std::string, AnitorCallLuaEventInfo> mEventParamDic;
};

/// Works the clips of the player on its object. A clip is given by its index or its name; with an unknown one, or
/// before it has been registered, nothing happens. Its end takes every event off those clips.
class ClipCatalog : public Component {
 public:
  /// Without a parameter, the event's is the clip's name.
  void RegisterAnimationEvent(const Value& clip, std::string functionName, float time,
                              std::optional<std::string> stringParameter);
  /// For events that want no answer.
  void AnimationEvent(const std::string& /*parameter*/) {}

  static void Describe(Type<ClipCatalog>& type);

 protected:
  void TakeClips();
  std::shared_ptr<Clip> ClipOf(const Value& clip) const;
  void PlayFrom(const Clip& clip, float seconds);

  Ref<ClipPlayer> m_player;

 private:
  void OnDestroy() override;

  Clips m_clips;
};

class GCAnimation : public ClipCatalog {
 public:
  void RegisterAnimation() { TakeClips(); }
  void SetAnimationWrapMode(const Value& clip, ClipWrap wrapMode);
  void SetAnimationSpeed(const Value& clip, float speed);
  /// A player plays one clip at a time, so `mode` plays no part.
  void Play(const Value& clip, float time, float speed, int mode = 0);
  /// `time` counts from the clip's end.
  void Revert(const Value& clip, float time, float speed, int mode = 0);

  static void Describe(Type<GCAnimation>& type);
};

/// A player has one layer, so `layer` plays no part.
class GCAnimator : public ClipCatalog {
 public:
  void RegisterAnimator() { TakeClips(); }
  void Play(const Value& clip, int layer, float normalizedTime);
  void Revert(const Value& clip, int layer);

  static void Describe(Type<GCAnimator>& type);
};

}  // namespace ui
