/*
 * Passes sound requests to the current SoundDesk, or holds them until audio is valid. A request
 * becomes an Action and goes through TryDoAction, which runs it at once or queues it. When a
 * controller has loaded and no other load is running, DoActions works through the queue in order.
 * Effects and music are told apart by two lists of categories, which the stop and volume functions
 * walk through.
 */
#include "media/sound/sound_manager.h"

#include "content/packages/downloadable_content.h"

namespace media {

void SoundManager::OnCreate() {
  SingletonObject::OnCreate();
  GetObject().KeepAcrossScenes();
  // LoadAudioPrefabAsync goes through mLoader, so it has to exist before anything is loaded.
  mLoader = GetObject().Add<SoundLoader>();
  LoadDefaultAudioPrefabAsync(content::DownloadableContent::sDefaultDLCName);
}

Task<> SoundManager::LoadAudioPrefabAsync(std::string dlcName, std::string controllerName) {
  // The manager may be gone when the load ends, hence the Ref.
  co_await mLoader->LoadAudioPrefabAsync(dlcName, controllerName, [self = Ref(this)] {
    if (self && !self->IsLoadingAsset()) self->DoActions();
  });
}

void SoundManager::TryDoAction(Action action) {
  if (IsAudioValid()) return action(*SoundDesk::Current());
  mActions.push_back(std::move(action));
}

void SoundManager::DoActions() {
  // The queue is emptied before the loop, so an action queued meanwhile goes into a new list and
  // can't disturb this one. An action that finds no valid audio is logged and dropped, not queued
  // again.
  for (const Action& action : std::exchange(mActions, {})) {
    if (IsAudioValid()) {
      action(*SoundDesk::Current());
    } else {
      Log::Error("error whild do play music actions");
    }
  }
}

void SoundManager::PlayIfPresent(const std::string& name) {
  if (Instance() && !name.empty()) Instance()->Play(name);
}

void SoundManager::Play(const std::string& name, float volume, float startTime, float delay) {
  if (name.empty()) return Log::Error("播放的音效名为 null或空");
  // The lambda copies its values, since it may run long after name has gone. The desk takes
  // volume, delay and startTime in that order, while Play has startTime before delay.
  TryDoAction([=](SoundDesk& desk) { desk.Play(name, {volume, delay, startTime}); });
}

// Here delay comes before startTime, the other way round from Play.
void SoundManager::PlayMusic(const std::string& audioID, float volume, float delay, float startTime) {
  if (audioID.empty()) return Log::Error("播放Music名为 null或空");
  TryDoAction([=](SoundDesk& desk) { desk.PlayOn(SoundChannel::Music, audioID, {volume, delay, startTime}); });
}

// A Stop queued after a Play keeps its place, so the two run in that order.
void SoundManager::Stop(const std::string& name) {
  TryDoAction([=](SoundDesk& desk) { desk.Stop(name); });
}

void SoundManager::StopAllEffectSound() { StopEach(mSoundCategory); }
void SoundManager::StopBackGroundMusic() { StopEach(mMusicCategory); }

void SoundManager::StopEach(const Categories& categories) {
  // Copies the whole list, so a queued stop works on the categories as they were when it was asked
  // for.
  TryDoAction([=](SoundDesk& desk) {
    for (const std::string& category : categories) desk.StopCategory(category);
  });
}

void SoundManager::SetCategoryPaused(const std::string& category, bool paused) {
  TryDoAction([=](SoundDesk& desk) { desk.SetCategoryPaused(category, paused); });
}

void SoundManager::SetChannelPaused(SoundChannel channel, bool paused, float fade) {
  TryDoAction([=](SoundDesk& desk) { desk.SetChannelPaused(channel, paused, fade); });
}

void SoundManager::PauseAllAudio() {
  TryDoAction([](SoundDesk& desk) { desk.SetAllPaused(true); });
}

void SoundManager::UnPauseAllAudio() {
  TryDoAction([](SoundDesk& desk) { desk.SetAllPaused(false); });
}

void SoundManager::SetSoundVolume(float volume) { SetVolumeOfEach(mSoundCategory, volume); }
void SoundManager::SetMusicVolume(float volume) { SetVolumeOfEach(mMusicCategory, volume); }

void SoundManager::SetVolumeOfEach(const Categories& categories, float volume) {
  TryDoAction([=](SoundDesk& desk) {
    for (const std::string& category : categories) desk.SetCategoryVolume(category, volume);
  });
}

void SoundManager::SetAllVolume(float volume) {
  TryDoAction([=](SoundDesk& desk) { desk.SetVolume(volume); });
}

// The first category stands for the rest, as SetVolumeOfEach gives them all the same volume; the
// list must not be empty. Without valid audio the answer is 0, even if a volume is waiting in the
// queue.
float SoundManager::VolumeOf(const Categories& categories) const {
  return IsAudioValid() ? SoundDesk::Current()->CategoryVolume(categories.front()) : 0;
}

void SoundManager::Describe(Type<SoundManager>& type) {
  using Self = SoundManager;
  DescribeSingleton(type)
      .Method("Play", &Self::Play, {"", 1, 0, 0})
      .Method("PlayMusic", &Self::PlayMusic, {"", 1, 0, 0})
      .Method("Stop", &Self::Stop)
      .Method("StopAllEffectSound", &Self::StopAllEffectSound)
      .Method("StopBackGroundMusic", &Self::StopBackGroundMusic)
      .Method("PauseCategory", &Self::PauseCategory)
      .Method("UnPauseCategory", &Self::UnPauseCategory)
      .Method("PauseMusic", &Self::PauseMusic, {0})
      .Method("UnPauseMusic", &Self::UnPauseMusic, {0})
      .Method("PauseAmbientSound", &Self::PauseAmbientSound)
      .Method("UnPauseAmbientSound", &Self::UnPauseAmbientSound)
      .Method("PauseAllAudio", &Self::PauseAllAudio)
      .Method("UnPauseAllAudio", &Self::UnPauseAllAudio)
      .Method("SetSoundVolume", &Self::SetSoundVolume)
      .Method("SetMusicVolume", &Self::SetMusicVolume)
      .Method("SetAllVolume", &Self::SetAllVolume)
      .Method("GetEffectSoundVolume", &Self::GetEffectSoundVolume)
      .Method("GetBackGroundMusicVolume", &Self::GetBackGroundMusicVolume)
      .Method("LoadDefaultAudioPrefabAsync", &Self::LoadDefaultAudioPrefabAsync)
      .Method("LoadAudioPrefabAsync", &Self::LoadAudioPrefabAsync)
      .Method("IsLoadingAsset", &Self::IsLoadingAsset);
}

}  // namespace media
