/*
 * Ties three chat component classes to the names they are registered under, each the same as its
 * class's.
 */
#include "games/match/chat/chat_types.h"

#include "games/match/chat/chat_bubbles.h"
#include "games/match/chat/chat_panel.h"
#include "games/match/chat/prop_layer.h"

namespace games::match {

void RegisterChatTypes() {
  Register<ChatPanel>("ChatPanel");
  Register<ChatBubbles>("ChatBubbles");
  Register<PropLayer>("PropLayer");
}

}  // namespace games::match
