// Sounds by name: the banks that list them in categories, and the desk that plays and mixes them.
#pragma once

#include <map>

#include "engine/audio/sound.h"

namespace engine {

/// Music and ambience loop, and each plays one sound at a time.
enum class SoundChannel { Effects, Music, Ambience };

struct SoundCategory {
  std::string name;
  float volume = 1;  ///< To begin with. Categories of one name, in whichever bank, share the first one's.
  SoundChannel channel = SoundChannel::Effects;
  std::map<std::string, std::shared_ptr<Sound>> sounds;

  static void Describe(Type<SoundCategory>& type);
};

/// Its sounds can be played from its creation on. The first bank brings the desk, which lasts as long as its object.
class SoundBank : public Component {
 public:
  std::vector<SoundCategory> categories;

  static void Describe(Type<SoundBank>& type);

 private:
  void OnCreate() override;
};

/// Delays and fades are in seconds of real time. A pause holds what is playing or waiting, not what is asked for later.
class SoundDesk : public Component {
 public:
  struct Cue {
    float volume = 1;
    float delay = 0;
    float startTime = 0;  ///< Seconds into the sound.
  };

  /// Empty until there is a bank.
  static Ref<SoundDesk> Current();

  /// On its category's channel. An unknown name logs an error.
  void Play(const std::string& id, Cue cue) { Start(id, cue, std::nullopt); }
  void PlayOn(SoundChannel channel, const std::string& id, Cue cue) { Start(id, cue, channel); }
  void Stop(const std::string& id);
  void StopCategory(const std::string& category);

  void SetCategoryPaused(const std::string& category, bool paused);
  void SetChannelPaused(SoundChannel channel, bool paused, float fade = 0);
  void SetAllPaused(bool paused);

  /// From 0 to 1; 0 for a category that it has never heard of.
  float CategoryVolume(const std::string& category) const;
  void SetCategoryVolume(const std::string& category, float volume);
  void SetVolume(float volume);

 private:
  friend class SoundBank;

  struct Entry {
    const SoundCategory& category;
    std::shared_ptr<Sound> sound;
  };
  struct Voice {
    Ref<SoundSource> source;
    std::string id, category;
    SoundChannel channel;
    Cue cue;  ///< Its delay counts down.
    bool started = false;
    bool paused = false;
    float level = 1;  ///< Moves to 0 while it is paused and to 1 while it is not, all the way in `fade`.
    float fade = 0;
  };
  using Choice = std::function<bool(const Voice&)>;

  void OnUpdate() override;

  std::optional<Entry> Look(const std::string& id) const;
  void Start(const std::string& id, Cue cue, std::optional<SoundChannel> channel);
  void Advance(Voice& voice, float seconds);
  void Mix(float seconds);
  void StopIf(const Choice& chosen);
  void PauseIf(const Choice& chosen, bool paused, float fade);

  std::vector<Ref<SoundBank>> m_banks;
  std::vector<Voice> m_voices;
  std::map<std::string, float> m_categoryVolumes;
  float m_volume = 1;
};

}  // namespace engine
