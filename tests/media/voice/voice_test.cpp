/*
 * Puts fake back ends behind the voice and chat managers and checks which calls get through to
 * them. The fakes write each call they note into the test's `calls`, so one list shows both the
 * calls and their order. A manager without a back end answers with error values, and one with a
 * back end holds calls back until its Init has succeeded.
 */
#include "engine/host/host.h"
#include "engine/io/folders.h"
#include "media/voice/chat_audio_mgr.h"
#include "media/voice/voice_mgr.h"
#include "platform/native/native_variants.h"
#include "tests/packing/script_test.h"

namespace media {
namespace {

using namespace testing;
using platform::EPermissionType;
using Calls = std::vector<std::string>;

// Init succeeds only for the id "good" and is not noted itself. Permission answers are noted and
// then passed on to the base class, so that its own handling still takes place.
struct FakeVoice : VoiceSystem {
  explicit FakeVoice(Calls& calls) : calls(calls) {}
  int32_t Note(std::string call) { return calls.push_back(call), 0; }

  int32_t Init(const std::string& appId, engine::Ref<lua::LuaBehaviour>) override { return ready = appId == "good"; }
  bool GetInitStatus() override { return ready; }
  int32_t SetUserPlayVolume(uint32_t uid, int32_t v) override { return Note(fmt::format("{} {}", uid, v)); }
  int32_t Pause() override { return Note("pause"); }
  void OnDestroy() override { Note("destroy"); }
  void PermissionGranted(EPermissionType type) override { Note("granted"), VoiceSystem::PermissionGranted(type); }
  void PermissionDenied(EPermissionType type) override { Note("denied"), VoiceSystem::PermissionDenied(type); }

  Calls& calls;
  bool ready = false;
};

// Init succeeds because Note gives 0. A path that the manager leaves out is noted as "none".
struct FakeChatAudio : ChatAudioSystem {
  explicit FakeChatAudio(Calls& calls) : calls(calls) {}
  int32_t Note(std::string call) { return calls.push_back(call), 0; }

  bool Init(int32_t, engine::Ref<lua::LuaBehaviour>) override { return Note("init") == 0; }
  int32_t StartRecord(const std::string& name) override { return Note("record " + name); }
  int32_t PlayAudio(const FilePath& path) override { return Note("play " + path.value_or("none")); }
  int32_t StopAudio(const FilePath& path) override { return Note("stop " + path.value_or("none")); }
  int32_t SetMaxLength(int32_t) override { return Note("length"); }

  Calls& calls;
};

class Voice : public support::ScriptTest {
 protected:
  // The managers own fakes that refer to `calls`, and one of them notes its own destruction. The
  // holder therefore goes before the fixture's members do.
  void TearDown() override { holder->DestroyNow(); }

  Calls calls;
  engine::Ref<SceneObject> holder = SceneObject::Create("Voice");
};

TEST_F(Voice, WithoutABackEndScriptsGetTheErrorValues) {
  // Both managers are added from Lua, with no back end given. Voice calls then answer -999999 and
  // chat calls -1, while an empty or absent file path gives nil.
  Lua(R"(local voice, chat = Scenes.Find('Voice'):Add(VoiceMgr), Scenes.Find('Voice'):Add(ChatAudioMgr)
         assert(voice:Init('id', nil) == -999999 and not voice.InitState)
         assert(voice:JoinChannel('key', 'name', 1) == -999999 and not voice:GetHasMicrophone())
         chat:Init(1, nil)
         assert(chat:PlayAudio('a') == -1 and chat:GetAudioSize('a') == 0 and chat:DownLoad('u', 'a') == nil)
         assert(chat:GetFilePath() == nil and chat:GetFilePath('') == nil))");
  EXPECT_THAT(TakeLogged(LogLevel::Info), Contains("ChatAudioSystem Init state -> False"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), IsEmpty());
}

TEST_F(Voice, CallsReachTheBackEndOnlyAfterAGoodInit) {
  const auto voice = holder->Add<VoiceMgr>(std::make_unique<FakeVoice>(calls));
  voice->Init("bad", nullptr);
  // The failed Init keeps the call from the back end, so `calls` has no entry for it.
  EXPECT_EQ(voice->SetUserPlayVolume(1, 1), -999999);
  voice->Init("good", nullptr);
  voice->UnInit();
  // The call still goes through after UnInit. The id -1 arrives as 4294967295, since the back end
  // takes it as an unsigned 32-bit number.
  EXPECT_EQ(voice->SetUserPlayVolume(-1, 50), 0);
  Engine::SetPaused(true);
  voice->DestroyNow();
  EXPECT_THAT(calls, ElementsAre("4294967295 50", "pause", "destroy"));
}

TEST_F(Voice, EachMicrophoneRequestHearsOneAnswer) {
  const auto voice = holder->Add<VoiceMgr>(std::make_unique<FakeVoice>(calls));
  voice->RequestMicrophone();
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("NativeHelper.Get() is null !!"));

  const auto bridge = platform::AndroidNativeHelper::CreateAnew();
  for (const auto given : {PermissionAnswer::Denied, PermissionAnswer::Granted, PermissionAnswer::Denied}) {
    Host::SetPermissionPrompt([given](const std::string&, const auto& answer) { answer(given); });
    voice->RequestMicrophone();
    voice->RequestMicrophone();
    RunFrame();
    // No listener may stay on the bridge after a round, or it would hear the answer of the next
    // one as well.
    EXPECT_TRUE(bridge->onPermissionDeniedAndDontAskAgain.IsEmpty());
  }
  // Six requests leave two notes. Two requests in one round share an answer, and once the
  // permission is granted, the later denial is not heard.
  EXPECT_THAT(calls, ElementsAre("denied", "granted"));
}

TEST_F(Voice, AMessageStaysInItsFolder) {
  const auto chat = holder->Add<ChatAudioMgr>(std::make_unique<FakeChatAudio>(calls));
  chat->Init(1, nullptr);
  chat->Init(1, nullptr);
  // Names that lead out of the folder, with either kind of slash, are never recorded. For playing
  // they reach the back end without a path.
  for (const char* name : {"abc", "../abc", "..\\abc"}) {
    chat->StartRecord(name);
    chat->PlayAudio(name);
  }
  chat->StopAudio("abc");
  // A length of 0 is refused before it reaches the back end, so no "length" is noted.
  EXPECT_EQ(chat->SetRecordMaxLength(0), -1);
  EXPECT_EQ(chat->UnInit(), -1);
  EXPECT_EQ(chat->PlayAudio("abc"), -1);
  EXPECT_THAT(calls, ElementsAre("init", "record abc", "play " + Folders::Data().string() + "/abc.voice", "play none",
                                 "play none", "stop none"));
}

}  // namespace
}  // namespace media
