/*
 * Adapts the common match chat to snooker: the two tabs are drawn in opposite states, and a
 * phrase's bubble gets a wider text box and a shifted background.
 */
#include "games/snooker/chat.h"

#include "engine/canvas/controls/control.h"
#include "engine/canvas/image.h"

namespace games::snooker {
namespace {

constexpr float fDeltaLength = 20;
constexpr float kBackgroundShift = 20;

void DrawTab(SceneObject& tab, bool selected) {
  tab.At<Button>(".")->SetInteractable(!selected);
  tab.At<Image>(".")->touchable = !selected;
  tab.At("NormalNode")->SetActive(!selected);
  tab.At("SelectedNode")->SetActive(selected);
}

}  // namespace

void SNK_ChatLayer::OnCreate() {
  CloseOnRelease(*At("Chat_Layer"));
  ChatPanel::OnCreate();
}

void SNK_ChatLayer::Refresh(SceneObject& emoteTab, SceneObject& phraseTab, bool showEmoji) {
  DrawTab(emoteTab, showEmoji);
  DrawTab(phraseTab, !showEmoji);
}

void SNK_ChatAniLayer::FitPhrase(SceneObject& bubble, Vec2 textBox) {
  textBox.x += fDeltaLength;
  ChatBubbles::FitPhrase(bubble, textBox);
  const float width = bubble.At<RectTransform>(".")->Size().x;
  // The width is read after the base has fitted the bubble, and textBox.x already includes the
  // extra 20. A text of 180 in a bubble 300 wide gives (300 - 200) / 2 + 20 = 70.
  bubble.At("Bg")->SetLocalPosition({(width - textBox.x) / 2 + kBackgroundShift, 0, 0});
}

void RegisterChatTypes() {
  RegisterDerived<SNK_ChatLayer, match::ChatPanel>("SNK_ChatLayer");
  RegisterDerived<SNK_ChatAniLayer, match::ChatBubbles>("SNK_ChatAniLayer");
}

}  // namespace games::snooker
