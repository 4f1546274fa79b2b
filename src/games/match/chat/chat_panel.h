// The picker of table chat: one tab of phrases and one of emotes.
#pragma once

#include "games/match/chat/chat_data.h"

namespace games::match {

/// A tap that no button takes closes it. The selected tab survives hiding.
class ChatPanel : public Component {
 public:
  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }

  static void Describe(Type<ChatPanel>& type);

 protected:
  struct Profile {
    ChatData& data;
    const char* phraseTab;
    float phraseSpacing;
  };

  explicit ChatPanel(Profile profile) : m_profile(profile) {}

  void OnCreate() override;
  /// Draws the two tabs.
  virtual void Refresh(SceneObject& emoteTab, SceneObject& phraseTab, bool showEmoji) = 0;
  void CloseOnRelease(SceneObject& area);

 private:
  void SelectTab(bool showEmoji);
  void BuildEmoteGrid();
  void BuildPhraseList();

  const Profile m_profile;
};

}  // namespace games::match
