// Plays effects and music by name, at the volumes that the player has chosen.
#pragma once

#include "engine/audio/sound.h"
#include "framework/prelude.h"

namespace framework {

/// It survives scene changes. Its clips come from one group of the asset cache, 0 until SetAssetType.
class SoundFactory : public Component {
 public:
  // Preference keys
  static constexpr const char* BACKGROUND_VOLUME = "backGroundVolume";
  static constexpr const char* EFFECTSOUND_VOLUME = "effectSoundVolume";
  static constexpr const char* BACKGROUND_ONOFF = "backGroundOnOff";
  static constexpr const char* EFFECTSOUND_ONOFF = "effectSoundOnOff";

  static constexpr int kEffectSources = 10;

  /// Throws FormatError, the first time, when a stored switch is neither true nor false.
  static Ref<SoundFactory> GetInstance();
  static void DestoryInstance();

  void SetAssetType(int type) { assetType = type; }

  /// On the first free source from `index` on, or else on the last. Without a volume, at the stored one.
  void PlayEffectSound(const std::string& soundName, bool isLoop = false, std::optional<float> volume = {},
                       int index = 0);
  void DelayPlayEffectSound(const std::string& soundName, float delay, bool isLoop = false,
                            std::optional<float> volume = {});
  /// Only the first source that has this clip.
  void StopEffectSound(const std::string& soundName);
  void StopAllEffectSound();

  /// Music that is on already, whatever the name's extension, goes on with the new looping and volume.
  void PlayBackGroundMusic(const std::string& soundName, bool isLoop = true, std::optional<float> volume = {});
  void StopBackGroundMusic();

  float GetBackGroundMusicVolume() const { return m_music.volume; }
  float GetEffectSoundVolume() const { return m_effects.volume; }
  void SetBackGroundMusicVolume(float volume) { m_music.SetVolume(volume); }
  void SetEffectSoundVolume(float volume) { m_effects.SetVolume(volume); }
  /// Despite their names, in these four true means on.
  bool GetBackGroundMusicOff() const { return m_music.on; }
  bool GetEffectSoundOff() const { return m_effects.on; }
  void SetBackGroundMusicOff(bool on) { m_music.Switch(on); }
  void SetEffectSoundOff(bool on) { m_effects.Switch(on); }

  static void Describe(Type<SoundFactory>& type);

 private:
  /// Music or effects: the stored settings, and the sources that follow them.
  struct Channel {
    void ReadSettings();
    void SetVolume(float newVolume);
    void Switch(bool newOn);
    void SaveAndApply() const;
    float Level(std::optional<float> wanted = {}) const { return on ? wanted.value_or(volume) : 0; }
    void Silence() const;

    const char* volumeKey;
    const char* switchKey;
    std::vector<Ref<SoundSource>> sources;  ///< Each is made when it is first needed.
    float volume = 0.5f;
    bool on = true;
  };

  void OnDestroy() override;
  SoundSource& SourceOf(Channel& channel, int index);
  void Start(SoundSource& source, const std::string& soundName) const;

  Channel m_music{BACKGROUND_VOLUME, BACKGROUND_ONOFF, std::vector<Ref<SoundSource>>(1)};
  Channel m_effects{EFFECTSOUND_VOLUME, EFFECTSOUND_ONOFF, std::vector<Ref<SoundSource>>(kEffectSources)};
  int assetType = 0;
};

}  // namespace framework
