// The sound device and its channels. Internal to this folder.
#pragma once

#include "engine/audio/sound.h"

namespace engine::detail {

class Mixer : public Object {
 public:
  Mixer();
  ~Mixer() override;

  bool OpenDevice();
  bool IsHeard() const { return !m_channels.empty(); }
  /// Seconds; empty when the file is not a sound.
  std::optional<float> Measure(ByteView file);
  /// Empty when that fails.
  Bytes Decode(ByteView file);

  /// A source has at most one channel. When all are busy it stays unheard.
  void Play(const SoundSource& source, float fromSeconds);
  void Stop(const SoundSource& source);
  void Refresh(const SoundSource& source);
  void SetMasterVolume(float volume);
  void SetPaused(bool paused);

 private:
  struct Channel;

  bool Open(const char* driver);
  /// Decoding needs an open mixer too, so without a device it gets one that plays to nowhere.
  bool EnsureOpen() { return m_open || Open("dummy"); }
  void Close();
  void Release(Channel& channel);
  void RefreshAll();

  std::vector<Channel> m_channels;  ///< Empty unless something can be heard.
  float m_masterVolume = 1;
  bool m_open = false;
  bool m_appPaused = false;
};

}  // namespace engine::detail
