// Keyframe clips, and the component that plays them on its object and those beneath it.
#pragma once

#include "engine/anim/curve.h"
#include "engine/scene/component.h"

namespace engine {

enum class ClipWrap { Once, Loop, PingPong };

/// Sent, by method name, to the components on the player's object.
struct ClipEvent {
  float time = 0;
  std::string method;
  ValueList arguments;
};

class Clip : public Object {
 public:
  struct Track {
    std::string path;
    const TypeInfo* component = nullptr;  ///< Null for the object's position, rotation, scale or active.
    std::string field;
    Curve curve;
  };

  /// Throws FormatError, naming the track, for one that fits no registered field.
  static std::shared_ptr<Clip> Parse(std::string name, std::string_view json);

  /// Tracks whose object or component is missing are skipped.
  void Apply(SceneObject& root, float time) const;

  std::string name;
  float length = 0;
  ClipWrap wrap = ClipWrap::Once;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;

  static void Describe(Type<Clip>& type);
};

class ClipPlayer;

/// One clip as one player plays it.
class ClipState : public Object {
 public:
  ClipState(ClipPlayer& player, std::shared_ptr<Clip> clip);

  float speed = 1;  ///< Multiplies the player's.

  bool IsPlaying() const;
  /// 0, and not to be set, unless it is playing.
  float Time() const;
  void SetTime(float seconds);

  static void Describe(Type<ClipState>& type);

 private:
  Ref<ClipPlayer> m_player;
  std::shared_ptr<Clip> m_clip;
};

/// Plays one clip at a time, while it is running; being disabled stops it.
class ClipPlayer : public Component {
 public:
  std::vector<std::shared_ptr<Clip>> clips;  ///< The first is the default one.
  bool playOnEnable = false;
  float speed = 1;                     ///< Negative plays backward.
  Event<const std::string&> Finished;  ///< With the name of a clip that has played once to its end.

  /// The default one for an empty name; null when there is none.
  std::shared_ptr<Clip> FindClip(std::string_view name = {}) const;
  /// Always the same for one clip; null when FindClip finds none.
  std::shared_ptr<ClipState> StateOf(std::string_view name);
  /// Shows its first frame at once. An unknown name logs an error and gives false.
  bool Play(const std::string& name = {});
  void Stop() { m_clip = nullptr; }
  bool IsPlaying() const { return m_clip != nullptr; }
  /// Null unless it is playing.
  const std::shared_ptr<Clip>& Current() const { return m_clip; }
  /// Seconds into the clip, not wrapped.
  float Time() const { return m_time; }
  /// Shows that moment at once, and raises no event on the way.
  void SetTime(float seconds);

  static void Describe(Type<ClipPlayer>& type);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateUpdate() override;
  void RaiseEvents(const Clip& clip, float from, float to, bool includeStart);
  float SpeedOf(const Clip& clip) const;

  std::map<const Clip*, std::shared_ptr<ClipState>> m_states;
  std::shared_ptr<Clip> m_clip;
  float m_time = 0;
  bool m_fresh = false;  ///< Nothing has been played since Play, so an event right at the start is still due.
};

}  // namespace engine
