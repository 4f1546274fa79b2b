/*
 * Drives real gallery windows and message boxes through C++ and Lua calls, then checks what they
 * did. The window tests attach a Lua class that writes its steps into a global table, and the
 * message box tests read the text on show and a list of noted answers. Time moves when a test runs
 * frames or seconds, so the order of calls, runs and checks is part of what is tested. Errors are
 * followed along two paths, thrown to the caller or written to the log, and taking from the log or
 * the step table empties it for the next check.
 */
#include "engine/core/text/strings.h"
#include "tests/ui/gallery_test.h"
#include "ui/windows/messages/message_windows.h"
#include "ui/windows/messages/ui_mgr.h"
#include "ui/windows/ui_mono_extension.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WindowSystem : public GalleryTest {
 protected:
  /// A window of the gallery, whose class writes down its steps and then calls the global `On<step>`, if that is set.
  static Ref<BaseWindow> Probe(const std::string& name) {
    // Loading the class again replaces both global tables, so a new probe starts with no steps. A
    // step is written down before its global handler runs, which keeps it in the list even when
    // the handler throws. The handler is looked up in _G at call time, so a test can set or clear
    // it after the class is attached.
    lua::ClassLuaGlobal::Get()->LoadClass(R"(---@class Probe
      Probe, steps = {}, {}
      for step in ("BeforeShow OnEnable OnAfterPushWindow OnShow BeforeHide OnDisable OnHide"):gmatch("%a+") do
        Probe[step] = function(self) steps[#steps + 1] = step; if _G["On" .. step] then _G["On" .. step](self) end end
      end)");
    const Ref<BaseWindow> window = Windows().GetWindowSync("UIWindow/" + name);
    window->AttachLuaClass("Probe");
    return window;
  }
  // Joins the steps with spaces and swaps in an empty table, so the next call returns just what
  // happened in between.
  static std::string TakeSteps() {
    return FromValue<std::string>(Lua("local all = table.concat(steps, ' '); steps = {}; return all"));
  }
};

TEST_F(WindowSystem, LuaSeesTheLifeCycleInOrder) {
  const auto plain = Probe("NormalWindow");
  plain->Show();
  plain->Hide();
  EXPECT_EQ(TakeSteps(), "BeforeShow OnEnable OnAfterPushWindow OnShow BeforeHide OnDisable OnHide");
  // A refused show still runs BeforeShow, but goes no further.
  plain->ShowPrecondition = false;
  plain->Show();
  EXPECT_EQ(TakeSteps(), "BeforeShow");

  // This window is pushed a frame after Show returns, so OnAfterPushWindow comes after OnShow
  // here, not before it as with the plain window.
  Probe("BlurWindow")->Show();
  EXPECT_EQ(TakeSteps(), "BeforeShow OnEnable OnShow");
  RunFrame();
  EXPECT_EQ(TakeSteps(), "OnAfterPushWindow");
}

TEST_F(WindowSystem, AShowDuringAnExitCompletesThatHideFirst) {
  for (const char* name : {"BlurWindow", "SlidingWindow"}) {
    const auto window = Probe(name);
    window->Show();
    RunFor(0.5);
    window->Hide();
    // A repeated Hide during the exit must not finish it or start a second one. The steps so far
    // are thrown away below, so the hide steps expected after the next Show can't be left over
    // from these calls.
    window->Hide();
    RunFrames(3);
    TakeSteps();
    window->Show();
    EXPECT_THAT(TakeSteps(), testing::StartsWith("BeforeHide OnDisable OnHide BeforeShow"));
    // Long enough for the interrupted exit to have run out, which must not hide the window that
    // has been shown again.
    RunFor(1);
    EXPECT_TRUE(window->IsActive() && window->IsShowing());
    window->Hide();
    RunFor(1);
    EXPECT_FALSE(window->IsActive());
  }
}

TEST_F(WindowSystem, AWindowHiddenBeforeItsDeferredPushIsNotPushed) {
  const auto window = Probe("BlurWindow");
  // Without the exit animation Hide completes at once, before the frame in which the push is due.
  window->needHideAnim = false;
  window->Show();
  window->Hide();
  RunFrames(2);
  EXPECT_EQ(Windows().GetActiveWindows().size(), 1u);
  EXPECT_FALSE(Windows().isBlur);
}

