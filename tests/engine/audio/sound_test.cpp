/*
 * Follows sounds from recipe to sample: the packer renders a recipe to bytes, Sound decodes them,
 * and the desk plays them by name or a source plays them directly. Playing advances with the
 * engine's clock and needs no device; the last test does open one and reads back from a file what
 * it was given.
 */
#include "engine/audio/sound.h"
#include "engine/audio/sound_desk.h"

#include "packer/sounds.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

class Sounds : public support::EngineTest {
 protected:
  Bytes Render(std::string_view recipe) { return packer::RenderSound(std::string(recipe)); }

  Ref<SoundSource> MakeSource(std::string_view recipe = "synth 0.5 sine 440") {
    const auto source = SceneObject::Create("Source")->Add<SoundSource>();
    source->SetSound(Sound::Decode("beep", Render(recipe)));
    return source;
  }

  support::TempFolder m_folder;
};

TEST_F(Sounds, ARecipeIsAsLongAsItsLayersOrItsLoop) {
  // The pluck ends at 1.5 + 0.25 = 1.75 and the closing pad adds 0.25, giving 2. In the last case
  // the loop of 1 overrides the layer's 3 seconds.
  const std::pair<const char*, float> cases[] = {{"# one\nsynth 0.5 sine 440", 0.5f},
                                                 {"at 0 1.5: synth 0.25 pluck E4\nall: pad 0 0.25", 2},
                                                 {"synth 3 sine 220\nloop: 1", 1}};
  for (const auto& [recipe, length] : cases) EXPECT_NEAR(Sound::Decode("", Render(recipe))->Length(), length, 1e-3);
  EXPECT_THAT([&] { Render("synth 1 sine 440\nwobble 3"); },
              testing::ThrowsMessage<FormatError>(testing::HasSubstr("line 2")));
}

TEST_F(Sounds, WhatIsNoSoundDecodesToNothing) {
  const Bytes good = Render("synth 0.1 sine 440");
  // Empty input, bare Ogg and MIDI markers, and a real sound cut after 20 bytes: each gives null
  // and not an exception.
  for (const Bytes& bad :
       {Bytes(), ToBytes("OggS and no more"), ToBytes("MThd"), Bytes(good.begin(), good.begin() + 20)}) {
    EXPECT_EQ(Sound::Decode("bad", bad), nullptr);
  }
}

TEST_F(Sounds, AnUnknownNameIsOneErrorAndPlaysNothing) {
  const auto bank = SceneObject::Create("Sounds")->Add<SoundBank>();
  SoundCategory effects{.name = "effects"};
  effects.sounds["beep"] = Sound::Decode("beep", Render("synth 0.1 sine 440"));
  bank->categories.push_back(effects);
  RunFrame();
  const Ref<SoundDesk> desk = SoundDesk::Current();
  ASSERT_TRUE(desk);
  // A playing sound adds a child to the desk at once, so the child count shows whether one was
  // started.
  const int idle = desk->GetObject().ChildCount();
  desk->Play("absent", {});
  RunFrames(3);
  EXPECT_EQ(desk->GetObject().ChildCount(), idle);
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::ElementsAre(testing::HasSubstr("\"absent\"")));
  desk->Play("beep", {});
  EXPECT_EQ(desk->GetObject().ChildCount(), idle + 1);
}

TEST_F(Sounds, WithoutADeviceASourceStillPlaysByTheClock) {
  setenv("SDL_AUDIODRIVER", "absent", 1);
  EXPECT_FALSE(Audio::OpenDevice());
  const auto source = MakeSource();
  source->Play();
  // Of 0.5 seconds 0.4 have passed. The 5 paused seconds do not count, and 0.15 more bring the
  // end.
  RunFor(0.4);
  source->SetPaused(true);
  RunFor(5);
  source->SetPaused(false);
  EXPECT_TRUE(source->IsPlaying());
  RunFor(0.15);
  EXPECT_FALSE(source->IsPlaying());

  source->loop = source->playOnEnable = true;
  source->SetEnabled(false);
  source->SetEnabled(true);
  RunFor(5);
  EXPECT_TRUE(source->IsPlaying());
  source->GetObject().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Sounds, TheDeviceGetsTheSamplesAtTheSourcesVolume) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (m_folder / "heard").c_str(), 1);
  ASSERT_TRUE(Audio::OpenDevice());
  const auto source = MakeSource("synth 0.1 square 441 vol 0.5");
  source->loop = true;
  source->SetVolume(0.5f);
  source->Play();

  int peak = 0;
  ASSERT_TRUE(AwaitOutside([&] {
    const Bytes heard = ReadFile(m_folder / "heard");
    for (ByteReader reader(heard); reader.Remaining() >= 2;) peak = std::max<int>(peak, reader.Read<int16_t>());
    return peak > 0;
  }));
  // Half volume in the recipe and half at the source leave a quarter of 32768, which is 8192. A
  // square wave has no slow rise, so the first positive samples already show the peak.
  EXPECT_NEAR(peak, 8192, 100);
}

}  // namespace
}  // namespace engine
