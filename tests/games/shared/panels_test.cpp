/*
 * Opens the rule, message box, award and settings panels on the shared canvas and works them
 * through their calls, simulated clicks and passing time. Results are read back from texts,
 * positions, sprites, sounds and the handlers that were run. The last group draws the panels at
 * two screen sizes, saves the pictures and compares one pixel of a chosen part with the colour
 * expected there.
 */
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "games/shared/constants.h"
#include "games/shared/loading_layer.h"
#include "games/shared/panels/ani_get_award.h"
#include "games/shared/panels/msg_box.h"
#include "games/shared/panels/rule_layer.h"
#include "games/shared/panels/set_layer.h"
#include "games/shared/sound_manage.h"
#include "tests/drawing/drawing_test.h"
#include "tests/games/shared/shared_fixture.h"

namespace games::shared {
namespace {

using enum MsgBoxType;
using enum BLD_AniGetAward::AwardType;
using support::Shows;
using testing::ElementsAre;
using testing::IsEmpty;

using RulePanel = SharedTest;

TEST_F(RulePanel, ItsEntriesAreFilledAndStacked) {
  // The section for another rule stands first, so taking whichever comes first would give "Other".
  // There is a text_2 but no title_2, which leaves the second title without a value from the file.
  AssetUtil::SetAsset(
      "game_8ball_rule_conf",
      std::make_shared<TextAsset>("rules", "[rule_2]\ntitle_1=Other\n[rule_1]\ntitle_1=T\ntext_1=a!@b\ntext_2=c"));
  // Place gets its panel under the same key, so this text is already there when Show fills the
  // entries. It survives because the file has no title_2 to replace it.
  AssetsHelper::Get<SceneObject>("snk_Rule_Layer")
      ->At<Text>("content_node/8Ball_Content/Content/Freeball")
      ->SetText("Kept");
  const auto panel = Place<BLD_RuleLayer>("snk_Rule_Layer");
  panel->Show(0);
  RunFrame();

  const auto content = panel->At<RectTransform>("content_node/8Ball_Content/Content");
  EXPECT_TRUE(content->GetObject().IsActive());
  EXPECT_EQ(TextAt(content, "Memukul"), "T");
  // The pair "!@" in a configured text stands for a line break.
  EXPECT_EQ(TextAt(content, "Text_Memukul"), "a\nb");
  EXPECT_EQ(TextAt(content, "Freeball"), "Kept");
  // The first title is 55 high, and a title's line 35.
  const float paragraph = content->At<Text>("Text_Memukul")->PreferredHeight();
  EXPECT_NEAR(content->At("Text_Memukul")->LocalPosition().y, -65, 0.01);
  // The second text lies below the first by the paragraph and a gap of 20, then by a title line of
  // 35 and another 20. A paragraph 60 high would put it at -65 - 80 - 55 = -200.
  EXPECT_NEAR(content->At("Text_Freeball")->LocalPosition().y, -65 - (paragraph + 20) - (35 + 20), 0.01);
}

TEST_F(RulePanel, OneBarServesBothTabs) {
  const auto panel = Place<BLD_RuleLayer>("snk_Rule_Layer");
  panel->Show(kEightBallGameId);
  Click(panel->At("content_node/Items/Snooker"));
  const auto view = panel->At<ScrollView>("content_node/Snooker_Content");
  const auto bar = panel->At<ScrollBar>("content_node/Scrollbar");
  const auto scrolled = [&] { return view->At("Content")->LocalPosition().y; };
  ASSERT_TRUE(view->GetObject().IsActive());
  EXPECT_FALSE(panel->At("content_node/8Ball_Content")->IsActive());

  // The content is made 600 longer than the view, so 600 is the whole distance it can scroll. A
  // value of 1 is the top: the bar at 0.25 moves the content by (1 - 0.25) * 600 = 450.
  view->content->SetLength(1, view->Frame().Size().y + 600);
  bar->SetValue(0.25f);
  RunFrames(2);
  EXPECT_NEAR(scrolled(), 450, 0.01);
  // Now the other direction: the view is moved and the bar has to follow.
  view->SetPositionAlong(1, 0.6f);
  RunFrames(2);
  EXPECT_NEAR(bar->GetValue(), 0.6, 1e-4);

  // After this call the bar no longer drags the snooker view along. It stays where 0.6 had put it,
  // at (1 - 0.6) * 600 = 240.
  panel->ShowItem(75);
  bar->SetValue(0);
  EXPECT_NEAR(scrolled(), 240, 0.01);
  // Showing the tab again starts it from the top, with the bar at 1, whatever was left from
  // before.
  panel->ShowItem(kSnookerGameId);
  EXPECT_EQ(scrolled(), 0);
  EXPECT_EQ(bar->GetValue(), 1);
}

class BilliardsMsgBox : public SharedTest {
 protected:
  // Both handlers append to one string, so a single comparison shows which of them ran, how often
  // and in what order.
  void Show(const std::string& text, MsgBoxType type, bool withClose = false, int seconds = 0) {
    CMsgBox::ShareMsgBox().Show(
        text, type, [this] { m_answers += "yes "; }, [this] { m_answers += "no "; }, withClose, seconds);
  }

