// The scripts' one interface to live voice channels, whatever the back-end.
#pragma once

#include "media/voice/voice_system.h"

namespace media {

/// Until Init has succeeded, calls give VoiceSystem::kUnavailable or false and do not reach the back-end.
class VoiceMgr : public framework::Singleton<VoiceMgr> {
 public:
  // Takes ownership of the back-end, which must not be null, since calls dereference it without a
  // check. With the default one, every channel operation answers "not available".
  explicit VoiceMgr(std::unique_ptr<VoiceSystem> system = std::make_unique<VoiceSystem>())
      : mVoiceSystem(std::move(system)) {}

  // The result stored by the last Init, whereas GetInitStatus also asks the back-end for its
  // present state.
  bool InitState() const { return mInitState; }

  // These three always reach the back-end.
  std::string GetVersion() { return mVoiceSystem->GetVersion(); }
  int32_t Init(const std::string& appId, Ref<lua::LuaBehaviour> lua);
  // Works before Init, so a script can settle the permission before it starts the back-end.
  void RequestMicrophone() { mVoiceSystem->RequestMicrophone(); }

  // These queries use && instead of Ask, because kUnavailable is not zero and would turn into true
  // as a bool.
  bool GetInitStatus() { return mInitState && mVoiceSystem->GetInitStatus(); }
  bool IsSpeakerphoneEnabled() { return mInitState && mVoiceSystem->IsSpeakerphoneEnabled(); }
  bool GetHasMicrophone() { return mInitState && mVoiceSystem->GetHasMicrophone(); }

  /// Leaves InitState as it is.
  int32_t UnInit() { return Ask(&VoiceSystem::UnInit); }
  int32_t JoinChannel(const std::string& channelKey, const std::string& channelName, int32_t uid,
                      const std::string& info = {}) {
    return Ask(&VoiceSystem::JoinChannel, channelKey, channelName, uid, info);
  }
  int32_t LeaveChannel() { return Ask(&VoiceSystem::LeaveChannel); }
  int32_t Pause() { return Ask(&VoiceSystem::Pause); }
  int32_t Resume() { return Ask(&VoiceSystem::Resume); }
  int32_t RenewToken(const std::string& token) { return Ask(&VoiceSystem::RenewToken, token); }
  int32_t SetPlayVolume(int32_t v) { return Ask(&VoiceSystem::SetPlayVolume, v); }
  int32_t SetUserPlayVolume(int32_t uid, int32_t v) {
    // The back-end takes this id unsigned, so a negative one wraps: -1 arrives as 4294967295.
    // MuteRemoteAudioStream passes its id on signed.
    return Ask(&VoiceSystem::SetUserPlayVolume, static_cast<uint32_t>(uid), v);
  }
  int32_t SetRecordingSignalVolume(int32_t v) { return Ask(&VoiceSystem::SetRecordingSignalVolume, v); }
  int32_t StartEchoTest(int32_t intervalInSeconds) { return Ask(&VoiceSystem::StartEchoTest, intervalInSeconds); }
  int32_t StopEchoTest() { return Ask(&VoiceSystem::StopEchoTest); }
  int32_t SetEnableSpeakerphone(bool bSpeaker) { return Ask(&VoiceSystem::SetEnableSpeakerphone, bSpeaker); }
  int32_t EnableLocalAudio(bool enable) { return Ask(&VoiceSystem::EnableLocalAudio, enable); }
  int32_t MuteRemoteAudioStream(int32_t uid, bool mute) { return Ask(&VoiceSystem::MuteRemoteAudioStream, uid, mute); }

  static void Describe(Type<VoiceMgr>& type);

 private:
  // Not guarded, so a back-end's Update must also work before Init.
  void OnUpdate() override { mVoiceSystem->Update(); }
  // Goes through Ask, so before Init a change of the pause state does not reach the back-end. The
  // result codes are dropped.
  void OnPause(bool paused) override { paused ? Pause() : Resume(); }
  void OnDestroy() override;

  // Invoking the member pointer on the base reference still dispatches virtually, so the
  // back-end's override runs. The arguments must match the operation's full parameter list, since
  // defaults do not apply.
  int32_t Ask(auto operation, const auto&... arguments) {
    return mInitState ? std::invoke(operation, *mVoiceSystem, arguments...) : VoiceSystem::kUnavailable;
  }

  std::unique_ptr<VoiceSystem> mVoiceSystem;
  // Written only by Init, and so still true after UnInit.
  bool mInitState = false;
};

}  // namespace media