TEST_F(WindowSystem, ErrorsLeaveNothingBlockedOrWaiting) {
  // Three of these four requests carry the failing callback, hence the three logged exceptions
  // below. The request for NoWindow has none and checks that the block is lifted there too.
  Lua(R"(local function fail() error("broken") end
    WindowManager.Instance:ShowWindowBlock("LowWindow", fail)
    WindowManager.Instance:ShowWindowBlock("NoWindow")
    shown = WindowManager.Instance:LuaShowWindowAsync("UIWindow/HighWindow", fail)
    got = WindowManager.Instance:LuaGetWindowAsync("UIWindow/NormalWindow", fail))");
  ASSERT_TRUE(AwaitOutside([] {
    // The Lua "or" gives false only when both requests have stopped waiting.
    return !Windows().IsBlockWindowOpen() && Lua("return shown.keepWaiting or got.keepWaiting") == Value(false);
  }));
  EXPECT_THAT(TakeLogged(LogLevel::Exception), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("broken"))));
  EXPECT_FALSE(Windows().IsActiveWindow("LowWindow") || Windows().IsActiveWindow("HighWindow"));

  // Each error reaches the caller, and the window has still done its own part of the step.
  const auto window = Probe("NormalWindow");
  // Show throws at these steps, yet the window ends up active and last in the list. The handler is
  // cleared before Hide, so the next round fails at its own step alone.
  for (const char* step : {"OnAfterPushWindow", "OnShow"}) {
    Lua(fmt::format("function On{}() error('broken') end", step));
    EXPECT_THROW(window->Show(), lua::LuaError) << step;
    EXPECT_TRUE(window->IsActive() && window->IsShowing()) << step;
    EXPECT_EQ(Windows().GetActiveWindows().back(), window) << step;
    Lua(fmt::format("On{} = nil", step));
    window->Hide();
  }
  // The handler is set after Show, so just Hide meets it. The window must still become inactive
  // and leave the list.
  for (const char* step : {"BeforeHide", "OnHide"}) {
    window->Show();
    Lua(fmt::format("function On{}() error('broken') end", step));
    EXPECT_THROW(window->Hide(), lua::LuaError) << step;
    EXPECT_FALSE(window->IsActive()) << step;
    EXPECT_FALSE(std::ranges::count(Windows().GetActiveWindows(), window)) << step;
    Lua(fmt::format("On{} = nil", step));
  }
  window->Show();
  EXPECT_TRUE(window->IsActive()) << "a failed hide left it unable to show";
  // The errors thrown to the caller above must not be logged as well.
  EXPECT_THAT(TakeLogged(LogLevel::Exception), testing::IsEmpty());

  lua::ClassLuaGlobal::Get()->LoadClass(
      "---@class Faulty\nFaulty = {} function Faulty:OnDestroy() error('broken') end");
  window->AttachLuaClass("Faulty");
  // Replacing the instance runs the OnDestroy of the old one, and its error comes out of this
  // call.
  EXPECT_THROW(window->AttachLuaClass("Probe"), lua::LuaError);
  window->AttachLuaClass("Probe");
  window->Hide();
  EXPECT_THAT(TakeSteps(), HasSubstr("BeforeHide")) << "the failing instance was not replaced";

  Lua("function OnBeforeShow() error('broken') end");
  // The loader hands over a window that is already active, so a show that fails in BeforeShow has
  // to switch it off.
  const auto fresh = Windows().GetLoader()->LoadWindowSync("Default", "UIWindow/BlockingWindow");
  fresh->AttachLuaClass("Probe");
  ASSERT_TRUE(fresh->IsActive());
  EXPECT_THROW(Windows().ShowWindowSync("BlockingWindow"), lua::LuaError);
  EXPECT_FALSE(fresh->IsActive());
}

