/*
 * Implements the parts of VoiceMgr that are more than a forwarded call: starting the back-end,
 * shutting it down, and describing the class to the scripts.
 */
#include "media/voice/voice_mgr.h"

namespace media {

int32_t VoiceMgr::Init(const std::string& appId, Ref<lua::LuaBehaviour> lua) {
  // The returned code is the back-end's own and does not decide mInitState; GetInitStatus, asked
  // right afterwards, does. With the plain VoiceSystem the result is -999999 and the state stays
  // false.
  const int32_t result = mVoiceSystem->Init(appId, lua);
  mInitState = mVoiceSystem->GetInitStatus();
  return result;
}

void VoiceMgr::OnDestroy() {
  Singleton::OnDestroy();
  // Not guarded by mInitState, so a back-end must cope with this call even if Init never
  // succeeded.
  mVoiceSystem->OnDestroy();
}

void VoiceMgr::Describe(Type<VoiceMgr>& type) {
  using Self = VoiceMgr;
  // A member pointer carries no default arguments, so the empty `info` of JoinChannel is given
  // again here.
  DescribeSingleton(type)
      .Property("InitState", &Self::InitState)
      .Method("JoinChannel", &Self::JoinChannel, {""})
      .Method("GetVersion", &Self::GetVersion)
      .Method("Init", &Self::Init)
      .Method("RequestMicrophone", &Self::RequestMicrophone)
      .Method("GetInitStatus", &Self::GetInitStatus)
      .Method("IsSpeakerphoneEnabled", &Self::IsSpeakerphoneEnabled)
      .Method("GetHasMicrophone", &Self::GetHasMicrophone)
      .Method("UnInit", &Self::UnInit)
      .Method("LeaveChannel", &Self::LeaveChannel)
      .Method("Pause", &Self::Pause)
      .Method("Resume", &Self::Resume)
      .Method("RenewToken", &Self::RenewToken)
      .Method("SetPlayVolume", &Self::SetPlayVolume)
      .Method("SetUserPlayVolume", &Self::SetUserPlayVolume)
      .Method("SetRecordingSignalVolume", &Self::SetRecordingSignalVolume)
      .Method("StartEchoTest", &Self::StartEchoTest)
      .Method("StopEchoTest", &Self::StopEchoTest)
      .Method("SetEnableSpeakerphone", &Self::SetEnableSpeakerphone)
      .Method("EnableLocalAudio", &Self::EnableLocalAudio)
      .Method("MuteRemoteAudioStream", &Self::MuteRemoteAudioStream);
}

}  // namespace media
