/*
 * Turns a sound's id into a voice, which is a child object with a source of its own, and mixes the
 * voices in each update. Banks enter themselves in the desk as they are created. Start looks the
 * id up in them, Advance drives the voice's delay, fade and volume, and Mix drops it once its
 * source has finished. Volume and pause setters end in Mix(0), which applies them without moving
 * time on.
 */
#include "engine/audio/sound_desk.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

struct CurrentDesk {
  Ref<SoundDesk> desk;
};

}  // namespace

void SoundCategory::Describe(Type<SoundCategory>& type) {
  type.Field("name", &SoundCategory::name)
      .Field("volume", &SoundCategory::volume)
      .Field("channel", &SoundCategory::channel)
      .Field("sounds", &SoundCategory::sounds);
}

void SoundBank::OnCreate() {
  Ref<SoundDesk>& desk = Service<CurrentDesk>().desk;
  if (!desk) desk = GetObject().Add<SoundDesk>();
  desk->m_banks.push_back(this);
  // emplace keeps a volume that is already there, be it from an earlier bank or from
  // SetCategoryVolume.
  for (const SoundCategory& category : categories) desk->m_categoryVolumes.emplace(category.name, category.volume);
}

void SoundBank::Describe(Type<SoundBank>& type) { type.Base<Component>().Field("categories", &SoundBank::categories); }

Ref<SoundDesk> SoundDesk::Current() { return Service<CurrentDesk>().desk; }

std::optional<SoundDesk::Entry> SoundDesk::Look(const std::string& id) const {
  for (const Ref<SoundBank>& bank : m_banks) {
    if (!bank) continue;
    for (const SoundCategory& category : bank->categories) {
      const auto found = category.sounds.find(id);
      // An id listed with a null sound is passed over, so a later category can still supply it.
      // The entry refers into the bank rather than copying the category.
      if (found != category.sounds.end() && found->second) return Entry{category, found->second};
    }
  }
  return std::nullopt;
}

void SoundDesk::Start(const std::string& id, Cue cue, std::optional<SoundChannel> chosenChannel) {
  const std::optional<Entry> entry = Look(id);
  if (!entry) return Log::Error("There is no sound named \"{}\"", id);
  const SoundChannel channel = chosenChannel.value_or(entry->category.channel);
  const bool isBackground = channel != SoundChannel::Effects;
  // Runs before the new voice joins m_voices, or that would be stopped along with the old one.
  if (isBackground) StopIf([&](const Voice& voice) { return voice.channel == channel; });

  Voice voice{SceneObject::Create(id, &GetObject())->Add<SoundSource>(), id, entry->category.name, channel, cue};
  voice.source->SetSound(entry->sound);
  voice.source->loop = isBackground;
  // Sets the volume and, when there is no delay, starts the sound now instead of at the next
  // update.
  Advance(voice, 0);
  m_voices.push_back(std::move(voice));
}

void SoundDesk::Advance(Voice& voice, float seconds) {
  // Without a fade the step is the whole range, so even zero seconds completes the change. With a
  // fade of 2, half a second moves the level by 0.25.
  const float step = voice.fade > 0 ? seconds / voice.fade : 1;
  voice.level = Clamp01(voice.level + (voice.paused ? -step : step));
  SoundSource& source = *voice.source;
  const float volume = Clamp01(voice.cue.volume * voice.level * CategoryVolume(voice.category) * m_volume);
  if (volume != source.Volume()) source.SetVolume(volume);

  if (voice.started) {
    // The source pauses only when the fade has reached 0, but resumes as soon as the pause is
    // lifted, so that the rise is heard.
    if (const bool silent = voice.paused && voice.level == 0; silent != source.IsPaused()) source.SetPaused(silent);
  } else if (!voice.paused && !((voice.cue.delay -= seconds) > 0)) {
    // Reached once the delay has run out. A paused voice does not count down, because `paused` is
    // tested before the subtraction.
    voice.started = true;
    source.Play(voice.cue.startTime > 0 ? std::min(voice.cue.startTime, source.GetSound()->Length()) : 0);
  }
}

void SoundDesk::Mix(float seconds) {
  // Voices without a source must go first, since Advance dereferences it. One that still waits for
  // its delay is kept, as is one whose source is paused.
  StopIf([](const Voice& voice) {
    return !voice.source || (voice.started && !voice.source->IsPlaying() && !voice.source->IsPaused());
  });
  for (Voice& voice : m_voices) Advance(voice, seconds);
}

void SoundDesk::OnUpdate() { Mix(Clock::UnscaledDelta()); }

void SoundDesk::StopIf(const Choice& chosen) {
  std::erase_if(m_voices, [&](const Voice& voice) {
    if (!chosen(voice)) return false;
    if (voice.source) voice.source->GetObject().DestroyNow();
    return true;
  });
}

void SoundDesk::Stop(const std::string& id) {
  StopIf([&](const Voice& voice) { return voice.id == id; });
}

void SoundDesk::StopCategory(const std::string& category) {
  StopIf([&](const Voice& voice) { return voice.category == category; });
}

void SoundDesk::PauseIf(const Choice& chosen, bool paused, float fade) {
  for (Voice& voice : m_voices) {
    if (!chosen(voice)) continue;
    voice.paused = paused;
    voice.fade = fade;
  }
  Mix(0);
}

void SoundDesk::SetCategoryPaused(const std::string& category, bool paused) {
  PauseIf([&](const Voice& voice) { return voice.category == category; }, paused, 0);
}

void SoundDesk::SetChannelPaused(SoundChannel channel, bool paused, float fade) {
  PauseIf([&](const Voice& voice) { return voice.channel == channel; }, paused, fade);
}

void SoundDesk::SetAllPaused(bool paused) {
  PauseIf([](const Voice&) { return true; }, paused, 0);
}

float SoundDesk::CategoryVolume(const std::string& category) const {
  const auto found = m_categoryVolumes.find(category);
  return found == m_categoryVolumes.end() ? 0 : found->second;
}

void SoundDesk::SetCategoryVolume(const std::string& category, float volume) {
  m_categoryVolumes[category] = Clamp01(volume);
  Mix(0);
}

void SoundDesk::SetVolume(float volume) {
  m_volume = Clamp01(volume);
  Mix(0);
}

}  // namespace engine