TEST_F(WindowSystem, RequestsShareOneLoadAndASecondNameLosesTheKey) {
  const auto first = Windows().GetWindowAsync("UIWindow/LowWindow"),
             same = Windows().GetWindowAsync("UIWindow/LowWindow");
  // The path differs but leads to the same window name, so just one of the two loads may yield a
  // window. The check below leaves open which one.
  const auto other = Windows().GetWindowAsync("UIWindow/LowWindow.prefab");
  ASSERT_TRUE(AwaitOutside([&] { return first.IsDone() && other.IsDone(); }));
  EXPECT_EQ(first.Get(), same.Get());
  EXPECT_NE(!first.Get(), !other.Get());
  EXPECT_EQ(Windows().FindWindow("LowWindow")->GetObject().Parent()->Name(), "Low");
  EXPECT_FALSE(Windows().GetLoader()->LoadWindowSync("Nowhere", "Shop"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("加载window时Dlc不存在dlc:Nowhere win:Shop"));
}

// Offsets add up along the nesting, while a canvas adds its own order for itself alone. Part lands
// on 19600 + 5 = 19605, B on 19605 + 10 + 20 + 1 = 19636, and C on 19605 + 60 + 2 = 19667, without
// the 1 of B. Mask lies outside Part and gets 19600 + 7.
TEST_F(WindowSystem, NestedSortersEachPlaceTheirOwnCanvases) {
  const Target root =
      Build(R"({"Canvas": {}, "BaseWindow": {}, "children": [{"name": "Part", "Canvas": {"order": 5}, "children": [
    {"name": "A", "ChildIncrementSorter": {"orderOffset": 10}, "children": [
      {"name": "B", "Canvas": {"order": 1}, "ChildIncrementSorter": {"orderOffset": 20}, "children": [
        {"name": "C", "Canvas": {"order": 2}, "ChildIncrementSorter": {"orderOffset": 30}}]}]}]},
    {"name": "Mask", "WorldMask": {"backOrder": 2, "frontOrder": 7}}]})");
  const auto sorter = root->Get<BaseWindow>()->GetWindowRootSorter();
  sorter->SetDepth(19600);
  EXPECT_EQ(root->At<Canvas>("Part/A/B")->order, 19605 + 10 + 20 + 1);
  EXPECT_EQ(root->At<Canvas>("Part/A/B/C")->order, 19605 + 10 + 20 + 30 + 2);
  EXPECT_EQ(root->At<WorldMask>("Mask")->frontOrder, 19607);

  // A canvas added after the depth was set is placed by the next frame, at 19600 + 3.
  const auto late = SceneObject::Create("Late", root)->Add<Canvas>();
  late->order = 3;
  late->GetObject().Add<ChildAutoSorter>();
  RunFrame();
  EXPECT_EQ(late->order, 19603);
  late->Get<WindowChildSorter>()->LoadChildSorter(sorter);  // A ring, which is refused.
  sorter->Cull(true);
  EXPECT_FALSE(late->IsEnabled());
}

