/*
 * Turns JSON templates into object trees and checks what arrives in a component: plain values,
 * enums, colours, references, nested structs, assets and event handlers. The types are registered
 * by name in the fixture's constructor, because a template reaches components and fields only
 * through those descriptions. A resolver supplies nested templates and the one picture by name.
 * The tests then clone, nest, reject and load templates, and read the results back through paths
 * such as Left/Small.
 */
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Wild };

struct Picture : Object {};

struct Stop {
  float seconds = 0;
  Ref<SceneObject> place;

  static void Describe(Type<Stop>& type) { type.Field("seconds", &Stop::seconds).Field("place", &Stop::place); }
};

struct Lamp : Component {
  int watts = 0;
  // Stays -1 until OnCreate runs, then keeps the watts of that moment; a 40 here proves that the
  // template's fields were filled in before creation.
  int wattsAtCreation = -1;
  Mood mood = Mood::Calm;
  Color tint;
  Ref<Lamp> twin;
  std::vector<Stop> route;
  std::optional<Stop> detour;
  std::shared_ptr<Picture> picture;
  Event<int> Switched;

  void OnCreate() override { wattsAtCreation = watts; }
  void Brighten(int by) { watts += by; }
  Routine Fade() {
    co_await Seconds(1);
    watts = 0;
  }

  static void Describe(Type<Lamp>& type) {
    type.Base<Component>()
        .Field("watts", &Lamp::watts)
        .Field("mood", &Lamp::mood)
        .Field("tint", &Lamp::tint)
        .Field("twin", &Lamp::twin)
        .Field("route", &Lamp::route)
        .Field("detour", &Lamp::detour)
        .Field("picture", &Lamp::picture)
        .Event("Switched", &Lamp::Switched)
        .Method("Brighten", &Lamp::Brighten)
        .Method("Fade", &Lamp::Fade);
  }
};

class Templates : public support::EngineTest {
 protected:
  Templates() {
    RegisterEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}});
    Register<Stop>("Stop");
    Register<Lamp>("Lamp");
  }

  // Asks contains first, since indexing the map with an unknown name would add an empty entry. A
  // nested template is parsed with the same resolver, so loop asks for itself again.
  std::shared_ptr<Object> Resolve(const std::string& name) {
    if (name == "picture") return m_picture;
    return m_files.contains(name) ? Template::Parse(name + ".json", m_files[name], m_resolver) : nullptr;
  }

  std::shared_ptr<Picture> m_picture = std::make_shared<Picture>();
  // Captures the fixture and reads m_files only when called, so the map may be declared after it.
  AssetResolver m_resolver = [this](const std::string& name, const std::type_info&) { return Resolve(name); };
  std::map<std::string, std::string> m_files{{"loop", R"({"children": [{"template": "loop"}]})"}, {"pair", R"({
    "Lamp": {"watts": 40, "mood": "Wild", "tint": "#ff000080", "twin": "Small", "picture": "picture",
             "route": [{"seconds": 2, "place": "Small"}], "detour": {"place": "Small"}},
    "children": [{"name": "Small", "position": [1, 2], "Lamp": {"twin": "/", "Switched": "Brighten"}}]})"}};
};

