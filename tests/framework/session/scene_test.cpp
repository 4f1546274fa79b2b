/*
 * Drives a scene controller through loading, orientation, stalls, focus changes, message pumping
 * and screen layout, and compares the order of its hooks with expected notes. The scene and its
 * receivers write into one list owned by the fixture, so the order between them is visible.
 * Network traffic is replaced by a server object that keeps the queue it is given, into which a
 * test pushes messages. A test that pushes must first wait until that queue has been registered.
 */
#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"
#include "framework/resources/asset_util.h"
#include "tests/framework/session/table_game.h"
#include "tests/packing/fixture_content.h"

namespace framework {
namespace {

// Turns the hooks of a scene into words. It holds the list by reference, so the note made by
// Destory can still be read once the scene is gone.
struct NotingScene : BaseScene {
  NotingScene(Notes& notes, SceneInitInfo info) : notes(notes), info(std::move(info)) {}

  std::optional<SceneInitInfo> GetSceneInitInfo() override { return info; }
  void CallbackLoadingBefore() override { notes.push_back("before"); }
  void CallBackLoadingProcess(int, float progress) override { notes.push_back(fmt::format("{}", progress)); }
  void CallbackLoadingError(const std::string& error, int type) override {
    // A negative type marks a failed load; otherwise the message itself is noted so that its text
    // can be compared.
    notes.push_back(type < 0 ? "failed" : error);
  }
  void InitFinal() override { notes.push_back("started"); }
  void CallBackEnterBackGround() override { notes.push_back("away"); }
  void CallBackEnterForeGround() override { notes.push_back("back"); }
  void Destory() override { notes.push_back("ended"); }

  Notes& notes;
  SceneInitInfo info;
};

struct OfflineServer : net::IVirtualServer {
  void HandleNetMsg(int, ByteView) override {}
  void RegisterQueueData(net::MsgQueue& queue, net::MsgQueue&, net::StatusQueue&) override { messages = &queue; }

  // Null until the queue is registered; it points at a queue that this object does not own.
  net::MsgQueue* messages = nullptr;
};

/// Throws at message 2.
template <class Role>
struct Receiver : Role {
  Receiver(Notes& notes, std::string name) : notes(notes), name(std::move(name)) {}

  void HandleNetMsg(int msgType, ByteView, const std::string&) override {
    if (msgType == 2) throw Error("broken");
    notes.push_back(fmt::format("{} {}", name, msgType));
  }
  void HandleInsideMsg(const std::string& msgType, const net::MsgContent&) override {
    // Messages about the connection are skipped, as they would mix with the ones a test sends.
    if (!msgType.starts_with("socket")) notes.push_back(fmt::format("{} {}", name, msgType));
  }
  void UpdateFiftyMs() override { notes.push_back(name); }

  Notes& notes;
  std::string name;
};

class SceneController : public HostedTest {
 protected:
  SceneController() { m_info.dispatcherInfo = {.m_type = DispathcerType::SINGLE, .m_virtualServer = m_server}; }
  // Changes the scene while m_notes still exists, since a scene that ends here writes to it.
  ~SceneController() override { EnterScene("Next"); }

  Ref<NotingScene> Start() { return SceneObject::Create("Controller")->Add<NotingScene>(m_notes, m_info); }
  Ref<NotingScene> StartLoading(std::vector<std::string> labels) {
    m_info.m_bLoadAsset = true;
    m_info.m_lisAAResourceLabels = std::move(labels);
    m_info.m_wearseHouse = SceneObject::Create("Holder");
    return Start();
  }
  Notes Taken() { return std::exchange(m_notes, {}); }

