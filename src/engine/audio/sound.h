// Sounds, and the component that plays one.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Sound : public Object {
 public:
  /// WAV, Ogg or MP3. Null for anything else, and for a sound longer than ten minutes.
  static std::shared_ptr<Sound> Decode(std::string name, Bytes file);

  Sound(std::string name, Bytes file, float length)
      : m_name(std::move(name)), m_file(std::move(file)), m_length(length) {}

  const std::string& Name() const { return m_name; }
  /// Seconds.
  float Length() const { return m_length; }
  /// In the mixer's format; made when the sound is first heard.
  ByteView Samples();

  static void Describe(Type<Sound>& type);

 private:
  std::string m_name;
  Bytes m_file;
  Bytes m_samples;
  float m_length;
};

/// Whether it is playing goes by the engine's real time, so it behaves the same when nothing can be heard. Being
/// disabled stops it.
class SoundSource : public Component {
 public:
  bool playOnEnable = false;
  bool loop = false;  ///< Read by Play.

  const std::shared_ptr<Sound>& GetSound() const { return m_sound; }
  /// Stops the one that was playing.
  void SetSound(std::shared_ptr<Sound> sound);
  /// From 0 to 1.
  float Volume() const { return m_volume; }
  void SetVolume(float volume);

  /// Does nothing without a sound, or while the source is not running.
  void Play(float fromSeconds = 0);
  void Stop();
  /// Unlike setting `loop`, it counts for the sound that is playing, too.
  void SetLooping(bool looping);
  void SetPaused(bool paused);
  bool IsPaused() const { return m_pausedAt.has_value(); }
  /// False while it is paused.
  bool IsPlaying() const;

  static void Describe(Type<SoundSource>& type);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

  std::shared_ptr<Sound> m_sound;
  float m_volume = 1;
  double m_endsAt = 0;  ///< Of the first time through, when it loops.
  bool m_looping = false;
  std::optional<double> m_pausedAt;
};

class Audio {
 public:
  /// Until this is called nothing is heard. Call it before any sound is loaded. False, and silent play, when the
  /// machine has no sound device.
  static bool OpenDevice();
  /// Whether OpenDevice found a device to be heard on.
  static bool HasDevice();
  /// Scales every source.
  static void SetMasterVolume(float volume);
  /// Raised with the source whenever one starts to play, heard or not.
  static Event<SoundSource&>& Started();
};

void RegisterAudioTypes();

}  // namespace engine
