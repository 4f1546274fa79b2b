// Eight-ball's table chat.
#pragma once

#include "games/match/chat/chat_bubbles.h"
#include "games/match/chat/chat_panel.h"
#include "games/match/chat/prop_layer.h"
#include "games/shared/constants.h"

namespace games::eightball {

using EB_FaceAniLayer = match::PropLayer;
using EB_FaceAni = EB_FaceAniLayer::FlyingProp;

// The chat panel and the bubbles below both ask Service for this type, so eight-ball's game id is
// bound here once for the two of them.
struct EB_ChatData : match::ChatData {
  EB_ChatData() : ChatData(shared::kEightBallGameId, true) {}
};

/// Its tabs change their pictures.
class EB_ChatLayer : public match::ChatPanel {
 public:
  using EB_ChatEmotion = EmoteButton;
  using EB_ChatWord = PhraseButton;

  EB_ChatLayer() : ChatPanel({.data = Service<EB_ChatData>(), .phraseTab = "button_lt", .phraseSpacing = 50}) {}

 private:
  // Reached through the ChatPanel base, hence private. It gets both tabs in one call, so that
  // their pictures change together.
  void Refresh(SceneObject& emoteTab, SceneObject& phraseTab, bool showEmoji) override;
};

class EB_ChatAniLayer : public match::ChatBubbles {
 public:
  using EB_ChatQuickWord = QuickWord;
  using EB_ChatFaceAni = FaceAni;

  EB_ChatAniLayer() : ChatBubbles(Service<EB_ChatData>()) {}
};

void RegisterChatTypes();

}  // namespace games::eightball
