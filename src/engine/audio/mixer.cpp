/*
 * Plays sounds on a fixed set of SDL_mixer channels, and measures and decodes sound files. Play
 * takes an idle channel, and Refresh gives it the volume and pause state that follow from the
 * source, the master volume and the app's own pause. A change to either of the last two goes to
 * all channels in use through RefreshAll.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/scene/engine.h"

namespace engine::detail {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBytesPerFrame = 4;  // Stereo, 16 bits.
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
constexpr size_t kLargestFile = 128 << 20;

// Reads the bytes in place, without a copy, so they must outlive the stream.
SDL_RWops* Stream(ByteView file) { return SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())); }

/// The mixer would also take score and tracker files, which are programs more than they are sounds.
bool IsRecording(ByteView file) {
  const std::string_view head = AsText(file);
  // An MP3 frame starts with eleven set bits: 0xff and the top three of the next byte, so 0xff
  // 0xfb passes, as 0xfb & 0xe0 is 0xe0.
  const bool mp3Frame = file.size() > 1 && file[0] == 0xff && (file[1] & 0xe0) == 0xe0;
  return head.starts_with("RIFF") || head.starts_with("OggS") || head.starts_with("ID3") || mp3Frame;
}

}  // namespace

// SDL_mixer keeps a pointer to the chunk while it plays, so a channel must not move in memory
// during that time.
struct Mixer::Channel {
  int index = 0;
  Ref<const SoundSource> source;
  std::shared_ptr<Sound> sound;  ///< Keeps the samples that the device is reading.
  Mix_Chunk chunk{};
};

Mixer::Mixer() { Engine::PauseChanged().Add(this, &Mixer::SetPaused); }

void Mixer::SetPaused(bool paused) {
  // Kept apart from each source's own pause, so that resuming the app does not start a source that
  // was paused by itself.
  m_appPaused = paused;
  RefreshAll();
}

Mixer::~Mixer() { Close(); }

bool Mixer::Open(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // The driver counts for this start only; a later Open without one gets the default again.
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  // The last 0 allows no change of format: SDL converts for the device instead, so decoded samples
  // keep the rate and frame size that Play counts with.
  m_open = started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (started && !m_open) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return m_open;
}

void Mixer::Close() {
  if (!std::exchange(m_open, false)) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Only after the device is closed, since until then it may be reading the samples that the
  // channels hold.
  m_channels.clear();
}

bool Mixer::OpenDevice() {
  Close();
  if (!Open(nullptr)) return false;
  for (int i = 0, count = Mix_AllocateChannels(kChannelCount); i < count; ++i) m_channels.push_back({i});
  return true;
}

std::optional<float> Mixer::Measure(ByteView file) {
  if (file.size() > kLargestFile || !IsRecording(file) || !EnsureOpen()) return std::nullopt;
  const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS_RW(Stream(file), 1), &Mix_FreeMusic);
  const double seconds = music ? Mix_MusicDuration(music.get()) : -1;
  return seconds >= 0 ? std::optional(static_cast<float>(seconds)) : std::nullopt;
}

Bytes Mixer::Decode(ByteView file) {
  if (!EnsureOpen()) return {};
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV_RW(Stream(file), 1), &Mix_FreeChunk);
  // Copied, because the chunk is freed on return.
  return chunk ? Bytes(chunk->abuf, chunk->abuf + chunk->alen) : Bytes();
}

void Mixer::Play(const SoundSource& source, float fromSeconds) {
  const auto channel = std::ranges::find_if(m_channels, [](const Channel& each) { return !Mix_Playing(each.index); });
  if (channel == m_channels.end()) return;
  const ByteView samples = source.GetSound()->Samples();
  // A channel repeats all that it is given, so a loop is always heard from its start.
  const size_t skipped = source.loop ? 0 : ToInt<uint32_t>(fromSeconds * kSampleRate) * size_t{kBytesPerFrame};
  // Starting at 1.5 seconds skips 66150 frames, which is 264600 bytes. A start at or past the end
  // plays nothing.
  if (skipped >= samples.size()) return;
  channel->source = &source;
  channel->sound = source.GetSound();
  // The leading 0 marks the samples as not owned by the chunk, so SDL_mixer will not free them.
  channel->chunk = {0, const_cast<Uint8*>(samples.data()) + skipped, static_cast<Uint32>(samples.size() - skipped),
                    MIX_MAX_VOLUME};
  Refresh(source);
  Mix_PlayChannel(channel->index, &channel->chunk, source.loop ? -1 : 0);
  Refresh(source);  // Starting a channel takes it out of pause.
}

void Mixer::Stop(const SoundSource& source) {
  for (Channel& channel : m_channels) {
    if (channel.source.Get() == &source) Release(channel);
  }
}

void Mixer::Release(Channel& channel) {
  // Halted first, so that the device has stopped reading before the samples are let go.
  Mix_HaltChannel(channel.index);
  channel.source = nullptr;
  channel.sound = nullptr;
}

void Mixer::Refresh(const SoundSource& source) {
  for (const Channel& channel : m_channels) {
    if (channel.source.Get() != &source) continue;
    // With a source at 0.5 and the master at 0.5, the channel gets 32 of 128.
    Mix_Volume(channel.index, RoundToInt(source.Volume() * m_masterVolume * MIX_MAX_VOLUME));
    m_appPaused || source.IsPaused() ? Mix_Pause(channel.index) : Mix_Resume(channel.index);
  }
}

void Mixer::RefreshAll() {
  for (const Channel& channel : m_channels) {
    if (channel.source) Refresh(*channel.source);
  }
}

void Mixer::SetMasterVolume(float volume) {
  m_masterVolume = Clamp01(volume);
  RefreshAll();
}

}  // namespace engine::detail