TEST_F(Templates, AClassIsBuiltCopiedAndCalledFromItsDescriptionAlone) {
  const auto original = Build(m_files["pair"], m_resolver);
  const auto copy = original->Clone();
  const auto lamp = copy->Get<Lamp>();

  EXPECT_EQ(copy->Name(), "test(Clone)");
  EXPECT_EQ(original->Get<Lamp>()->wattsAtCreation, 40);
  EXPECT_EQ(lamp->wattsAtCreation, 40);
  EXPECT_EQ(lamp->mood, Mood::Wild);
  EXPECT_EQ(lamp->tint, Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(lamp->picture, m_picture);
  EXPECT_EQ(lamp->twin, copy->At<Lamp>("Small"));
  EXPECT_EQ(lamp->route.at(0).place, copy->At("Small"));
  EXPECT_EQ(lamp->detour->place, copy->At("Small"));
  EXPECT_FALSE(lamp->twin->detour);
  EXPECT_EQ(copy->At("Small")->LocalPosition(), Vec3(1, 2, 0));

  lamp->twin->Switched.Raise(5);
  EXPECT_TRUE(copy->Send("Brighten", ValueList{10}));
  // 40 from the template, 5 from the child's Switched event reaching the root's lamp, and 10 from
  // Send. The original stays at 40, so the clone's event is bound within the clone.
  EXPECT_EQ(lamp->watts, 55);
  EXPECT_EQ(original->Get<Lamp>()->watts, 40);

  copy->Send("Fade");
  RunFor(1);
  EXPECT_EQ(lamp->watts, 0);
}

TEST_F(Templates, ANestedTemplateKeepsItsOwnRootAndTakesChanges) {
  const auto room = Build(R"({"children": [
    {"name": "Left", "template": "pair", "Lamp": {"watts": 60}, "with": {"Small": {"Lamp": {"watts": 7}}}},
    {"template": "pair", "active": false}]})",
                          m_resolver);

  // The Lamp beside the template key changes the nested root's existing lamp; it does not add a
  // second one.
  EXPECT_EQ(room->At("Left")->GetAll<Lamp>().size(), 1u);
  EXPECT_EQ(room->At<Lamp>("Left")->wattsAtCreation, 60);
  EXPECT_EQ(room->At<Lamp>("Left/Small")->watts, 7);
  // The child's twin is written as a slash, which means the root of its own template, here Left
  // and not the room.
  EXPECT_EQ(room->At<Lamp>("Left/Small")->twin, room->At<Lamp>("Left"));

  EXPECT_FALSE(room->At<Lamp>("pair")->IsCreated());
  room->At("pair")->SetActive(true);
  EXPECT_EQ(room->At<Lamp>("pair")->wattsAtCreation, 40);
}

TEST_F(Templates, AMistakeNamesItsFileAndPlaceAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"{\n  \"name\" 1}", "bad.json: malformed JSON at line 2, column 10"},
      {R"({"children": [{"name": "A", "Lump": {}}]})", "bad.json: /A: Lump: there is no such component"},
      {R"({"Lamp": {"volts": 1}})", "bad.json: /: Lamp.volts: Lamp has no field"},
      {R"({"Lamp": {"watts": "many"}})", "Lamp.watts: expected a number but got a text"},
      {R"({"Lamp": {"mood": "Sad"}})", "has no value \"Sad\""},
      {R"({"Lamp": {"twin": "Nowhere"}})", "has no child \"Nowhere\""},
      {R"({"Lamp": {"Switched": "Explode"}})", "no type has a method \"Explode\""},
      {R"({"colour": 1})", "colour: an object has no such key"},
      {R"({"template": "absent"})", "there is no template \"absent\""},
      {R"({"template": "loop"})", "contains itself"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([&] { Template::Parse("bad.json", json, m_resolver)->Check(); },
                testing::ThrowsMessage<FormatError>(HasSubstr(message)));
  }
  EXPECT_TRUE(Scenes::Roots().empty());
}

TEST_F(Templates, AHeldSceneTakesOverAtTheEndOfTheFrameAndSparesWhatIsKept) {
  const auto old = SceneObject::Create("Old");
  // Starts as a child of Old, yet is listed among the roots afterwards, so it does not share its
  // parent's end.
  SceneObject::Create("Kept", old)->KeepAcrossScenes();
  const auto load = Scenes::Load(Template::Parse("Next.scene.json", R"({"children": [
    {"name": "A", "Lamp": {"twin": "/B"}}, {"name": "B", "Lamp": {}}]})"),
                                 /*activate=*/false);

  RunFrames(3);
  load->Activate();
  // Activate only releases the held load; the old scene lives until a frame has been run.
  EXPECT_TRUE(old);
  RunFrame();

  EXPECT_FALSE(old);
  EXPECT_TRUE(load->Succeeded());
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  std::vector<std::string> names;
  for (const auto& root : Scenes::Roots()) names.push_back(root->Name());
  EXPECT_THAT(names, ElementsAre("Kept", "A", "B"));
  EXPECT_EQ(Scenes::Find("A")->Get<Lamp>()->twin, Scenes::Find("B")->Get<Lamp>());
}

}  // namespace
}  // namespace engine
