#include "engine/anim/figures.h"
#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "games/eightball/records.h"
#include "games/match/chat/chat_panel.h"
#include "games/match/flow/views.h"
#include "tests/games/eightball/pictured_match.h"

namespace games::match {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr int kChat = AG_FactoryMessage::GAME_FACE_CHAT_MSG;
constexpr int8_t kOwn = 0, kOther = 1;

class Chat : public PicturedMatch {
 protected:
  void Hear(int8_t sender, int8_t type, int8_t index) {
    Say(kChat,
        FaceChatMsgDef{.SenderPos = sender, .ChatType = type, .ChatIndex = index, .ReceiverPos = int8_t(1 - sender)});
  }
  void OpenPicker() {
    InsideMsgUtil::SendInsideMsg(GameDefine::CLICK_CHAT);
    RunFrames(2);
  }
  bool Shows(std::string_view bubble) const { return Flow().m_chatAniLayer->At(bubble)->IsActive(); }
  SceneObject& Picker() const { return Flow().m_chatLayer->GetObject(); }
  SceneObject& Props() const { return Flow().m_faceAniLayer->GetObject(); }
  bool ShowAPhraseAnEmoteAndAProp() {
    Hear(kOwn, GameChatType::Quick, 1);
    Hear(kOther, GameChatType::Emoji, 8);
    Hear(kOther, GameChatType::PlayerDetailEmoji, 3);
    return Shows("Self_QuickWord") && Shows("Other_FaceAni") && Props().Find("ani_face_3");
  }
};

struct Game {
  int id;
  const char *name, *phraseTab, *lastPhrase;
  float smallestBox;
  float phraseSpacing;

  friend void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }
};

class ChatInEachGame : public Chat, public testing::WithParamInterface<Game> {};

TEST_P(ChatInEachGame, APickIsSentAndShowsOnlyWhenItComesBack) {
  const Game& game = GetParam();
  StartGame(game.id);
  OpenPicker();
  const auto offset = [&](std::string_view from, std::string_view to) {
    return Vec2(Picker().At(to)->LocalPosition() - Picker().At(from)->LocalPosition());
  };
  EXPECT_EQ(offset("BQ_Layer/SpineAni", "BQ_Layer/SpineAni_8"), Vec2(260, -324));
  EXPECT_NEAR(offset("Chat_Layer/TextItem", "Chat_Layer/TextItem_8").y, -8 * game.phraseSpacing, 1e-3);
  // Every phrase lies inside its list.
  const float listHalf = Picker().At<RectTransform>("Chat_Layer")->Size().y / 2;
  for (const char* item : {"Chat_Layer/TextItem", "Chat_Layer/TextItem_8"}) {
    const float y = Picker().At(item)->LocalPosition().y, half = Picker().At<RectTransform>(item)->Size().y / 2;
    EXPECT_LE(std::abs(y) + half, listHalf) << item;
  }
  RunFor(0.6);
  Picture(fmt::format("chat_emotes_{}", game.name));
  Picker().At("BQ_Layer/SpineAni_5")->Get<ChatPanel::EmoteButton>()->SetEmotionID(9);  // No such emote.
  Click(Picker().At("BQ_Layer/SpineAni_5"));
  const auto emote = TakeSent<FaceChatMsgDef>(kChat);
  EXPECT_EQ(std::tuple(emote.ChatType, emote.ChatIndex), std::tuple(2, 5));
  EXPECT_FALSE(Picker().IsActive());

  OpenPicker();
  Click(Picker().At(game.phraseTab));
  Picture(fmt::format("chat_phrases_{}", game.name));
  Click(Vec2(200, 300));
  EXPECT_FALSE(Picker().IsActive());
  OpenPicker();  // On the tab that it had.
  Picker().At("Chat_Layer/TextItem_8")->Get<ChatPanel::PhraseButton>()->SetWordInfo(-1);
  Click(Picker().At("Chat_Layer/TextItem_8"));
  const auto phrase = TakeSent<FaceChatMsgDef>(kChat);
  EXPECT_EQ(std::tuple(phrase.ChatType, phrase.ChatIndex), std::tuple(1, 8));
  EXPECT_FALSE(Shows("Self_QuickWord"));

  Say(kChat, phrase);
  Hear(kOther, GameChatType::Quick, 4);
  EXPECT_EQ(TextAt(Flow().m_chatAniLayer, "Self_QuickWord/Bg/Text"), game.lastPhrase);
  EXPECT_EQ(Flow().m_chatAniLayer->At<RectTransform>("Other_QuickWord/Bg/Text")->Size(), Vec2(game.smallestBox, 30));
  RunFor(1.5);
  Picture(fmt::format("chat_bubbles_{}", game.name));
  Hear(kOther, GameChatType::Quick, 0);
  RunFor(0.6);
  EXPECT_FALSE(Shows("Self_QuickWord"));
  EXPECT_TRUE(Shows("Other_QuickWord"));
}

INSTANTIATE_TEST_SUITE_P(, ChatInEachGame,
                         testing::Values(Game{1009, "eightball", "button_lt", "Good game. One more?", 160, 50},
                                         Game{37, "snooker", "button_chat", "Good frame. One more?", 180, 54.4f}));

