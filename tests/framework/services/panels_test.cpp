/*
 * Plays through message boxes, loading and splash panels, button registration and screen-edge
 * adjustment by clicking objects and advancing engine time. The panels come from built-in prefabs
 * under one canvas; MessageBox hands its panel to the shared CMsgBox and records the answers as
 * letters. Y marks the confirming handler and N the refusing one, so a string such as YNN gives
 * both the order and the number of calls.
 */
#include "engine/render/screen.h"
#include "framework/panels/base_panel.h"
#include "framework/panels/loading_panel.h"
#include "framework/panels/msg_box_panel.h"
#include "framework/panels/node_screen_adapter.h"
#include "framework/panels/splash_panel.h"
#include "tests/drawing/drawing_test.h"
#include "tests/packing/content_test.h"

namespace framework {
namespace {

using enum MsgBoxType;
using enum NodeScreenAdapter::DIR;

class Panels : public support::ContentTest {
 protected:
  Ref<SceneObject> Add(const std::string& name) {
    return Assets::BuiltIn<Template>("Prefabs/" + name)->Instantiate(m_canvas);
  }

  Ref<SceneObject> m_canvas = Build(R"({"Canvas": {}})");
};

class MessageBox : public Panels {
 protected:
  MessageBox() {
    m_panel->SetActive(false);
    m_box.ImpMsgBox(m_panel->Get<MsgBoxPanel>());
  }
  void Show(MsgBoxType type, bool withClose = false, int seconds = 10) {
    m_box.Show("Wait", type, [this] { m_answers += "Y"; }, [this] { m_answers += "N"; }, withClose, seconds);
  }
  std::string Tip() const { return m_panel->At<Text>("Tips/Text")->GetText(); }

