/*
 * Shows a phrase or an emote at one of two seats and takes it down after a while. Each seat has
 * one bubble of either kind, looked up on creation and reused; the text comes from ChatData, and
 * Bubble::ShowFor does the timing for both kinds.
 */
#include "games/match/chat/chat_bubbles.h"

#include "engine/anim/figures.h"
#include "engine/canvas/text/text.h"

namespace games::match {
namespace {

constexpr float kPhraseSeconds = 2;
constexpr Vec2 kSmallestBox{160, 30};
constexpr Vec2 kTwoLineBox{500, 62};

// Guards the two-element arrays, which are indexed by seat.
bool IsSeat(int localSeat) { return localSeat == 0 || localSeat == 1; }

}  // namespace

void ChatBubbles::OnCreate() {
  m_phrases = {At("Other_QuickWord")->GetOrAdd<QuickWord>(), At("Self_QuickWord")->GetOrAdd<QuickWord>()};
  m_emotes = {At("Other_FaceAni")->GetOrAdd<FaceAni>(), At("Self_FaceAni")->GetOrAdd<FaceAni>()};
  ClearAllAni();
}

void ChatBubbles::ShowChatQuickWord(int localSeat, int phrase) {
  if (!IsSeat(localSeat)) return;
  QuickWord& bubble = *m_phrases[localSeat];
  bubble.Show(m_data.GetChatWord(phrase));
  // Comes after Show because the width is measured from the text just set.
  FitPhrase(bubble.GetObject(), TextBox(bubble.TextWidth()));
}

void ChatBubbles::FitPhrase(SceneObject& bubble, Vec2 textBox) {
  bubble.At<RectTransform>("Bg/Text")->SetSize(textBox);
}

void ChatBubbles::ShowChatFaceAni(int localSeat, int emote) {
  if (IsSeat(localSeat)) m_emotes[localSeat]->Show(emote);
}

void ChatBubbles::ClearAllAni() {
  for (const int seat : {0, 1}) {
    m_phrases[seat]->Hide();
    m_emotes[seat]->Hide();
  }
}

void ChatBubbles::Bubble::ShowFor(float seconds) {
  // Without this the earlier timer would close the new bubble: a phrase repeated after 1.5 s would
  // vanish at 2 s, not at 3.5 s.
  m_hiding.Stop();
  Hide();  // So that it pops up again.
  GetObject().SetActive(true);
  m_hiding = CallAfter(seconds, [this] { Hide(); });
}

void ChatBubbles::QuickWord::Show(const std::string& phrase) {
  ShowFor(kPhraseSeconds);
  At<Text>("Bg/Text")->SetText(phrase);
}

float ChatBubbles::QuickWord::TextWidth() const { return At<Text>("Bg/Text")->PreferredWidth(); }

void ChatBubbles::FaceAni::Show(int emote) {
  const auto skeleton = ChatData::FindEmote(emote);
  // Returns before anything is touched, so an emote already up stays for its own time.
  if (!skeleton) return;
  const auto figure = At<SkeletonGraphic>("SpineAni");
  figure->SetSkeleton(skeleton);
  figure->Play(ChatData::kEmoteClip, true);
  ShowFor(EmoteSeconds(figure->Player().ClipLength(ChatData::kEmoteClip)));
}

Vec2 ChatBubbles::TextBox(float preferredWidth) {
  // A width of 120 gives 160 by 30, 203.2 gives 204 by 30, and 501 gives the two-line box of 500
  // by 62.
  if (preferredWidth > kTwoLineBox.x) return kTwoLineBox;
  return {std::max(kSmallestBox.x, std::ceil(preferredWidth)), kSmallestBox.y};
}

float ChatBubbles::EmoteSeconds(float clipSeconds) {
  // A clip of 0.8 s stays 2.4 s, one of 1.5 s stays 3 s, and one of 2.5 s plays once.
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
