// The base of a back-end for live voice channels. It answers "not available", and handles the microphone's permission.
#pragma once

#include "lua/behaviours/lua_behaviour.h"
#include "media/prelude.h"
#include "platform/native/native_helper.h"

namespace media {

class VoiceSystem : public Object {
 public:
  enum class EErrorType { Default = -999999 };
  static constexpr int32_t kUnavailable = static_cast<int32_t>(EErrorType::Default);

  virtual std::string GetVersion() { return {}; }
  /// `lua` gets a back-end's events.
  virtual int32_t Init(const std::string& /*appId*/, Ref<lua::LuaBehaviour> /*lua*/) { return kUnavailable; }
  virtual bool GetInitStatus() { return false; }
  virtual int32_t UnInit() { return kUnavailable; }
  virtual void Update() {}
  virtual void OnDestroy() {}

  virtual int32_t JoinChannel(const std::string& /*channelKey*/, const std::string& /*channelName*/, int32_t /*uid*/,
                              const std::string& /*info*/) {
    return kUnavailable;
  }
  virtual int32_t LeaveChannel() { return kUnavailable; }
  virtual int32_t Pause() { return kUnavailable; }
  virtual int32_t Resume() { return kUnavailable; }
  virtual int32_t GetConnectionState() { return kUnavailable; }
  virtual int32_t RenewToken(const std::string& /*token*/) { return kUnavailable; }

  virtual int32_t SetPlayVolume(int32_t /*v*/) { return kUnavailable; }
  virtual int32_t SetUserPlayVolume(uint32_t /*uid*/, int32_t /*v*/) { return kUnavailable; }
  virtual int32_t SetRecordingSignalVolume(int32_t /*v*/) { return kUnavailable; }
  virtual int32_t StartEchoTest(int32_t /*intervalInSeconds*/) { return kUnavailable; }
  virtual int32_t StopEchoTest() { return kUnavailable; }
  virtual int32_t SetEnableSpeakerphone(bool /*bSpeaker*/) { return kUnavailable; }
  virtual bool IsSpeakerphoneEnabled() { return false; }
  virtual int32_t EnableLocalAudio(bool /*enable*/) { return kUnavailable; }
  virtual int32_t MuteRemoteAudioStream(int32_t /*uid*/, bool /*mute*/) { return kUnavailable; }

  /// Without the native bridge, both log an error and do no more.
  virtual bool GetHasMicrophone();
  virtual void RequestMicrophone();

 protected:
  virtual std::string GetLogPath() const;

  /// One of these hears the answer to a request.
  virtual void PermissionGranted(platform::EPermissionType) { RemoveAllPermissionEvent(); }
  virtual void PermissionDenied(platform::EPermissionType) { RemoveAllPermissionEvent(); }
  virtual void PermissionDeniedAndDontAskAgain(platform::EPermissionType) { RemoveAllPermissionEvent(); }
  virtual void RemoveAllPermissionEvent();

  Ref<lua::LuaBehaviour> mLuaBehaviour;
};

}  // namespace media