  // Members are initialised in the order of their declaration. The box must stay above the two
  // buttons, which are looked up through it.
  Ref<BLD_MsgBox> m_box = BLD_MsgBox::Install(m_canvas);
  Ref<SceneObject> m_confirm = m_box->At("Msg/Root/BtnConfirm"), m_cancel = m_box->At("Msg/Root/BtnCancel");
  std::string m_answers;
};

TEST_F(BilliardsMsgBox, EachTypeHasItsButtonsAndItsCountdown) {
  const struct {
    MsgBoxType type;
    bool withClose;
    int buttons;
    // Whether the end of the countdown runs the confirm handler and closes the box without a
    // click.
    bool confirmsItself;
  } cases[] = {{MESSAGE_ASK, false, 2, false},         {MESSAGE_ASK, true, 1, false},
               {MESSAGE_ASK_TIMER, false, 2, true},    {MESSAGE_WORNING, false, 1, false},
               {MESSAGE_WORING_TIMER, false, 1, true}, {MESSAGE_TIP, false, 0, false},
               {MESSAGE_TIP_TIMER, false, 0, true},    {MESSAGE_TIP_ANI, false, 0, false}};
  for (const auto& [type, withClose, buttons, confirmsItself] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    Show("Text", type, withClose, 2);
    // The two flags add up to the number of visible buttons. A single button sits in the middle at
    // x = 0, while with a pair the confirm button stands off the middle.
    EXPECT_EQ(m_confirm->IsActive() + m_cancel->IsActive(), buttons);
    if (buttons) EXPECT_EQ(m_confirm->LocalPosition().x == 0, buttons == 1);
    // The countdown is 2 seconds: at 1.9 the box is still open for any type, and at 4.9 those with
    // a timer have closed.
    RunFor(1.9);
    EXPECT_TRUE(m_box->IsVisible());
    RunFor(3);
    EXPECT_EQ(m_box->IsVisible(), !confirmsItself);
    // The exchange empties the string for the next case. A lone "yes " also shows that the handler
    // ran once, though the box had 3 more seconds to repeat it.
    EXPECT_EQ(std::exchange(m_answers, ""), confirmsItself ? "yes " : "");
  }
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(BilliardsMsgBox, TipsShowTheirCount) {
  // Show passes 0 seconds here, and the timed tip then counts down from 10. The animated tip goes
  // round through none to three dots, one step a second.
  const std::pair<MsgBoxType, std::vector<std::string>> cases[] = {
      {MESSAGE_TIP_TIMER, {"a\nb(10)", "a\nb(9)", "a\nb(8)"}},
      {MESSAGE_TIP_ANI, {"a\nb..", "a\nb...", "a\nb", "a\nb."}}};
  for (const auto& [type, texts] : cases) {
    Show("a!@b", type);
    // Reading at 0.5, 1.5 and 2.5 seconds keeps clear of the moments at which the text changes.
    RunFor(0.5);
    for (const std::string& text : texts) {
      EXPECT_EQ(TextAt(m_box, "Tips/Bg/Text"), text);
      RunFor(1);
    }
  }
}

TEST_F(BilliardsMsgBox, AHandlerMayShowTheNextBox) {
  // The second box is opened from the handler of the first, while that one is finishing. Its text
  // and its own countdown of 5 seconds must outlive the closing of the first.
  CMsgBox::ShareMsgBox().Show(
      "First", MESSAGE_WORING_TIMER, [this] { Show("Second", MESSAGE_ASK_TIMER, false, 5); }, nullptr, false, 1);
  RunFor(3);
  EXPECT_EQ(TextAt(m_box, "Msg/Root/Text"), "Second");
  Click(m_cancel);
  // Six seconds exceed the second countdown. A "yes " after the "no " would mean that cancelling
  // had left the timer running.
  RunFor(6);
  EXPECT_EQ(m_answers, "no ");
  EXPECT_THAT(TakeHeard(), ElementsAre("sound_8ball_button"));
}

TEST_F(BilliardsMsgBox, ACaptionLastsForOneBox) {
  const Ref<Image> caption = m_confirm->At<Image>("ImgConfirm");
  for (const char* name : {"EN_8ball_btn_yellow_yes_dialog", "8ball_btn_yellow_out", "8ball_btn_yellow_recharge"}) {
    // Show puts the standard caption back, so a special one has to be set after it. From the
    // second round on, this also proves that the previous caption is gone.
    Show("Text", MESSAGE_ASK);
    EXPECT_EQ(caption->GetSprite()->name, "8ball_btn_ok");
    CMsgBox::ShareMsgBox().SetMsgBoxBtnName(name);
    EXPECT_EQ(caption->GetSprite()->name, name);
  }
}

using AwardPopUp = SharedTest;

TEST_F(AwardPopUp, ASecondAwardTakesTheFirstOnesPlace) {
  const auto popUp = Place<BLD_AniGetAward>("bld_prfb_reward");
  std::string calls;
  popUp->ShowAni(GET_RELIEF, 20, [&] { calls += "first "; });
  EXPECT_EQ(popUp->At<Image>("reward_bg/reward_title")->GetSprite()->name, "bld_reward_title_jjj");
  // The second award starts 2 seconds into the first. At 2.9 seconds of its own, 4.9 after the
  // first began, no handler has run yet, and in the end the second is the one that does: the
  // replaced award loses its callback.
  RunFor(2);
  popUp->ShowAni(DEFAULT, 2'500'000, [&] { calls += "second "; });
  EXPECT_FALSE(popUp->At("reward_bg")->IsActive());
  // The amount is cut down to whole millions, so 2,500,000 reads 2M and not 3M.
  EXPECT_EQ(TextAt(popUp, "reward_num"), "2M");
  RunFor(2.9);
  EXPECT_EQ(calls, "");
  RunFor(5);
  EXPECT_EQ(calls, "second ");
  EXPECT_FALSE(popUp->GetObject().IsActive());
}

/// Leaves its pictures in the folder "screenshots", for a person to look at.
class SharedScreens : public SharedTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  SharedScreens() {
    Graphics::Open();
    Screen::SetSize(GetParam().x, GetParam().y);
    Build(R"({"Image": {"color": "#11795a"}})")->SetParent(m_canvas);
  }

  /// The pixel at that fraction of the part.
  Pixel Shoot(std::string_view name, Ref<SceneObject> part, Vec2 fraction) {
    RunFor(0.8);
    const Bitmap picture = Graphics::Capture();
    // The size is part of the file name, so the runs for the two sizes do not overwrite each
    // other's pictures.
    support::SaveScreenshot(picture, fmt::format("{}_{}x{}", name, GetParam().x, GetParam().y));
    // The point is given as a fraction of the part and turned into screen coordinates, so the same
    // numbers hold at both sizes.
    const Vec2 point = ScreenPoint(part, fraction);
    return picture.At(ToInt(point.x), ToInt(point.y));
  }
};

// Each panel is closed or hidden before the next one opens, so that it cannot cover the part whose
// pixel is read.
TEST_P(SharedScreens, AreDrawn) {
  const auto green = Shows("#35b53c", 40), gold = Shows("#f7a823", 40);

  const auto loading = BLD_LoadingLayer::Create(m_canvas);
  loading->Show(BLD_LoadingLayer::ShowType::ST_8BALL);
  loading->SetTargetProcess(1);
  EXPECT_THAT(Shoot("loading", loading->At("ProgressBar/ImgBar"), {0.2f, 0.4f}), gold);
  loading->Close();

  const auto settings = Place<BLD_SetLayer>("8ball_set_Layer");
  BLD_SoundManage::SetShakeOn(false, false);
  settings->Show();
  EXPECT_THAT(Shoot("settings", settings->At("content_node/ToggleMusic/Btn_Music_bg"), {0.1f, 0.45f}), green);
  settings->Hide();

  const auto rules = Place<BLD_RuleLayer>("snk_Rule_Layer");
  for (const auto& [gameId, tab] : {std::pair{kEightBallGameId, "8Ball"}, {kSnookerGameId, "Snooker"}}) {
    rules->Show(gameId);
    EXPECT_THAT(Shoot(fmt::format("rules_{}", tab), rules->At("content_node/Items")->At(tab), {0.1f, 0.4f}),
                Shows("#126277", 30));
  }
  rules->Hide();

  const auto box = BLD_MsgBox::Install(m_canvas);
  box->Show("Leaving now loses the game.!@Do you want to leave?");
  // This has to follow Show, which resets the caption of the button.
  box->SetMsgBoxBtnName("8ball_btn_yellow_out", "", "");
  EXPECT_THAT(Shoot("message_box", box->At("Msg/Root/BtnConfirm"), {0.1f, 0.5f}), gold);
  box->Show("Loading", MESSAGE_TIP_ANI);
  EXPECT_THAT(Shoot("tip_box", box->At("Tips/Bg"), {0.1f, 0.2f}), Shows("#0b2136", 30));
  box->CloseDialog();

  const auto award = Place<BLD_AniGetAward>("bld_prfb_reward");
  award->ShowAni(LEVEL_UP, 5000);
  EXPECT_THAT(Shoot("award", award->At("reward_bg"), {0.17f, 0.55f}), Shows("#d42f33", 40));
}

// The sizes differ in shape as well as in pixels: 16:9 and the wider 20:9.
INSTANTIATE_TEST_SUITE_P(Sizes, SharedScreens, testing::Values(glm::ivec2(1280, 720), glm::ivec2(2400, 1080)));

}  // namespace
}  // namespace games::shared