TEST_F(Chat, ShowsAtOnceWhileAShotHoldsOtherMessagesBack) {
  StartGame(kEightBall);
  Say(MatchMessage::kHitServer, eightball::EB_HitServerDef{{.cTableNumExtra = 1}});
  bool ended = false;
  Flow().ShotEnded.Add(&Flow(), [&] { ended = true; });
  ASSERT_TRUE(Flow().PlayerShoot(1, false));
  RunFor(0.8);
  EXPECT_TRUE(ShowAPhraseAnEmoteAndAProp());
  RunFor(1);
  EXPECT_FALSE(ended);
  Picture("chat_during_shot");
}

TEST_F(Chat, ShowsAtOnceWhileTheOtherPlayersShotIsReplayed) {
  StartGame(kEightBall);
  Say(MatchMessage::kHitServer, eightball::EB_HitServerDef{{.cTableNumExtra = 1}});
  Bytes shot = Shoot(Vec2(1, 0), 1);
  Say(MatchMessage::kHitServer, eightball::EB_HitServerDef{{.cTableNumExtra = 2}});
  shot[12] = 2;  // The shooter, just after the header: now the other player.
  bool ended = false;
  Flow().ShotEnded.Add(&Flow(), [&] { ended = true; });
  SayBytes(MatchMessage::kHitResult, shot);
  RunFor(0.8);
  ASSERT_FALSE(ended);
  EXPECT_TRUE(ShowAPhraseAnEmoteAndAProp());
  EXPECT_FALSE(ended);
  EXPECT_TRUE(RunUntil([&] { return ended; }));
}

TEST_F(Chat, UnknownEmotesAndPropsShowNothing) {
  StartGame(kEightBall);
  for (const int8_t id : {-1, 9, 127}) {
    Hear(kOther, GameChatType::Emoji, id);
    Hear(kOther, GameChatType::PlayerDetailEmoji, id);
  }
  EXPECT_FALSE(Shows("Other_FaceAni"));
  EXPECT_EQ(Props().ChildCount(), 0);
  EXPECT_TRUE(ReturnRecord().IsNil());
}

TEST(ChatBubbleRules, SizeAndTimeFollowTheContent) {
  for (const auto& [width, box] : {std::pair{100.f, Vec2(160, 30)}, {319.2f, {320, 30}}, {700.f, {500, 62}}}) {
    EXPECT_EQ(ChatBubbles::TextBox(width), box);
  }
  for (const auto& [clip, shown] : {std::pair{0.8f, 2.4f}, {1.5f, 3.f}, {2.5f, 2.5f}}) {
    EXPECT_FLOAT_EQ(ChatBubbles::EmoteSeconds(clip), shown);
  }
}

TEST_F(Chat, APropSoundsAtItsMomentHitsTheAvatarAndGoes) {
  StartGame(kEightBall);
  std::vector<std::string> heard;
  Audio::Started().Add(&Flow(), [&](SoundSource& source) { heard.push_back(source.GetSound()->Name()); });

  Hear(kOther, GameChatType::PlayerDetailEmoji, 0);
  const Ref<SceneObject> slipper = Props().At("ani_face_0");
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre(EndsWith("sound_ani_slipper")));
  EXPECT_EQ(slipper->At("ImgIcon")->LocalScale().x, -1);
  RunFor(0.85);
  EXPECT_FALSE(slipper->At("AniSpine")->IsActive());
  RunFor(0.1);
  EXPECT_TRUE(slipper->At("AniSpine")->IsActive());
  EXPECT_LT(glm::distance(slipper->Position(), Flow().m_gameMainUI->GetPlayerHeadPos(1)), 0.01f);

  Hear(kOwn, GameChatType::PlayerDetailEmoji, 5);
  RunFor(0.35);
  EXPECT_THAT(heard, IsEmpty());
  RunFor(0.1);
  EXPECT_THAT(heard, ElementsAre(EndsWith("sound_ani_money")));
  RunFor(2);
  EXPECT_EQ(Props().ChildCount(), 0);
}

TEST_F(Chat, EveryPropHasItsIconAndItsHit) {
  StartGame(kEightBall);
  TakeLogged(LogLevel::Error);
  for (int place = 0; const int id : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}) {
    const Vec3 target(-385 + place % 6 * 160, 50 - place / 6 * 190, 0);
    Flow().m_faceAniLayer->ShowFaceAni(id, target + Vec3(0, 1, 0), target);
    EXPECT_TRUE(Props().Child(place++)->At<Image>("ImgIcon")->GetSprite()) << id;
  }
  for (int moment = 0; moment < 4; ++moment) {
    Picture(fmt::format("chat_props_{}", moment));
    RunFor(moment == 0 ? 0.85 : 0.3);
  }
  EXPECT_THAT(TakeLogged(LogLevel::Error), IsEmpty());
  Flow().m_faceAniLayer->ClearAllAni();
  RunFrame();
  EXPECT_EQ(Props().ChildCount(), 0);
}

}  // namespace
}  // namespace games::match
