/*
 * Checks the values that easing curves, tweens, clips, skeletons and particles reach at chosen
 * moments of engine time. The fixture makes one scene object, the tests start motion on it, and
 * RunFor advances the engine before each look at a position, an alpha or a mesh. Callbacks append
 * to lists, which show both their order and how often they came.
 */
#include "engine/anim/clip.h"
#include "engine/anim/figures.h"
#include "engine/anim/tween.h"
#include "engine/render/graphics.h"
#include "module/types.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Listener : Component {
  std::vector<std::string> heard;

  // Clip events call a method by its registered name, so Hear has to be described here for the
  // "Hear" events to reach it.
  static void Describe(Type<Listener>& type) {
    type.Base<Component>().Method("Hear", [](Listener& self, std::string what) { self.heard.push_back(what); });
  }
};

class Animation : public support::EngineTest {
 protected:
  Animation() {
    module::RegisterTypes();
    Register<Listener>("Listener");
  }

  float X() const { return m_object->LocalPosition().x; }
  Tween MoveX(float x, float seconds) { return Tween::MoveLocal(m_object, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
  static std::shared_ptr<Sprite> Square() {
    return std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(10, 10)));
  }

  Ref<SceneObject> m_object = SceneObject::Create("Thing");
};

TEST_F(Animation, EasesHaveTheirKnownValues) {
  // InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125. InCirc gets a time of 2, past the end, and must
  // hold its final 1; Step is still 0 at 0.9.
  const std::tuple<const char*, float, float> cases[] = {{"InQuad", 0.5f, 0.25f},
                                                         {"OutCubic", 0.5f, 0.875f},
                                                         {"InOutQuart", 0.25f, 0.03125f},
                                                         {"OutBack", 0.5f, 1.0876975f},
                                                         {"OutSine", 1.f / 3, 0.5f},
                                                         {"OutBounce", 0.5f, 0.765625f},
                                                         {"InCirc", 2, 1},
                                                         {"Step", 0.9f, 0}};
  for (const auto& [name, t, value] : cases) EXPECT_NEAR(Eased(FromValue<Ease>(name), t), value, 1e-5) << name;
}

TEST_F(Animation, ASequenceRunsItsPartsInTurnAndCompletesOnce) {
  std::vector<std::string> calls;
  // The scale runs beside the first move, the wait starts when the longer of the two ends at 1,
  // the call comes at 1.5 and the way back lasts until 2.5.
  Tween::Sequence(m_object)
      .Then(MoveX(10, 1))
      .With(Tween::Scale(m_object, 3, 0.5f))
      .Wait(0.5f)
      .Call([&] { calls.push_back("between"); })
      .Then(MoveX(0, 1))
      .OnComplete([&] { calls.push_back("done"); });

  RunFor(0.5);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_NEAR(m_object->LocalScale().x, 3, 1e-3);
  RunFor(0.9);
  EXPECT_EQ(X(), 10);
  EXPECT_TRUE(calls.empty());
  RunFor(0.35);
  EXPECT_NEAR(X(), 7.5, 1e-3);
  RunFor(2);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(calls, ElementsAre("between", "done"));
}

