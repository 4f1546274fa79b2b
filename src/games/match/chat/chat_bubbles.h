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

 protected:
  explicit ChatBubbles(ChatData& data) : m_data(data) {}

  virtual void FitPhrase(SceneObject& bubble, Vec2 textBox);

 private:
  struct Bubble {
    Ref<SceneObject> object;
    Job hiding;
  };

  void OnCreate() override;
  void ShowFor(Bubble& bubble, float seconds);

  ChatData& m_data;
  std::array<Bubble, 2> m_phrases, m_emotes;  ///< By seat.
};

}  // namespace games::match
