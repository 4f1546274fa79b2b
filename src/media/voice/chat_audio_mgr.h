// The scripts' one interface to recorded voice messages, and the base of its back-end.
#pragma once

#include "framework/common/singleton.h"
#include "lua/behaviours/lua_behaviour.h"
#include "media/prelude.h"

namespace media {

/// Answers "not available".
class ChatAudioSystem {
 public:
  static constexpr int32_t kUnavailable = -1;
  using FilePath = std::optional<std::string>;

  virtual ~ChatAudioSystem() = default;

  /// `behaviour` gets a back-end's events.
  virtual bool Init(int32_t /*userId*/, Ref<lua::LuaBehaviour> /*behaviour*/) { return false; }
  virtual int32_t Uninit() { return kUnavailable; }
  virtual int32_t GetMicState() { return kUnavailable; }
  /// The recording belongs at ChatAudioMgr::GetFilePath of that name.
  virtual int32_t StartRecord(const std::string& /*fileName*/) { return kUnavailable; }
  virtual int32_t StopRecord() { return kUnavailable; }
  virtual int32_t CancelRecord() { return kUnavailable; }
  virtual int32_t GetMicVolume() { return kUnavailable; }
  virtual int32_t SetMicVolume(int32_t /*v*/) { return kUnavailable; }
  virtual int32_t GetAudioLength(const FilePath&) { return kUnavailable; }
  virtual int32_t GetAudioSize(const FilePath&) { return kUnavailable; }
  virtual int32_t PlayAudio(const FilePath&) { return kUnavailable; }
  virtual int32_t StopAudio(const FilePath&) { return kUnavailable; }
  virtual int32_t UpLoad(const std::string& /*filePath*/) { return kUnavailable; }
  virtual std::string DownLoad(const std::string& /*fileUrl*/, const FilePath&) { return {}; }
  virtual int32_t SetMaxLength(int32_t /*maxLength*/) { return kUnavailable; }
  virtual void Update() {}
  virtual void OnApplicationPause(bool /*bPause*/) {}
  virtual void Destroy() {}

 protected:
  Ref<lua::LuaBehaviour> mLuaBehaviour;
};

/// Until Init has succeeded, calls give -1 (lengths and sizes 0) and do not reach the back-end.
class ChatAudioMgr : public framework::Singleton<ChatAudioMgr> {
 public:
  enum class EErrorType { Default = ChatAudioSystem::kUnavailable };

  explicit ChatAudioMgr(std::unique_ptr<ChatAudioSystem> system = std::make_unique<ChatAudioSystem>())
      : mChatAudioSystem(std::move(system)) {}

  bool InitState() const { return mInitState; }
  const std::string& LocalPath() const { return mLoaclPath; }
  /// None for a name that is empty or has a separator.
  ChatAudioSystem::FilePath GetFilePath(const std::optional<std::string>& fileName) const;

  /// Does nothing once it has succeeded.
  void Init(int32_t userId, Ref<lua::LuaBehaviour> behaviour);
  // These three always reach the back-end.
  int32_t UnInit();
  int32_t GetMicVolume() { return mChatAudioSystem->GetMicVolume(); }
  int32_t SetMicVolume(int32_t v) { return mChatAudioSystem->SetMicVolume(v); }

  int32_t GetMicState() { return Ask(&ChatAudioSystem::GetMicState); }
  /// A name with a separator is refused.
  int32_t StartRecord(const std::string& fileName);
  int32_t StopRecord() { return Ask(&ChatAudioSystem::StopRecord); }
  int32_t CancelRecord() { return Ask(&ChatAudioSystem::CancelRecord); }
  int32_t SetRecordMaxLength(int32_t maxLength);

  int32_t GetAudioLength(const std::string& fileName);
  int32_t GetAudioSize(const std::string& fileName);
  int32_t PlayAudio(const std::string& fileName) { return Ask(&ChatAudioSystem::PlayAudio, GetFilePath(fileName)); }
  /// Stops whatever is playing.
  int32_t StopAudio(const std::string& /*fileName*/) { return Ask(&ChatAudioSystem::StopAudio, std::nullopt); }
  int32_t UpLoad(const std::string& filePath) { return Ask(&ChatAudioSystem::UpLoad, filePath); }
  std::optional<std::string> DownLoad(const std::string& fileUrl, const std::string& fileName);

  static void Describe(Type<ChatAudioMgr>& type);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  int32_t Ask(auto operation, const auto&... arguments) {
    return mInitState ? std::invoke(operation, *mChatAudioSystem, arguments...) : ChatAudioSystem::kUnavailable;
  }

  std::unique_ptr<ChatAudioSystem> mChatAudioSystem;
  bool mInitState = false;
  std::string mLoaclPath;
};

}  // namespace media
