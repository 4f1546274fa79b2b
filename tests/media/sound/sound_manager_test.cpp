/*
 * Plays sounds through the manager with packed content and checks what is heard, at which volume
 * and for how long. Adding a manager starts a load of its own, and requests made while a load runs
 * wait in a queue. A test that is not about the queue therefore calls AwaitLoads before it plays.
 * `played` collects the names of sources in the order in which they start, so it shows what has
 * sounded and not what was asked for.
 */
#include "media/sound/sound_manager.h"

#include "tests/packing/content_test.h"
#include "tests/packing/fixture_content.h"

namespace media {
namespace {

using testing::ElementsAre;

class Sounds : public support::ContentTest {
 protected:
  void SetUp() override {
    SetUpPackages();
    manager = SceneObject::Create("Sounds")->Add<SoundManager>();
    Audio::Started().Add(manager, [this](SoundSource& source) { played.push_back(source.GetObject().Name()); });
  }
  void AwaitLoads() {
    ASSERT_TRUE(AwaitOutside([&] { return !manager->IsLoadingAsset(); }));
  }
  // Null when there is no such source, which is how the tests see that a sound has ended and was
  // removed.
  Ref<SoundSource> Source(const std::string& id) const { return manager->Find<SoundSource>("AudioController/" + id); }

  Ref<SoundManager> manager;
  std::vector<std::string> played;
};

TEST_F(Sounds, RequestsWaitForTheControllerAndKeepTheirOrder) {
  // The empty name is refused with an error and takes no place in the queue.
  for (const char* name : {"Pocket", "", "Cue", "Ball"}) manager->Play(name);
  EXPECT_TRUE(manager->LoadDefaultAudioPrefabAsync("Default").IsDone());
  EXPECT_THAT(played, ElementsAre());
  // The volume reads 0 as long as no controller is there.
  EXPECT_EQ(manager->GetEffectSoundVolume(), 0);
  AwaitLoads();
  EXPECT_THAT(played, ElementsAre("Pocket", "Cue", "Ball"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("播放的音效名为 null或空"));
}

TEST_F(Sounds, DelayStartTimeAndVolumesReachTheSound) {
  AwaitLoads();
  manager->Play("Win", 0.5f, 1.5f, 2);
  manager->PlayMusic("Lounge", 0.5f, 1, 4);
  manager->SetSoundVolume(0.4f);
  manager->SetAllVolume(0.5f);
  RunFor(1.9);
  EXPECT_THAT(played, ElementsAre("Lounge"));
  // The sound's own 0.5, times 0.4 for sounds, times 0.5 for everything, is 0.1.
  EXPECT_FLOAT_EQ(Source("Win")->Volume(), 0.1f);
  EXPECT_FLOAT_EQ(Source("Lounge")->Volume(), 0.2f);
  // The sound starts at 2 seconds, 1.5 seconds into its clip, so it ends when its length and
  // another half second have passed. This stops 0.1 seconds before that end, and the next run goes
  // 0.1 seconds past it.
  RunFor(Source("Win")->GetSound()->Length() - 1.5);
  EXPECT_TRUE(Source("Win")->IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(Source("Win"));
}

TEST_F(Sounds, ChannelsAndCategoriesPauseAndStopApart) {
  AwaitLoads();
  manager->PlayMusic("Lounge");
  manager->Play("Room");
  manager->Play("Win");
  manager->PauseMusic(1);
  manager->PauseAmbientSound();
  RunFor(0.5);
  // Half way through a fade of one second, the music is at half its full volume. It counts as
  // paused only once the fade is over.
  EXPECT_NEAR(Source("Lounge")->Volume(), 0.4f, 0.02f);
  EXPECT_TRUE(Source("Room")->IsPaused() && Source("Win")->IsPlaying());
  manager->StopAllEffectSound();
  RunFor(0.6);
  EXPECT_TRUE(Source("Lounge")->IsPaused() && !Source("Win"));
  manager->UnPauseAllAudio();
  manager->StopBackGroundMusic();
  EXPECT_TRUE(Source("Room")->IsPlaying() && !Source("Lounge"));
}

TEST_F(Sounds, ALoaderDestroyedWhileLoadingAnswersFalseAndKeepsNothing) {
  const Ref<SceneObject> holder = SceneObject::Create("Holder");
  const Ref<SoundLoader> loader = holder->Add<SoundLoader>();
  const Task<bool> load = loader->LoadAudioPrefabAsync("Default", "Sound/AudioController");
  ASSERT_FALSE(load.IsDone());
  loader->DestroyNow();
  ASSERT_TRUE(AwaitOutside([&] { return load.IsDone(); }));
  EXPECT_EQ(load.ErrorText(), "");
  EXPECT_FALSE(load.Get());
  // Gives the late controller a frame to be gone before the children are counted.
  RunFrame();
  EXPECT_EQ(holder->ChildCount(), 0) << "the late controller is destroyed";
}

TEST_F(Sounds, ALoadThatGivesNothingIsNoSuccessAndKeepsTheQueue) {
  AwaitLoads();
  const Task<bool> missing = manager->Get<SoundLoader>()->LoadAudioPrefabAsync("Default", "Sound/Missing");
  // Asked for while the load that finds nothing is running. The request has to stay queued until
  // the next load brings a controller.
  manager->Play("Cue");
  AwaitLoads();
  EXPECT_FALSE(missing.Get());
  EXPECT_THAT(played, ElementsAre());
  manager->LoadAudioPrefabAsync("Default", "WaitObject");
  AwaitLoads();
  EXPECT_THAT(played, ElementsAre("Cue"));
}

/// Its template packs, and then cannot be built while there is a sound manager.
struct Fragile : Component {
  static void Describe(Type<Fragile>& type) {
    type.Base<Component>().Field(
        "fuse", [](Fragile&) { return 0; },
        [](Fragile&, int) {
          if (SoundManager::Get()) throw Error("broken");
        });
  }
};

using BrokenSounds = support::ContentTest;

TEST_F(BrokenSounds, ALoadThatThrowsFaultsAndKeepsTheQueue) {
  Register<Fragile>("Fragile");
  const support::FixtureContent files({{"default/bundle.json", R"({"address": ""})"},
                                       {"default/Broken.json", R"({"Fragile": {"fuse": 1}})"},
                                       {"default/Good.json", R"({"SoundBank": {}})"}});
  content::FileSystem::Get().AddDLC("Default");
  // Created only after the files are packed, because Fragile throws as soon as there is a manager.
  const auto manager = SceneObject::Create("Sounds")->Add<SoundManager>();
  // Set while no controller is loaded. The value has to outlast the load that throws and still
  // hold after the good one.
  manager->SetMusicVolume(0.25f);
  for (const std::string name : {"Broken", "Good"}) {
    const Task<> load = manager->LoadAudioPrefabAsync("Default", name);
    ASSERT_TRUE(AwaitOutside([&] { return load.IsDone() && !manager->IsLoadingAsset(); }));
    EXPECT_EQ(load.Failed(), name == "Broken");
  }
  EXPECT_EQ(manager->GetBackGroundMusicVolume(), 0.25f);
}

}  // namespace
}  // namespace media
