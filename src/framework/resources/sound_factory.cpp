/*
 * Plays named clips from one asset group through two channels, a single music source and a row of
 * effect sources. A channel holds the stored volume and switch, and its Level decides what a
 * source gets when a sound starts or a setting changes. Sources are added to the factory's own
 * object on first use. Stopping takes the clip away from a source but keeps the source for the
 * next sound.
 */
#include "framework/resources/sound_factory.h"

#include "engine/core/text/format.h"
#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "engine/io/preferences.h"
#include "framework/common/singleton.h"
#include "framework/resources/asset_util.h"

namespace framework {
namespace {

// A source that was never made, or that has no clip, holds nothing.
bool Holds(const Ref<SoundSource>& source, std::string_view soundName) {
  return source && source->GetSound() && source->GetSound()->Name() == soundName;
}

}  // namespace

Ref<SoundFactory> SoundFactory::GetInstance() {
  // Settings are read just once, when the factory is made. Reading them on later calls would be
  // needless, since the setters keep fields and preferences in step.
  if (Registered<SoundFactory>()) return Registered<SoundFactory>();
  const Ref<SoundFactory> soundFactory = RegisteredOrMade<SoundFactory>("SoundFactory", Lasts::AcrossScenes);
  soundFactory->m_music.ReadSettings();
  soundFactory->m_effects.ReadSettings();
  return soundFactory;
}

void SoundFactory::DestoryInstance() {
  if (const Ref<SoundFactory> soundFactory = Registered<SoundFactory>()) soundFactory->DestroyNow();
}

void SoundFactory::OnDestroy() {
  // The sources are components of their own beside the factory, so they are destroyed here along
  // with it.
  for (const Channel* channel : {&m_music, &m_effects}) {
    for (const Ref<SoundSource>& source : channel->sources) {
      if (source) source->DestroyNow();
    }
  }
}

void SoundFactory::PlayEffectSound(const std::string& soundName, bool isLoop, std::optional<float> volume, int index) {
  // The search goes upward from `index` and stops at the last source without asking whether it
  // plays. From 3, with 3 and 4 busy, the sound goes to 5; with 3 to 9 all busy, it replaces the
  // one on 9.
  if (index < 0 || index >= kEffectSources) return;
  while (index < kEffectSources - 1 && SourceOf(m_effects, index).IsPlaying()) ++index;
  SoundSource& source = SourceOf(m_effects, index);
  source.loop = isLoop;
  // When effects are off this is 0, but the sound still starts and occupies its source.
  source.SetVolume(m_effects.Level(volume));
  Start(source, soundName);
}

void SoundFactory::DelayPlayEffectSound(const std::string& soundName, float delay, bool isLoop,
                                        std::optional<float> volume) {
  // The volume is fixed now, so a change of the stored volume during the delay does not reach this
  // sound. The switch is looked at when it plays.
  CallAfter(delay, [this, soundName, isLoop, asked = volume.value_or(m_effects.volume)] {
    PlayEffectSound(soundName, isLoop, asked);
  });
}

void SoundFactory::StopEffectSound(const std::string& soundName) {
  const auto source = std::ranges::find_if(m_effects.sources, [&](const auto& each) { return Holds(each, soundName); });
  // Without its clip the source no longer matches the name, so a second call stops the next source
  // that has the same clip.
  if (source != m_effects.sources.end()) (*source)->SetSound(nullptr);
}

void SoundFactory::StopAllEffectSound() { m_effects.Silence(); }

void SoundFactory::PlayBackGroundMusic(const std::string& soundName, bool isLoop, std::optional<float> volume) {
  SoundSource& source = SourceOf(m_music, 0);
  source.SetLooping(isLoop);
  source.SetVolume(m_music.Level(volume));
  // Clips are compared without the extension, so "lobby.mp3" matches a playing "lobby", while
  // Start gets the full name as the cache key.
  if (!Holds(&source, SplitOnce(soundName, ".").first)) Start(source, soundName);
}

void SoundFactory::StopBackGroundMusic() { m_music.Silence(); }

// `index` must lie within the channel's sources: 0 for music, 0 to 9 for effects. A source that
// has been destroyed is made again.
SoundSource& SoundFactory::SourceOf(Channel& channel, int index) {
  Ref<SoundSource>& source = channel.sources[index];
  if (!source) source = GetObject().Add<SoundSource>();
  return *source;
}

void SoundFactory::Start(SoundSource& source, const std::string& soundName) const {
  // A clip missing from the group comes back null, which also removes the clip that the source had
  // before.
  source.SetSound(AssetUtil::GetAsset<Sound>(assetType, soundName));
  source.Play();
}

void SoundFactory::Channel::ReadSettings() {
  // The field's own value, 0.5 at first, serves when no volume is stored. A missing switch counts
  // as on.
  volume = Preferences::GetFloat(volumeKey, volume);
  const std::optional<bool> stored = ParseBool(Preferences::GetText(switchKey, "true"));
  if (!stored) throw FormatError("The preference \"{}\" is neither true nor false", switchKey);
  on = *stored;
}

void SoundFactory::Channel::SetVolume(float newVolume) {
  // While the channel is off, the new volume is stored but the sources stay at 0. Setting 0.8 is
  // heard once Switch(true) applies it.
  volume = newVolume;
  Preferences::SetFloat(volumeKey, volume);
  SaveAndApply();
}

void SoundFactory::Channel::Switch(bool newOn) {
  on = newOn;
  Preferences::SetText(switchKey, ToText(on));
  SaveAndApply();
}

void SoundFactory::Channel::SaveAndApply() const {
  Preferences::Save();
  for (const Ref<SoundSource>& source : sources) {
    // Level() without an argument gives the stored volume, so a sound started with a volume of its
    // own loses that here. Sources not yet made get their level when they first play.
    if (source) source->SetVolume(Level());
  }
}

void SoundFactory::Channel::Silence() const {
  for (const Ref<SoundSource>& source : sources) {
    if (source) source->SetSound(nullptr);
  }
}

void SoundFactory::Describe(Type<SoundFactory>& type) {
  // The lists in braces are the defaults of the last parameters, and an empty Value stands for no
  // volume given.
  type.Base<Component>()
      .Static("GetInstance", GetInstance)
      .Static("DestoryInstance", DestoryInstance)
      .Field("assetType", &SoundFactory::assetType)
      .Method("PlayEffectSound", &SoundFactory::PlayEffectSound, {false, Value(), 0})
      .Method("DelayPlayEffectSound", &SoundFactory::DelayPlayEffectSound, {false, Value()})
      .Method("PlayBackGroundMusic", &SoundFactory::PlayBackGroundMusic, {true, Value()})
      .Method("SetAssetType", &SoundFactory::SetAssetType)
      .Method("StopEffectSound", &SoundFactory::StopEffectSound)
      .Method("StopAllEffectSound", &SoundFactory::StopAllEffectSound)
      .Method("StopBackGroundMusic", &SoundFactory::StopBackGroundMusic)
      .Method("GetBackGroundMusicVolume", &SoundFactory::GetBackGroundMusicVolume)
      .Method("GetBackGroundMusicOff", &SoundFactory::GetBackGroundMusicOff)
      .Method("GetEffectSoundVolume", &SoundFactory::GetEffectSoundVolume)
      .Method("GetEffectSoundOff", &SoundFactory::GetEffectSoundOff)
      .Method("SetBackGroundMusicVolume", &SoundFactory::SetBackGroundMusicVolume)
      .Method("SetBackGroundMusicOff", &SoundFactory::SetBackGroundMusicOff)
      .Method("SetEffectSoundVolume", &SoundFactory::SetEffectSoundVolume)
      .Method("SetEffectSoundOff", &SoundFactory::SetEffectSoundOff);
}

}  // namespace framework
