// The sound service of scripted content: named sounds, music, and a volume for each category.
#pragma once

#include <deque>

#include "engine/audio/sound_desk.h"
#include "framework/common/singleton.h"
#include "media/sound/sound_loader.h"

namespace media {

/// While there is no controller yet, or one is loading, requests wait; they run in order after a successful load.
class SoundManager : public framework::SingletonObject<SoundManager> {
 public:
  static constexpr char sDefaultAudioObjPath[] = "Sound/AudioController";

  /// For the sounds of the interface: does nothing without a manager or a name.
  static void PlayIfPresent(const std::string& name);

  /// Mind the order of the last two, which differs.
  void Play(const std::string& name, float volume = 1, float startTime = 0, float delay = 0);
  void PlayMusic(const std::string& audioID, float volume = 1, float delay = 0, float startTime = 0);
  void Stop(const std::string& name);
  void StopAllEffectSound();
  void StopBackGroundMusic();

  void PauseCategory(const std::string& categoryName) { SetCategoryPaused(categoryName, true); }
  void UnPauseCategory(const std::string& categoryName) { SetCategoryPaused(categoryName, false); }
  /// With a fade of so many seconds.
  void PauseMusic(float delatTime = 0) { SetChannelPaused(SoundChannel::Music, true, delatTime); }
  void UnPauseMusic(float delatTime = 0) { SetChannelPaused(SoundChannel::Music, false, delatTime); }
  void PauseAmbientSound() { SetChannelPaused(SoundChannel::Ambience, true, 0); }
  void UnPauseAmbientSound() { SetChannelPaused(SoundChannel::Ambience, false, 0); }
  void PauseAllAudio();
  void UnPauseAllAudio();

  void SetSoundVolume(float volume);
  void SetMusicVolume(float volume);
  void SetAllVolume(float volume);
  /// These two never wait: they give 0 instead.
  float GetEffectSoundVolume() const { return VolumeOf(mSoundCategory); }
  float GetBackGroundMusicVolume() const { return VolumeOf(mMusicCategory); }

  Task<> LoadDefaultAudioPrefabAsync(const std::string& dlcName) {
    return LoadAudioPrefabAsync(dlcName, sDefaultAudioObjPath);
  }
  Task<> LoadAudioPrefabAsync(std::string dlcName, std::string controllerName);
  bool IsLoadingAsset() const { return mLoader && mLoader->IsLoadingAsset(); }

  static void Describe(Type<SoundManager>& type);

 private:
  using Action = std::function<void(SoundDesk&)>;
  using Categories = std::vector<std::string>;

  void OnCreate() override;

  bool IsAudioValid() const { return SoundDesk::Current() && !IsLoadingAsset(); }
  void TryDoAction(Action action);
  void DoActions();

  void SetCategoryPaused(const std::string& category, bool paused);
  void SetChannelPaused(SoundChannel channel, bool paused, float fade);
  void StopEach(const Categories& categories);
  void SetVolumeOfEach(const Categories& categories, float volume);
  float VolumeOf(const Categories& categories) const;

  const Categories mMusicCategory{"Music"};
  const Categories mSoundCategory{"Sound", "VO", "UI"};
  std::deque<Action> mActions;
  Ref<SoundLoader> mLoader;
};

}  // namespace media