TEST_F(WindowSystem, ClicksAndCompletionsHaveTheirOwnListeners) {
  const Target object = Build(R"({"name": "Both", "Button": {}, "SkeletonGraphic": {}})");
  // Listener a is added twice but heard once, so the first click gives "ab". The completion adds
  // "-wave-" and removes a, which leaves "b" for the second click. The call with nil logs an error
  // and leaves the click of a in place.
  Lua(R"(heard = ""
    local object, a, b = Scenes.Find("Both"), {name = "a"}, {name = "b"}
    local function click(self) heard = heard .. self.name end
    button = object:Get(Button)
    for _, listener in ipairs {a, a, b} do button:OnClick(click, listener) end
    object:Get(SkeletonGraphic):AddComplete(a, function(self, entry) heard = heard .. entry.clip; button:RemoveClick(click, a) end)
    button:OnClick(nil, a))");
  object->Get<Button>()->Clicked.Raise();
  object->Get<SkeletonGraphic>()->Player().Completed.Raise(0, "-wave-");
  object->Get<Button>()->Clicked.Raise();
  EXPECT_EQ(Lua("return heard"), Value("ab-wave-b"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre("OnClick参数不能为空"));
}

TEST_F(WindowSystem, ScriptsChangeTweensAndClipStates) {
  const Target object = Build(R"({"name": "Mover", "TweenPlayer": {"property": "position", "ease": "Linear"}})");
  Lua("tween = Scenes.Find('Mover'):Get(TweenPlayer); tween:ChangeValues(Vec3(0, 0, 0), Vec3(100, 0, 0), 1); "
      "tween:Restart()");
  RunFor(0.5);
  // Halfway the object is at 50. The tween now runs from there to 250 over a full second, so half
  // a second later it is at 50 + 200 / 2 = 150.
  Lua("tween:ChangeEndValue(Vec3(250, 0, 0), true)");
  RunFor(0.5);
  EXPECT_NEAR(object->LocalPosition().x, 150, 4);

  const auto player = Windows().ShowWindowSync("UIWindow/LowWindow")->Get<ClipPlayer>();
  UIMonoExtension::GetAnimationState(*player, "eff_UI_cx")->speed = 0.1f;
  RunFor(1);
  EXPECT_NEAR(player->Time(), 0.1f, 0.01f);
  EXPECT_FALSE(UIMonoExtension::GetAnimationState(*player, ""));
}

TEST_F(WindowSystem, ATemplatesClipPlayerPlaysItsDefaultClipWheneverTheWindowIsShown) {
  const Ref<BaseWindow> own = Windows().GetWindowSync("UIWindow/LowWindow");
  const auto player = own->GetObject().Add<ClipPlayer>();
  player->clips.push_back(Clip::Parse("Glow", R"({"length": 1, "tracks": {}})"));
  const Ref<BaseWindow> plain = Windows().GetWindowSync("UIWindow/HighWindow");
  std::vector<std::string> played;
  for (const Ref<BaseWindow>& window : {own, plain}) {
    window->Show();
    window->Hide();
    RunFor(1);
    // Activates the object directly instead of calling Show, so a clip that plays now was started
    // by the activation.
    window->GetObject().SetActive(true);
    const auto& current = window->Get<ClipPlayer>()->Current();
    played.push_back(current ? current->name : "nothing");
  }
  EXPECT_THAT(played, ElementsAre("Glow", "nothing")) << "the player that the window added has no default clip";
}

class MessageBoxes : public GalleryTest {
 protected:
  void SetUp() override {
    GalleryTest::SetUp();
    box = Windows().GetWindowSync("MsgBoxWindow").As<MsgBoxWindow>();
  }
  // The callback keeps its own copy of the text but points to the fixture, so it must not run
  // after the test has ended.
  MsgBoxData::Answer Noting(std::string answer) {
    return [this, answer] { answers.push_back(answer); };
  }
  std::string Shown() const { return box->IsShowing() ? box->txtContent->GetText() : "nothing"; }

  Ref<MsgBoxWindow> box;
  std::vector<std::string> answers;
  MsgBoxWindowData& queue = MsgBoxWindowData::Get();
};

// B covers A, and its answer queues C, which then comes before A. The error from A is logged and
// not thrown, and the box still closes. The last round presses the button with nothing on show,
// which must do nothing.
TEST_F(MessageBoxes, TheNewestIsShownFirstAndAnAnswerMayQueueMore) {
  UIMgr::Get().ShowMsgBox("A", [] { throw Error("broken"); });
  UIMgr::Get().ShowMsgBox("B", [] { UIMgr::Get().ShowMsgBox("C"); });
  for (const char* expected : {"B", "C", "A", "nothing"}) {
    EXPECT_EQ(Shown(), expected);
    box->BtnOk();
  }
  EXPECT_THAT(TakeLogged(LogLevel::Exception), ElementsAre("broken"));
}

// The newest box counts first: 3, 2 and 1 seconds, 6 in all, within the 6.2 that are run. The
// reversed box ends with its last callback, "no", where the choice box gives "yes".
TEST_F(MessageBoxes, CountdownsPressConfirmOrOk) {
  queue.Add({"plain", Noting("ok"), nullptr, nullptr, 1});
  queue.Add({"reversed", nullptr, Noting("yes"), Noting("no"), 2, true});
  EXPECT_TRUE(box->txtConfirmReversed->IsRunning());
  queue.Add({"choice", nullptr, Noting("yes"), Noting("no"), 3});
  EXPECT_TRUE(box->txtConfirm->IsRunning() && !box->txtConfirmReversed->IsRunning());
  // Moves the readings to 0.1, 1.1 and 2.1 seconds, away from the moments when the number changes.
  RunFor(0.1);
  for (const char* left : {"(3s)", "(2s)", "(1s)"}) {
    EXPECT_EQ(box->txtConfirmTime->GetText(), left);
    RunFor(1);
  }
  EXPECT_EQ(Shown(), "reversed");
  RunFor(3.1);
  EXPECT_THAT(answers, ElementsAre("yes", "no", "ok"));
  EXPECT_EQ(Shown(), "nothing");
}

TEST_F(MessageBoxes, AKeyWaitsOnceAndClearingItSparesTheOthers) {
  queue.Add({.content = "other"});
  queue.Add({.content = "first", .key = 7});
  // Dropped, because a box with key 7 is already waiting; otherwise this newer one would be on
  // show.
  queue.Add({.content = "second", .key = 7});
  EXPECT_EQ(Shown(), "first");
  queue.HideAll(7);
  EXPECT_EQ(Shown(), "other");
}

}  // namespace
}  // namespace ui