  Ref<SceneObject> m_panel = Add("MsgBoxPanel");
  CMsgBox& m_box = CMsgBox::ShareMsgBox();
  std::string m_answers;
};

TEST_F(MessageBox, EachKindHasItsButtons) {
  // Each row gives the kind, the close flag, the button to click and Confirm's x offset. The
  // warning shows no Close even when asked for one, and Confirm moves to 120 only beside Cancel.
  const std::tuple<MsgBoxType, bool, std::string, float> cases[] = {{MESSAGE_WORNING, true, "Confirm", 0},
                                                                    {MESSAGE_ASK, false, "Cancel", 120},
                                                                    {MESSAGE_ASK_TIMER, true, "Close", 0}};
  for (const auto& [type, withClose, last, confirmX] : cases) {
    Show(type, withClose);
    for (const std::string other : {"Cancel", "Close"})
      EXPECT_EQ(m_panel->At("Msg/" + other)->IsActive(), other == last);
    EXPECT_EQ(m_panel->At<RectTransform>("Msg/Confirm")->Offset(), Vec2(confirmX, -100));
    Click(m_panel->At("Msg/" + last));
    EXPECT_FALSE(m_box.IsVisible());
  }
  // Longer than the default ten seconds, so a timer left running after its box was closed would
  // add another letter.
  RunFor(11);
  EXPECT_EQ(m_answers, "YNN");
}

TEST_F(MessageBox, AWarningConfirmsItselfAfterNineSecondsUnlessReplaced) {
  Show(MESSAGE_WORING_TIMER);
  RunFor(5);
  Show(MESSAGE_WORING_TIMER, false, 0);
  // 13.9 seconds after the first box even its ten-second count would be over, so the replaced box
  // no longer answers. A length of 0 still gives the second one nine seconds.
  RunFor(8.9);
  EXPECT_EQ(m_answers, "");
  RunFor(0.2);
  EXPECT_EQ(m_answers, "Y");
  EXPECT_FALSE(m_box.IsVisible());
}

TEST_F(MessageBox, TipsCountDownOrAnimate) {
  const auto watch = [this](MsgBoxType type) {
    Show(type, false, 4);
    std::string seen;
    for (int second = 0; second < 4; ++second, seen += Tip() + " ") RunFor(second == 0 ? 0.5 : 1);
    return seen;
  };
  // The samples fall at 0.5, 1.5, 2.5 and 3.5 seconds. The count of 4 ends after 3, so the last
  // tip is empty and only the added space remains.
  EXPECT_EQ(watch(MESSAGE_TIP_TIMER), "Wait(4) Wait(3) Wait(2)  ");
  EXPECT_EQ(watch(MESSAGE_TIP_ANI), "Wait.. Wait... Wait. Wait.. ");
  RunFor(30);
  EXPECT_TRUE(m_box.IsVisible());
  EXPECT_EQ(m_answers, "N");
}

TEST_F(MessageBox, AButtonsHandlerMayShowTheNextBox) {
  // Show replaces the handler that is running, yet its captured text is still read afterwards.
  // Forty characters are too many for the usual in-place string storage, so destroying the handler
  // early would matter.
  m_box.Show("First", MESSAGE_WORNING, [this, next = std::string(40, 'x')] {
    m_box.Show(next);
    m_answers = next;
  });
  Click(m_panel->At("Msg/Confirm"));
  EXPECT_TRUE(m_box.IsVisible());
  EXPECT_EQ(m_panel->At<Text>("Msg/Text")->GetText(), m_answers);
  m_panel->DestroyNow();
  EXPECT_FALSE(m_box.IsVisible());
  EXPECT_THROW(CMsgBox(), Error);
}

TEST_F(MessageBox, ItIsDrawnOverTheLoadingBar) {
  Graphics::Open();
  const auto bar = Add("LoadingPanel")->At<RectTransform>("Track/Bar");
  LoadingPanel::GetInstance()->SetProcess(0);
  EXPECT_EQ(bar->Size(), Vec2(8, 20));
  LoadingPanel::GetInstance()->SetProcess(0.75f);
  // Later siblings are drawn on top, and the loading panel was added after the message box.
  m_panel->MoveToLast();
  RunFrame();
  const Bitmap loading = Graphics::Capture();
  EXPECT_THAT(loading.At(820, 149), support::Shows("#f7a823", 30));
  EXPECT_THAT(loading.At(860, 149), support::Shows("#071827", 20));

  m_box.Show("The match has not ended. Do you really want to leave the table?");
  RunFrame();
  const Bitmap asking = Graphics::Capture();
  support::SaveScreenshot(asking, "message_box");
  EXPECT_THAT(asking.At(830, 256), support::Shows("#35b53c", 30)) << "Confirm, right of Cancel";
}

TEST_F(Panels, ASplashStaysForItsLeastTime) {
  const auto splash = Add("SplashPanel");
  SplashPanel::GetInstance()->ShowSplash(0, 1600, 720);
  EXPECT_EQ(splash->Get<RectTransform>()->Size(), Vec2(1600, 720));
  RunFor(0.5);
  // Asked for at 0.5 seconds but carried out only after about one second in all: the splash is
  // there at 0.95 and gone by 1.15.
  SplashPanel::GetInstance()->RemoveSplash();
  RunFor(0.45);
  EXPECT_TRUE(splash);
  RunFor(0.2);
  EXPECT_FALSE(splash);
}

TEST_F(Panels, APanelHearsAllItsButtons) {
  struct Menu : BasePanel {
    void OnClick(Ref<SceneObject> button) override { clicked.push_back(button); }
    Ref<Button> play, spare;
    Ref<Control> other;
    std::vector<Ref<SceneObject>> clicked;
  };
  Register<Menu>("TestMenu", [](Type<Menu>& type) {
    type.Base<BasePanel>().Field("play", &Menu::play).Field("spare", &Menu::spare).Field("other", &Menu::other);
  });
  const auto menu = m_canvas->Add<Menu>();
  const auto button = Instantiate("kit/button", m_canvas);
  // The same button sits in two fields and spare stays null; one click must still give one
  // OnClick.
  menu->other = menu->play = button->Get<Button>();
  menu->RegisterButtonClick();
  Click(button);
  EXPECT_THAT(menu->clicked, testing::ElementsAre(button));
}

TEST_F(Panels, EdgeElementsMoveOutOnWideScreens) {
  const auto button = Instantiate("kit/button", m_canvas);
  button->SetLocalPosition({-500, 0, 0});
  NodeScreenAdapter::SetAdapterInfo(button, RIGHT, 1);
  // The second call replaces the first: only LEFT at 0.6 counts, so at 2400 by 1080 the button
  // lands at -500 - 84 = -584.
  NodeScreenAdapter::SetAdapterInfo(button, LEFT, 0.6f);
  const std::tuple<int, int, float> screens[] = {
      {2400, 1080, 140}, {2160, 1080, 80}, {1920, 1080, 0}, {1024, 768, 0}, {1080, 2400, 0}};
  for (const auto& [width, height, room] : screens) {
    Screen::SetSize(width, height);
    EXPECT_NEAR(NodeScreenAdapter::GetOffset(RIGHT, 0.33f).x, room * 0.33f, 0.01) << width;
    EXPECT_NEAR(button->LocalPosition().x, -500 - room * 0.6f, 0.01) << width;
  }
  EXPECT_EQ(NodeScreenAdapter::GetOffset(TOP, 1), Vec3(0, 140, 0));
}

}  // namespace
}  // namespace framework
