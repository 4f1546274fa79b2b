#include "games/match/chat/chat_bubbles.h"

#include "engine/anim/figures.h"
#include "engine/canvas/text/text.h"

namespace games::match {
namespace {

constexpr float kPhraseSeconds = 2;
constexpr Vec2 kSmallestBox{160, 30};
constexpr Vec2 kTwoLineBox{500, 62};

bool IsSeat(int localSeat) { return localSeat == 0 || localSeat == 1; }

}  // namespace

void ChatBubbles::OnCreate() {
  m_phrases = {{{At("Other_QuickWord")}, {At("Self_QuickWord")}}};
  m_emotes = {{{At("Other_FaceAni")}, {At("Self_FaceAni")}}};
  ClearAllAni();
}

void ChatBubbles::ShowChatQuickWord(int localSeat, int phrase) {
  if (!IsSeat(localSeat)) return;
  Bubble& bubble = m_phrases[localSeat];
  ShowFor(bubble, kPhraseSeconds);
  const Ref<Text> text = bubble.object->At<Text>("Bg/Text");
  text->SetText(m_data.GetChatWord(phrase));
  FitPhrase(*bubble.object, TextBox(text->PreferredWidth()));
}

void ChatBubbles::FitPhrase(SceneObject& bubble, Vec2 textBox) {
  bubble.At<RectTransform>("Bg/Text")->SetSize(textBox);
}

void ChatBubbles::ShowChatFaceAni(int localSeat, int emote) {
  const auto skeleton = ChatData::FindEmote(emote);
  if (!IsSeat(localSeat) || !skeleton) return;
  Bubble& bubble = m_emotes[localSeat];
  const auto figure = bubble.object->At<SkeletonGraphic>("SpineAni");
  figure->SetSkeleton(skeleton);
  figure->Play(ChatData::kEmoteClip, true);
  ShowFor(bubble, EmoteSeconds(figure->Player().ClipLength(ChatData::kEmoteClip)));
}

void ChatBubbles::ShowFor(Bubble& bubble, float seconds) {
  bubble.hiding.Stop();
  bubble.object->SetActive(false);  // So that it pops up again.
  bubble.object->SetActive(true);
  bubble.hiding = CallAfter(seconds, [object = bubble.object] { object->SetActive(false); });
}

void ChatBubbles::ClearAllAni() {
  for (const int seat : {0, 1}) {
    m_phrases[seat].object->SetActive(false);
    m_emotes[seat].object->SetActive(false);
  }
}

Vec2 ChatBubbles::TextBox(float preferredWidth) {
  if (preferredWidth > kTwoLineBox.x) return kTwoLineBox;
  return {std::max(kSmallestBox.x, std::ceil(preferredWidth)), kSmallestBox.y};
}

float ChatBubbles::EmoteSeconds(float clipSeconds) {
  return clipSeconds * (clipSeconds <= 1 ? 3 : clipSeconds <= 2 ? 2 : 1);
}

void ChatBubbles::Describe(Type<ChatBubbles>& type) {
  type.Base<Component>()
      .Field("BaseOrder", &ChatBubbles::BaseOrder)
      .Method("ShowChatQuickWord", &ChatBubbles::ShowChatQuickWord)
      .Method("ShowChatFaceAni", &ChatBubbles::ShowChatFaceAni)
      .Method("ClearAllAni", &ChatBubbles::ClearAllAni);
}

}  // namespace games::match
