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

  /// One emote of the grid, which moves all the time. A click reports it once it has an emote.
  class EmoteButton : public Component {
   public:
    /// An id that no emote has is ignored.
    void SetEmotionID(int id);

   private:
    void OnCreate() override;

    int m_iEmotionID = -1;
  };

  /// One phrase of the list. A click reports it once it has a phrase.
  class PhraseButton : public Component {
   public:
    explicit PhraseButton(ChatData& data) : m_data(data) {}

    /// An id that no phrase has is ignored.
    void SetWordInfo(int id);

   private:
    void OnCreate() override;

    ChatData& m_data;
    int m_iWordID = -1;
  };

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
