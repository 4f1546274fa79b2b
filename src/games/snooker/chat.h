// Snooker's table chat.
#pragma once

#include "games/match/chat/chat_bubbles.h"
#include "games/match/chat/chat_panel.h"
#include "games/match/chat/prop_layer.h"
#include "games/shared/constants.h"

namespace games::snooker {

using SNK_FaceAniLayer = match::PropLayer;
/// The same flight as eight-ball's, under the same name.
using EB_FaceAni = SNK_FaceAniLayer::FlyingProp;

struct SNK_ChatData : match::ChatData {
  SNK_ChatData() : ChatData(shared::kSnookerGameId, false) {}
};

/// The selected tab takes no touches.
class SNK_ChatLayer : public match::ChatPanel {
 public:
  using SNK_ChatEmotion = EmoteButton;
  using SNK_ChatWord = PhraseButton;

  SNK_ChatLayer() : ChatPanel({.data = Service<SNK_ChatData>(), .phraseTab = "button_chat", .phraseSpacing = 54.4f}) {}

 private:
  void OnCreate() override;
  void Refresh(SceneObject& emoteTab, SceneObject& phraseTab, bool showEmoji) override;
};

/// A phrase's background is centred on its text, and is moved so that its right end stays in place.
class SNK_ChatAniLayer : public match::ChatBubbles {
 public:
  using SNK_ChatQuickWord = QuickWord;
  using SNK_ChatFaceAni = FaceAni;

  SNK_ChatAniLayer() : ChatBubbles(Service<SNK_ChatData>()) {}

 private:
  void FitPhrase(SceneObject& bubble, Vec2 textBox) override;
};

void RegisterChatTypes();

}  // namespace games::snooker
