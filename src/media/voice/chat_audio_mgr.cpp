/*
 * Stands between the scripts and a ChatAudioSystem back-end. Init sets mInitState from the
 * back-end's answer, UnInit and OnDestroy clear it, and most calls go through only while it is
 * set. Names of recordings become paths in the data folder, and an unusable name travels on as an
 * empty path or is refused.
 */
#include "media/voice/chat_audio_mgr.h"

#include "engine/core/text/format.h"
#include "engine/io/folders.h"

namespace media {
namespace {

// Both kinds of slash count on every platform; an empty name has none.
bool HasSeparator(std::string_view name) { return name.find_first_of("/\\") != name.npos; }

}  // namespace

void ChatAudioMgr::OnCreate() {
  Singleton::OnCreate();
  // GetFilePath builds on this folder, so its paths are complete only after creation.
  mLoaclPath = Folders::Data();
}

void ChatAudioMgr::OnUpdate() {
  if (mInitState) mChatAudioSystem->Update();
}

void ChatAudioMgr::OnPause(bool paused) {
  if (mInitState) mChatAudioSystem->OnApplicationPause(paused);
}

void ChatAudioMgr::OnDestroy() {
  Singleton::OnDestroy();
  // The flag falls before Destroy runs, so a second call finds it false and the back-end is
  // destroyed once at most.
  if (std::exchange(mInitState, false)) mChatAudioSystem->Destroy();
}

// With the folder "/data", the name "a1" gives "/data/a1.voice". A name such as "x/a1" gives no
// path, which keeps recordings directly in the folder.
ChatAudioSystem::FilePath ChatAudioMgr::GetFilePath(const std::optional<std::string>& fileName) const {
  if (!fileName || fileName->empty() || HasSeparator(*fileName)) return std::nullopt;
  return mLoaclPath + "/" + *fileName + ".voice";
}

void ChatAudioMgr::Init(int32_t userId, Ref<lua::LuaBehaviour> behaviour) {
  // After a success, another user or behaviour is ignored until UnInit has cleared the flag. A
  // failed attempt leaves it false, so Init can be tried again.
  if (mInitState) return;
  mInitState = mChatAudioSystem->Init(userId, behaviour);
  Log::Info("ChatAudioSystem Init state -> {0}", ToText(mInitState));
}

int32_t ChatAudioMgr::UnInit() {
  // Cleared whatever the back-end answers, so Init may run again even if this returns an error
  // code.
  mInitState = false;
  return mChatAudioSystem->Uninit();
}

int32_t ChatAudioMgr::StartRecord(const std::string& fileName) {
  // The back-end gets the bare name here, not the path as in GetAudioLength, and has to derive the
  // path itself.
  return HasSeparator(fileName) ? ChatAudioSystem::kUnavailable : Ask(&ChatAudioSystem::StartRecord, fileName);
}

int32_t ChatAudioMgr::SetRecordMaxLength(int32_t maxLength) {
  return maxLength > 0 ? Ask(&ChatAudioSystem::SetMaxLength, maxLength) : ChatAudioSystem::kUnavailable;
}

int32_t ChatAudioMgr::GetAudioLength(const std::string& fileName) {
  // An unusable name still reaches the back-end, as an empty path. The 0 is given only before
  // Init.
  return mInitState ? mChatAudioSystem->GetAudioLength(GetFilePath(fileName)) : 0;
}

int32_t ChatAudioMgr::GetAudioSize(const std::string& fileName) {
  return mInitState ? mChatAudioSystem->GetAudioSize(GetFilePath(fileName)) : 0;
}

std::optional<std::string> ChatAudioMgr::DownLoad(const std::string& fileUrl, const std::string& fileName) {
  // No value means that Init has not succeeded; an empty string is an answer of the back-end.
  if (!mInitState) return std::nullopt;
  return mChatAudioSystem->DownLoad(fileUrl, GetFilePath(fileName));
}

void ChatAudioMgr::Describe(Type<ChatAudioMgr>& type) {
  using Self = ChatAudioMgr;
  DescribeSingleton(type)
      .Property("InitState", &Self::InitState)
      .Property("LocalPath", &Self::LocalPath)
      .Method("GetFilePath", &Self::GetFilePath, {nullptr})
      .Method("StopAudio", &Self::StopAudio, {""})
      .Method("Init", &Self::Init)
      .Method("UnInit", &Self::UnInit)
      .Method("GetMicVolume", &Self::GetMicVolume)
      .Method("SetMicVolume", &Self::SetMicVolume)
      .Method("GetMicState", &Self::GetMicState)
      .Method("StartRecord", &Self::StartRecord)
      .Method("StopRecord", &Self::StopRecord)
      .Method("CancelRecord", &Self::CancelRecord)
      .Method("SetRecordMaxLength", &Self::SetRecordMaxLength)
      .Method("GetAudioLength", &Self::GetAudioLength)
      .Method("GetAudioSize", &Self::GetAudioSize)
      .Method("PlayAudio", &Self::PlayAudio)
      .Method("UpLoad", &Self::UpLoad)
      .Method("DownLoad", &Self::DownLoad);
}

}  // namespace media
