/*
 * Switches the look of the chat layer between its emoji tab and its phrase tab, and registers the
 * game's two chat classes on top of the shared match ones.
 */
#include "games/eightball/chat.h"

#include "engine/canvas/image.h"
#include "framework/resources/ui_sprite_atlas.h"

namespace games::eightball {
namespace {

constexpr const char* EB_CHAT_EMOJI_ACTIVE = "8ball_talk_btn_bq_2";
constexpr const char* EB_CHAT_EMOJI_UN_ACTIVE = "8ball_talk_btn_bq_1";
constexpr const char* EB_CHAT_WORD_ACTIVE = "8ball_talk_btn_dh_2";
constexpr const char* EB_CHAT_WORD_UN_ACTIVE = "8ball_talk_btn_dh_1";

}  // namespace

void EB_ChatLayer::Refresh(SceneObject& emoteTab, SceneObject& phraseTab, bool showEmoji) {
  // One flag drives both tabs, so exactly one of them gets its active sprite.
  emoteTab.Get<Image>()->SetSprite(
      UISpriteAtlas::GetSprite(showEmoji ? EB_CHAT_EMOJI_ACTIVE : EB_CHAT_EMOJI_UN_ACTIVE));
  phraseTab.Get<Image>()->SetSprite(UISpriteAtlas::GetSprite(showEmoji ? EB_CHAT_WORD_UN_ACTIVE : EB_CHAT_WORD_ACTIVE));
  for (const Ref<SceneObject>& child : GetObject().Children()) {
    // Children are picked by name, so renaming a "line" object in the layout would leave it
    // visible behind the emojis.
    if (child->Name() == "line") child->SetActive(!showEmoji);
  }
}

void RegisterChatTypes() {
  RegisterDerived<EB_ChatLayer, match::ChatPanel>("EB_ChatLayer");
  RegisterDerived<EB_ChatAniLayer, match::ChatBubbles>("EB_ChatAniLayer");
}

}  // namespace games::eightball
