/*
 * Keeps playback as times on the real clock: a source stores when its sound will end and answers
 * IsPlaying from that, while the mixer is told separately to make it heard. Play, Stop and
 * SetPaused update these times first and then call the mixer. A sound keeps its undecoded file
 * until its samples are asked for, and registration hooks the decoder into the assets.
 */
#include "engine/audio/sound.h"

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_desk.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kLongestSound = 600;

detail::Mixer& GetMixer() { return Service<detail::Mixer>(); }

struct AudioEvents {
  Event<SoundSource&> started;
};

}  // namespace

std::shared_ptr<Sound> Sound::Decode(std::string name, Bytes file) {
  const std::optional<float> length = GetMixer().Measure(file);
  if (!length || *length > kLongestSound) return nullptr;
  return std::make_shared<Sound>(std::move(name), std::move(file), *length);
}

ByteView Sound::Samples() {
  // The exchange empties m_file, so the conversion is tried only once; if it fails, later calls
  // return the empty result.
  if (!m_file.empty()) m_samples = GetMixer().Decode(std::exchange(m_file, {}));
  return m_samples;
}

void Sound::Describe(Type<Sound>& type) { type.Property("name", &Sound::Name).Property("length", &Sound::Length); }

void SoundSource::SetSound(std::shared_ptr<Sound> sound) {
  if (sound != m_sound) Stop();
  m_sound = std::move(sound);
}

void SoundSource::SetVolume(float volume) {
  m_volume = Clamp01(volume);
  GetMixer().Refresh(*this);
}

void SoundSource::Play(float fromSeconds) {
  // Comes before the early return, so a call that cannot play still ends the old playback. It also
  // clears a pause.
  Stop();
  if (!m_sound || !IsRunning()) return;
  m_looping = loop;
  // A 10 second sound played from second 4 at time 100 ends at 106.
  m_endsAt = Clock::Real() + m_sound->Length() - fromSeconds;
  GetMixer().Play(*this, fromSeconds);
  Audio::Started().Raise(*this);
}

void SoundSource::Stop() {
  m_endsAt = 0;
  m_looping = false;
  m_pausedAt.reset();
  GetMixer().Stop(*this);
}

void SoundSource::SetLooping(bool looping) {
  loop = looping;
  if (!IsPlaying() || m_looping == looping) return;
  // m_endsAt lies one length after the start, so the wrapped difference is the position in the
  // sound: 10 seconds long and ending at 110, at time 103 it gives -7, which wraps to 3.
  Play(Wrap(static_cast<float>(Clock::Real() - m_endsAt), m_sound->Length()));
}

void SoundSource::SetPaused(bool paused) {
  // IsPlaying is false during a pause, so pausing twice keeps the first time.
  if (paused && IsPlaying()) m_pausedAt = Clock::Real();
  // Moves the end by the time spent paused: 110, paused at 104 and resumed at 109, becomes 115.
  if (!paused && m_pausedAt) m_endsAt += Clock::Real() - *std::exchange(m_pausedAt, std::nullopt);
  GetMixer().Refresh(*this);
}

bool SoundSource::IsPlaying() const { return !m_pausedAt && (m_looping || Clock::Real() < m_endsAt); }

void SoundSource::OnEnable() {
  if (playOnEnable) Play();
}

void SoundSource::Describe(Type<SoundSource>& type) {
  type.Base<Component>()
      .Field("sound", &SoundSource::GetSound, &SoundSource::SetSound)
      .Field("volume", &SoundSource::Volume, &SoundSource::SetVolume)
      .Field("loop", &SoundSource::loop)
      .Field("playOnEnable", &SoundSource::playOnEnable)
      .Property("paused", &SoundSource::IsPaused, &SoundSource::SetPaused)
      .Property("isPlaying", &SoundSource::IsPlaying)
      .Method("Play", &SoundSource::Play, {0})
      .Method("Stop", &SoundSource::Stop);
}

bool Audio::OpenDevice() { return GetMixer().OpenDevice(); }
bool Audio::HasDevice() { return GetMixer().IsHeard(); }

void Audio::SetMasterVolume(float volume) { GetMixer().SetMasterVolume(volume); }

Event<SoundSource&>& Audio::Started() { return Service<AudioEvents>().started; }

void RegisterAudioTypes() {
  Register<Sound>("Sound");
  Register<SoundSource>("SoundSource");
  RegisterEnum<SoundChannel>(
      "SoundChannel",
      {{"effects", SoundChannel::Effects}, {"music", SoundChannel::Music}, {"ambience", SoundChannel::Ambience}});
  Register<SoundCategory>("SoundCategory");
  Register<SoundBank>("SoundBank");
  Assets::AddDecoder<Sound>("sound", [](const AssetFile& file) {
    auto sound = Sound::Decode(file.title, ToBytes(file.bytes));
    if (!sound) throw FormatError("it is not a sound");
    return sound;
  });
}

}  // namespace engine
