// The bubbles that show phrases and emotes beside the avatars.
#pragma once

#include "games/match/chat/chat_data.h"

namespace games::match {

/// Seats are local: 1 is this player and 0 the other. Any other seat, and an unknown emote, show nothing.
class ChatBubbles : public Component {
 public:
  void ShowChatQuickWord(int localSeat, int phrase);
  void ShowChatFaceAni(int localSeat, int emote);
  void ClearAllAni();

  static Vec2 TextBox(float preferredWidth);
  /// How long an emote stays up: short ones play several times.
  static float EmoteSeconds(float clipSeconds);

  int BaseOrder = 0;

  static void Describe(Type<ChatBubbles>& type);

  /// One bubble. Each showing pops it up again and restarts the time it stays.
  class Bubble : public Component {
   public:
    void Hide() { GetObject().SetActive(false); }

   protected:
    void ShowFor(float seconds);

   private:
    Job m_hiding;
  };

  /// A phrase, for 2 s.
  class QuickWord : public Bubble {
   public:
    void Show(const std::string& phrase);
    float TextWidth() const;
  };

  /// An emote, for a time that depends on its length.
  class FaceAni : public Bubble {
   public:
    /// An unknown emote shows nothing.
    void Show(int emote);
  };

 protected:
  explicit ChatBubbles(ChatData& data) : m_data(data) {}

  virtual void FitPhrase(SceneObject& bubble, Vec2 textBox);

 private:
  void OnCreate() override;

  ChatData& m_data;
  std::array<Ref<QuickWord>, 2> m_phrases;  ///< By seat.
  std::array<Ref<FaceAni>, 2> m_emotes;
};

}  // namespace games::match
