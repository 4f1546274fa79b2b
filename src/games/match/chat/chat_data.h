// The fixed phrases and emotes of table chat.
#pragma once

#include "games/prelude.h"

namespace engine {
class Skeleton;
}

namespace games::match {

class ChatData {
 public:
  /// Of phrases, and of emotes.
  static constexpr int kChoices = 9;
  /// The one clip of every emote.
  static constexpr const char* kEmoteClip = "animation";

  struct ChatWordInfo {
    int iID = -1;
    std::string strText;
  };

  /// Empty for an id that no phrase has.
  std::string GetChatWord(int id);
  /// Empty, and null, for an id that no emote has.
  static std::string GetChatAniSkeletonDataName(int id);
  static std::shared_ptr<Skeleton> FindEmote(int id);

 protected:
  ChatData(int gameId, bool logsKey) : m_gameId(gameId), m_logsKey(logsKey) {}

 private:
  /// Tries once only.
  void CheckAndLoadData();

  const int m_gameId;
  const bool m_logsKey;
  std::vector<ChatWordInfo> g_allChatWord;
  bool g_bIsLoadData = false;
};

}  // namespace games::match