TEST_F(Animation, LoopsStartAgainOrComeBack) {
  int laps = 0;
  const Tween endless = Tween::Sequence(m_object).Then(MoveX(10, 1)).Call([&] { ++laps; }).SetLoops(Tween::kForever);
  RunFor(3.25);
  EXPECT_EQ(laps, 3);
  EXPECT_NEAR(X(), 2.5, 1e-3);
  endless.Kill();

  m_object->SetLocalPosition({});
  // One second of delay, one out and one back: at 2.25 a quarter of the return is done, which
  // gives 7.5, and at 3.25 all of it.
  MoveX(10, 1).SetLoops(2, LoopMode::Yoyo).SetDelay(1);
  RunFor(2.25);
  EXPECT_NEAR(X(), 7.5, 1e-3);
  RunFor(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(Animation, ATweenEndsWhenKilledOrWhenItsTargetGoes) {
  const auto never = [] { FAIL(); };
  const auto other = SceneObject::Create("Other");
  // This sequence belongs to the other object but moves m_object, so KillOn(m_object) has to stop
  // it too: X stays at the 5 reached after half a second.
  Tween::Sequence(other).Then(MoveX(10, 1)).OnComplete(never);
  Tween::Fade(m_object->Add<Graphic>(), 0, 1).OnComplete(never);
  Tween::Scale(other, 2, 1).SetId("grow").OnComplete(never);
  // The target goes during the sequence's own call at 0.75, so neither the part after it nor the
  // completion may run.
  Tween::Sequence(other)
      .Wait(0.75f)
      .Call([&] { other->DestroyNow(); })
      .Then(Tween::Scale(other, 0, 0))
      .OnComplete(never);
  RunFor(0.5);
  Tween::KillOn(m_object);
  Tween::KillById("grow");
  RunFor(1);
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_FALSE(other);
}

TEST_F(Animation, AClipDrivesFieldsAndRaisesEachEventOnce) {
  const auto panel = SceneObject::Create("Panel", m_object)->Add<Graphic>();
  const auto listener = m_object->Add<Listener>();
  const auto player = m_object->Add<ClipPlayer>();
  player->clips = {Clip::Parse("show", R"({"tracks": {
      "position": [[0, [0, 0]], [1, [8, 0], "InQuad"]], "Panel:Graphic.color": [[0, "#ffffff00"], [1, "#ffffff"]]},
    "events": [[0, "Hear", "start"], [0.6, "Hear", "middle"], [1, "Hear", "end"]]})")};

  player->speed = 2;
  player->Play("show");
  EXPECT_EQ(panel->Alpha(), 0);
  // At speed 2 this is clip time 0.5: InQuad gives 8 * 0.25 = 2, while the colour, which has no
  // ease, is halfway.
  RunFor(0.25);
  EXPECT_NEAR(X(), 2, 1e-3);
  EXPECT_NEAR(panel->Alpha(), 0.5, 1e-3);
  RunFor(1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_THAT(std::exchange(listener->heard, {}), ElementsAre("start", "middle", "end"));

  // Played backwards, the clip begins at its end and raises its events in reverse.
  player->speed = -1;
  player->Play();
  RunFor(2);
  EXPECT_THAT(std::exchange(listener->heard, {}), ElementsAre("end", "middle", "start"));

  player->speed = 1;
  player->clips[0]->wrap = ClipWrap::Loop;
  player->Play();
  RunFor(1.7);
  // The clip wraps at 1, where the event at 0 is heard before the one at 1. The second "middle"
  // comes at 1.6.
  EXPECT_THAT(listener->heard, ElementsAre("start", "middle", "start", "end", "middle"));

  EXPECT_FALSE(player->Play("absent"));
  EXPECT_EQ(TakeLogged(LogLevel::Error).size(), 1u);
  EXPECT_THROW(Clip::Parse("bad", R"({"tracks": {"Graphic.shine": [[0, 1]]}})"), FormatError);
}

TEST_F(Animation, ASkeletonCarriesItsSpritesWithItsBones) {
  const auto view = m_object->Add<SkeletonGraphic>();
  view->SetSkeleton(Skeleton::Parse(R"({
    "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "position": [100, 0], "sprite": "square"}],
    "clips": {"raise": {"arm:rotation": [[0, 0], [1, 90]]}, "fade": {"arm:alpha": [[0, 1], [0.5, 0]]}}})",
                                    [](const std::string&) { return Square(); }));
  std::vector<std::string> completed;
  view->Player().Completed.Add(view, [&](int, const std::string& clip) { completed.push_back(clip); });

  view->Play("raise");
  RunFor(3);
  const auto& vertices = view->Mesh()->vertices;
  ASSERT_EQ(vertices.size(), 4u);
  // The hand sits 100 along the arm, so a quarter turn takes its sprite's centre, the mean of two
  // opposite corners, to (0, 100).
  EXPECT_LT(glm::distance((vertices[0].position + vertices[2].position) / 2.f, Vec3(0, 100, 0)), 1e-3f);

  view->Play("fade", /*loop=*/true, /*track=*/1);
  RunFor(1.1);
  // The fade is 0.5 long and loops, so 1.1 seconds complete it twice; "raise" does not loop and
  // reports once.
  EXPECT_THAT(completed, ElementsAre("raise", "fade", "fade"));
}

TEST_F(Animation, ParticlesAreSprayedOnEnableAndDieOut) {
  const auto object =
      Build(R"({"Particles": {"emit": {"sprite": "square", "burst": 5, "rate": 12, "duration": 1, "life": [2, 2]}}})",
            [](const std::string&, const std::type_info&) { return Square(); });
  const auto particles = object->Get<Particles>();
  RunFor(1.5);
  // A burst of 5 and 12 a second for one second make 17, all alive at 1.5 as each lives for 2. By
  // 3.5 the last, born at 1, is gone.
  EXPECT_NEAR(particles->Spray().Count(), 17, 1);
  EXPECT_EQ(particles->Mesh()->vertices.size(), particles->Spray().Count() * 4u);
  RunFor(2);
  EXPECT_TRUE(particles->Mesh()->vertices.empty());

  Graphics::Settings().particleBudget = 8;
  object->SetActive(false);
  object->SetActive(true);
  RunFor(1.5);
  EXPECT_EQ(particles->Spray().Count(), 8) << "a lower quality keeps fewer particles alive";
}

}  // namespace
}  // namespace engine