  Notes m_notes;
  std::shared_ptr<OfflineServer> m_server = std::make_shared<OfflineServer>();
  SceneInitInfo m_info;
};

TEST_F(SceneController, LoadsItsLabelsPlacesTheRootAndClearsUp) {
  support::FixtureContent content{{"a/bundle.json", R"({"labels": ["a"]})"},
                                  {"a/Root.json", R"({"position": [5, 5]})"},
                                  {"b/bundle.json", R"({"labels": ["b"]})"},
                                  {"b/tips.txt", "Chalk"}};
  m_info.m_bInitUIAsset = true;
  m_info.m_sUIAssetRootName = "Root";
  m_info.m_iUIAssetType = 2;
  const auto scene = StartLoading({"a", "b"});
  ASSERT_TRUE(RunUntil([this] { return m_notes.size() == 5; }));
  // Two labels give two rounds of "before" and progress, and the start follows the last.
  EXPECT_THAT(Taken(), ElementsAre("before", "0", "before", "1", "started"));
  EXPECT_EQ(Scenes::Find("Root")->Path(), "Root");
  // The file puts the root at (5, 5), but placing it resets the position.
  EXPECT_EQ(Scenes::Find("Root")->LocalPosition(), Vec3(0));

  scene->DestroyNow();
  EXPECT_THAT(Taken(), ElementsAre("ended"));
  EXPECT_FALSE(AssetUtil::GetAsset(2, "tips"));
  EXPECT_FALSE(net::DispatcherUtil::GetDispatcher(""));

  StartLoading({"missing", "b"});
  RunFor(1);
  // The first label that cannot be loaded ends the loading: there is no second "before" and no
  // start.
  EXPECT_THAT(Taken(), ElementsAre("before", "failed"));
}

TEST_F(SceneController, WaitsForItsOrientationAndCopesWithNoLabels) {
  // Asks for portrait, so nothing starts until the screen is taller than wide. With no labels
  // there is neither "before" nor progress.
  StartLoading({})->InitScreenOrientation(false, false, 0);
  RunFor(2);
  EXPECT_THAT(m_notes, IsEmpty());
  Screen::SetSize(720, 1280);
  RunFor(0.5);
  EXPECT_THAT(m_notes, ElementsAre("started"));
}

TEST_F(SceneController, AnUnchangedReportBecomesAStall) {
  const auto scene = Start();
  RunFrames(3);
  // The same report is repeated after 0, 14.9 and 15.01 s. The first two note 3 / 8 = 0.375, and
  // the third, past 15 s, becomes the error. A changed report afterwards counts as progress again.
  for (const double wait : {0., 14.9, 0.11}) {
    RunFrame(wait);
    scene->SetCurrentProcess(5, 3, 8, 0);
  }
  scene->SetCurrentProcess(5, 4, 8, 0);
  EXPECT_THAT(m_notes, ElementsAre("started", "0.375", "0.375", "Loading Unknown Error![0:5:3/8:0.00]", "0.5"));
}

TEST_F(SceneController, IsNotToldOfAReturnAfterMoreThan900Seconds) {
  Start();
  RunFrames(3);
  for (const double away : {899, 901}) {
    Engine::SetFocus(false);
    RunFrame(away);
    Engine::SetFocus(true);
  }
  // The absence of 901 s notes "away" but no "back".
  EXPECT_THAT(m_notes, ElementsAre("started", "away", "back", "away"));
}

TEST_F(SceneController, ThePumpServesCommandsFirstAndSurvivesAnError) {
  m_info.m_lisGameLogicMediator = {std::make_shared<Receiver<net::IGameLogicMediator>>(m_notes, "mediator")};
  m_info.m_lisGameLogicCommand = {std::make_shared<Receiver<net::IGameLogicCommand>>(m_notes, "command")};
  Start();
  // The wait also lets the scene start, and Taken() then discards what was noted until now.
  ASSERT_TRUE(RunUntil([this] { return m_server->messages; }));
  Taken();
  for (const int type : {1, 2, 3}) m_server->messages->Push({type});
  RunFrame(0.06);
  // The mediators are listed first, yet the command is served first. Message 2 throws in the
  // command, so the mediator does not get it and "broken" is logged once. The throw ends this
  // round, including its 50 ms update, and message 3 stays queued for the next.
  EXPECT_THAT(Taken(), ElementsAre("command 1", "mediator 1"));
  EXPECT_THAT(TakeLogged(LogLevel::Exception), ElementsAre("broken"));
  RunFrame(0.06);
  EXPECT_THAT(Taken(), ElementsAre("command 3", "mediator 3", "command", "mediator"));
}

TEST_F(SceneController, ItsReceiversHearNoInsideMessageOnceItHasEnded) {
  // Held here beyond the scene's life, so its silence at "late" comes from being unregistered and
  // not from being destroyed.
  const auto mediator = std::make_shared<Receiver<net::IGameLogicMediator>>(m_notes, "mediator");
  m_info.m_lisGameLogicMediator = {mediator};
  const auto scene = Start();
  ASSERT_TRUE(RunUntil([this] { return m_server->messages; }));
  Taken();
  net::InsideMsgUtil::SendInsideMsg("early");
  scene->DestroyNow();
  net::InsideMsgUtil::SendInsideMsg("late");
  EXPECT_THAT(Taken(), ElementsAre("mediator early", "ended"));
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains(testing::HasSubstr("InsideMsgUtil key not found")));
}

TEST_F(SceneController, BarsCoverWhatLiesOutsideTheDesignArea) {
  const auto scene = Start();
  const auto root = Build(R"({"name": "UI_Root", "children": [{"name": "UI Canvas", "children": [
      {"name": "100", "children": [{"name": "Box"}]}]}]})");
  root->At("UI Canvas")->Add<Canvas>();
  root->At("UI Canvas/100")->Add<Canvas>();
  const struct {
    int width, height;
    // At 1024x768 the area from 96 to 672 is 576 high, which is 16:9. At 2400x1080 the 1560 units
    // cover 2340 pixels and leave 30 at either end, and 2160 lies within those 2340, so it needs
    // no bar. Portrait is the same, turned.
    Notes bars;  // The pixel that each begins at.
  } cases[] = {{1024, 768, {"bgBorder_top 512 672", "bgBorder_bottom 512 96"}},
               {1920, 1080, {}},
               {2160, 1080, {}},
               {2400, 1080, {"bgBorder_right 2370 540", "bgBorder_left 30 540"}},
               {1080, 2400, {"bgBorder_top 540 2370", "bgBorder_bottom 540 30"}}};
  for (const auto& each : cases) {
    Screen::SetSize(each.width, each.height);
    // The same root is laid out again for the next size, so old bars must be replaced and not
    // added to.
    scene->AdaptUI_Default();
    scene->AddBlackMask_OutSafeArea(1560);
    RunFrame();
    Notes bars;
    for (const auto& bar : root->At("10000_mask")->Children()) {
      const Vec2 start = bar->Get<RectTransform>()->LocalToScreen({});
      bars.push_back(fmt::format("{} {:.0f} {:.0f}", bar->Name(), start.x, start.y));
      // The bar's own point must lie farther from the screen's centre than the edge it begins at,
      // so it extends outward and does not cover the design area.
      EXPECT_GT(glm::length(ScreenPoint(bar) - Screen::Size() / 2.f), glm::length(start - Screen::Size() / 2.f));
    }
    EXPECT_EQ(bars, each.bars) << each.width;
  }
}

}  // namespace
}  // namespace framework
