/*
 * Tests the widgets at two levels. WidgetPages plays the gallery's cards as a user would and reads
 * the results from the page's notes, from object positions and from materials. Widgets builds
 * single components from JSON and calls them directly, to pin down callbacks, generated meshes and
 * cleanup. Clicks and frames advance the engine, so in many tests the order of the steps is part
 * of what is checked.
 */
#include "tests/ui/gallery_test.h"
#include "ui/widgets/animation/bezier.h"
#include "ui/widgets/animation/clip_helpers.h"
#include "ui/widgets/animation/spine_util.h"
#include "ui/widgets/controls/pointer_bridges.h"
#include "ui/widgets/effects/combine_meshes.h"
#include "ui/widgets/effects/in_window.h"
#include "ui/widgets/graphics/shapes.h"
#include "ui/widgets/graphics/text_spacing.h"

namespace ui {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class WidgetPages : public GalleryTest {
 protected:
  WidgetPages() { Graphics::Open(); }

  void Go(const std::string& card) { Click(ControlOf(card)->At("Go")); }
  static std::string NotesOf(const Target& page) { return page->At<Text>("Notes/Text")->GetText(); }
};

TEST_F(WidgetPages, Motion) {
  const Target page = OpenPage("MotionPage"), crown = ControlOf("Shake")->At("GlimbarCamera");
  // Taken before the shake starts, as the place to compare with once it is over.
  const Vec3 rest = crown->LocalPosition();
  for (const char* card : {"Curve", "Skeleton", "Clip events", "Reverse", "Replay", "Shake"}) Go(card);
  // A tenth of a second in, the shake and the skeleton must still be moving; the longer run after
  // it lets them finish.
  RunFor(0.1);
  EXPECT_NE(crown->LocalEuler(), Vec3());
  EXPECT_FALSE(ControlOf("Skeleton")->At<SkeletonGraphic>("Stand/Cue")->Player().IsAtRest());
  RunFor(1.5);
  Screenshot("motion");
  for (const char* note : {"arrived", "bounced", "came back"}) EXPECT_THAT(NotesOf(page), HasSubstr(note));
  EXPECT_NEAR(ControlOf("Curve")->At("Ball")->LocalPosition().x, 0, 0.1f);
  EXPECT_EQ(crown->LocalEuler(), Vec3());
  // Rotation returns exactly, but the position may end up to about one unit from where it began.
  EXPECT_NEAR(crown->LocalPosition().x, rest.x, 1.01f);

  Go("Reverse");
  RunFor(0.4);
  EXPECT_NEAR(ControlOf("Reverse")->At("Ball")->LocalPosition().x, -60, 10);
}

TEST_F(WidgetPages, Widgets) {
  const Target page = OpenPage("WidgetsPage");
  Click(ControlOf("Tabs")->At("Gems"));
  EXPECT_TRUE(ControlOf("Tabs")->At("GemsPage")->IsActive());
  EXPECT_FALSE(ControlOf("Tabs")->At("CoinsPage")->IsActive());
  for (const char* card : {"Progress", "Counter", "Score"}) Go(card);
  Drag(ControlOf("Listener")->At("Ball"), {60, 0});
  EXPECT_NEAR(ControlOf("Listener")->At("Ball")->LocalPosition().x, 60, 1);

  // Two clicks in quick succession, with no time run between them, are to be noted as a double
  // click.
  for (int i = 0; i < 2; ++i) Click(ControlOf("Pointer"));
  // The pointer goes down and is not released, so the 1.2 seconds that follow count as holding it.
  PointerDown(ScreenPoint(ControlOf("Pointer")));
  RunFor(1.2);
  Screenshot("widgets");
  for (const char* note : {"entered", "clicked twice", "Pad  <color=#fff6e0>held", "shows 1750"})
    EXPECT_THAT(NotesOf(page), HasSubstr(note));
  EXPECT_EQ(ControlOf("Progress")->At<RectTransform>("Bar/Mirror/Fill")->Size().x, 80);
  EXPECT_EQ(ControlOf("Score")->At<Text>("Score")->GetText(), "2,940");
}

TEST_F(WidgetPages, Graphics) {
  const Target page = OpenPage("GraphicsPage");
  for (const char* card : {"Sorting", "Stretch", "Bounds", "Circle"}) Go(card);
  // This point lies within the control's rectangle but outside its polygon. It has to be tried
  // before the click that hits, because the notes keep earlier entries.
  Click(ScreenPoint(ControlOf("Polygon"), {0.1f, 0.1f}));
  EXPECT_THAT(NotesOf(page), Not(HasSubstr("hit")));
  Click(ControlOf("Polygon"));
  Click(ControlOf("Spacing"));
  Screenshot("graphics");
  for (const char* note : {"19803", "1.21", "10 segments", "hit"}) EXPECT_THAT(NotesOf(page), HasSubstr(note));
  EXPECT_EQ(ControlOf("Stretch")->At("Marker")->LocalPosition().x, -110);
  const Vec2 box = ControlOf("Bounds")->At<RectTransform>("Box")->Size();
  // The box has the same proportion that the note reports, 1.21.
  EXPECT_NEAR(box.x / box.y, 1.21f, 0.01f);
}

TEST_F(WidgetPages, ASkeletonLoadsInTheBackgroundOrNamesWhatIsMissing) {
  const auto param = std::make_shared<SpineParam>();
  param->pathSpine = "Gallery/parts/cue";
  // The parameter object is shared by both passes. It is changed only after the load of the pass
  // before has stopped waiting.
  for (const bool whole : {true, false}) {
    param->matSuffix = whole ? "" : "_None";
    const auto load = SpineUtil::BuildSkeletonDataAssetAsync(param);
    // A load with a missing part must also come to an end: it stops waiting, gives a null asset
    // and logs the full name, path plus suffix.
    ASSERT_TRUE(AwaitOutside([&] { return !load->keepWaiting(); }));
    EXPECT_EQ(load->assetObject() != nullptr, whole);
  }
  EXPECT_THAT(TakeLogged(LogLevel::Error), Contains("Build SkeletonDataAsset error! Gallery/parts/cue_None is null "));
}

TEST_F(WidgetPages, DrawablesAreRaisedClippedAndShareAStencilCopy) {
  const Target root = Build(
      R"({"Canvas": {"order": 10}, "children": [{"name": "Mask", "RectTransform": {"size": [200, 100]}, "RectMask": {}, "UDepth": {}, "children": [
    {"name": "A", "WorldParticles": {"sortingOrder": -15}, "UIChangeEffStencil": {"renderers": ["."], "stencilID": 3}},
    {"name": "B", "Model": {"sortingOrder": 12}, "UIChangeEffStencil": {"renderers": ["."], "stencilID": 3}},
    {"name": "C", "Model": {"sortingOrder": 3, "material": {}}, "ClippableRenderers": {"renderers": ["."]}}]}]})");
  RunFrames(2);
  const auto a = root->At<Drawable>("Mask/A"), b = root->At<Drawable>("Mask/B"), c = root->At<Drawable>("Mask/C");
  // The canvas has order 10. Drawables below it are raised, -15 to 5 and 3 to 13, while 12 already
  // lies above it and is kept.
  EXPECT_THAT((std::array{a->sortingOrder, b->sortingOrder, c->sortingOrder}), ElementsAre(5, 12, 13));
  // The same pointer, not just equal values: both ask for stencil 3 and get one copy of the
  // material between them.
  EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());
  EXPECT_EQ(a->SharedMaterial()->StencilState().reference, 3);
  // The third component is half the mask's width in world units: 200 / 2 = 100, times the scale of
  // the base canvas.
  EXPECT_NEAR(c->SharedMaterial()->values.Get<Vec4>("_ClipRect").z,
              100 * Windows().uiBaseCanvas->GetObject().LocalScale().x, 0.01f);
}

TEST_F(WidgetPages, ClippedRenderersRegisterWithTheirMaskWhichTellsThemOnlyOfChanges) {
  const Target root = Build(R"({"Canvas": {}, "children": [
    {"name": "Outer", "RectTransform": {"size": [400, 300]}, "RectMask": {}, "children": [
      {"name": "Inner", "RectTransform": {"size": [200, 100]}, "RectMask": {}, "children": [
        {"name": "C", "Model": {"material": {}}, "ClippableRenderers": {"renderers": ["."]}}]}]}]})");
  const auto outer = root->At<RectMask>("Outer"), inner = root->At<RectMask>("Outer/Inner");
  const auto renderer = root->At<Drawable>("Outer/Inner/C");
  const float scale = Windows().uiBaseCanvas->GetObject().LocalScale().x;
  // Reads the half width the mask last wrote, in canvas units, and then wipes it. A later 0
  // therefore means that nothing was written since. Calling it twice without a change between
  // gives 0 the second time.
  const auto told = [&] {
    const auto material = renderer->SharedMaterial();
    const float width = material->values.Get<Vec4>("_ClipRect").z / scale;
    material->values.Set("_ClipRect", Vec4(0));
    return std::lround(width);
  };
  RunFrame();
  EXPECT_EQ(inner->ClippableCount(), 1u);
  EXPECT_EQ(outer->ClippableCount(), 0u) << "only the nearest mask clips it";
  EXPECT_EQ(told(), 100);
  RunFrames(2);
  EXPECT_EQ(told(), 0) << "an unchanged rectangle is not told again";
  inner->Frame().SetSize({300, 100});
  RunFrame();
  // The new width of 300 gives 150. Only the changed size makes the mask write again.
  EXPECT_EQ(told(), 150);

  inner->SetEnabled(false);
  RunFrame();
  EXPECT_EQ(outer->ClippableCount(), 1u) << "a disabled mask hands its clippables on";
  // The renderer now obeys the outer mask, 400 wide, so it is told 200.
  EXPECT_EQ(told(), 200);
  root->At<ClippableRenderers>("Outer/Inner/C")->SetEnabled(false);
  // No frame runs before this check: disabling the component takes it off the mask's list at once.
  EXPECT_EQ(outer->ClippableCount(), 0u);
}

class Widgets : public support::ContentTest {
 protected:
  static Value Lua(const std::string& source) { return lua::ClassLuaGlobal::Get()->ExecuteString(source); }
};

TEST_F(Widgets, ACurveEndsOnItsEndCanBePlayedFromItsCallbackAndStopsWithItsObject) {
  lua::ClassLuaGlobal::Get()->LoadClass(R"(---@class Flier
    Flier = {}
    function Flier:OnBezierComplete()
      landedAt = self.gameObject.position.x
      self.gameObject:Get(BezierComponent):Play()
    end)");
  const Target object =
      Build(R"({"BezierComponent": {"lockTime": true, "ease": "InCirc", "lua": "."}, "LuaBehaviour": {}})");
  object->Get<lua::LuaBehaviour>()->AttachLuaClass("Flier");
  const auto curve = object->Get<BezierComponent>();
  curve->SetPoints({}, {1, 5, 0}, {2, 5, 0}, {3, 0, 0});
  curve->Play();
  RunFor(1.1);
  // The ease is steepest at its end, so stopping one frame short would leave a visible gap. The
  // object has to stand on the last point when the callback runs.
  EXPECT_NEAR(FromValue<float>(Lua("return landedAt")), 3, 0.001f);
  // The Play made inside the callback must survive the end of the run that called it, so finishing
  // may not clear the playing state afterwards.
  EXPECT_TRUE(curve->IsPlaying());
  object->SetActive(false);
  EXPECT_FALSE(curve->IsPlaying());
}

TEST_F(Widgets, ATriggerListenerKeepsTheStatesItReportsWithItsObject) {
  const Target object = Build(R"({"Image": {}, "Button": {}, "UIEventTriggerListener": {}})");
  const auto listener = object->Get<UIEventTriggerListener>();
  EXPECT_EQ(listener->m_selectable, object->Get<Control>());
  std::vector<std::string> heard;
  const auto note = [&](std::string what) {
    // The text is captured by value because the handler outlives this call, while the list is
    // captured by reference so that all handlers fill the same one.
    return [&heard, what](SceneObject& from, bool state) {
      heard.push_back(fmt::format("{}{}{}", from.Name(), what, state));
    };
  };
  listener->onHover = note(" hover ");
  listener->onPress = note(" press ");
  // Hands the event straight to the listener, bypassing hit testing, so the test alone decides
  // what arrives.
  const auto send = [&](PointerAction action) {
    PointerEvent event;
    event.action = action;
    listener->OnPointer(event);
  };

  send(PointerAction::Enter);
  send(PointerAction::Down);
  EXPECT_TRUE(listener->m_bHover && listener->m_bPressed);
  // From here on the control cannot be used: the release is still reported, but entering no longer
  // counts as hovering.
  listener->m_selectable->SetInteractable(false);
  send(PointerAction::Up);
  send(PointerAction::Enter);
  EXPECT_FALSE(listener->m_bHover || listener->m_bPressed) << "a control that cannot be used is not hovered";
  listener->SetEnabled(false);
  // Usable again, so only the disabled listener can be the reason that the next event changes
  // nothing. The list of reports gains no fifth entry either.
  listener->m_selectable->SetInteractable(true);
  send(PointerAction::Enter);
  EXPECT_FALSE(listener->m_bHover) << "a disabled listener keeps its states";
  EXPECT_THAT(heard, ElementsAre("test hover true", "test press true", "test press false", "test hover false"));
}

TEST_F(Widgets, AnAnimatorEventHandleWorksOnTheClipsItFoundWhenItWasMade) {
  const auto first = Clip::Parse("First", R"({"length": 3, "tracks": {}})");
  const auto late = Clip::Parse("Late", R"({"length": 2, "tracks": {}})");
  const Target object = Build(R"({"ClipPlayer": {"clips": ["First"]}, "AnimatorEventHandle": {"mAni": "."}})",
                              [&](const std::string&, const std::type_info&) { return first; });
  const auto player = object->Get<ClipPlayer>();
  const auto handle = object->Get<AnimatorEventHandle>();
  // Added after the handle was built, so the handle does not know it.
  player->clips.push_back(late);
  handle->RegisterAnimationEvent("Late", "OnLate", 1, "");
  EXPECT_TRUE(late->events.empty()) << "a clip added later is not the handle's";
  handle->RegisterAnimationEvent("First", "OnEnd", 0, "p");
  ASSERT_EQ(first->events.size(), 1u);
  // The event was registered at time 0 but lies at 3, the clip's length: zero stands for the end.
  EXPECT_EQ(first->events[0].time, 3);

  // Placed by hand, so there is something to lose if the cleanup reached beyond the handle's own
  // clips.
  late->events.push_back({0.5f, "Other", {}});
  object->DestroyNow();
  EXPECT_TRUE(first->events.empty());
  EXPECT_EQ(late->events.size(), 1u) << "only its own clips lose their events";
}

TEST_F(Widgets, ACircleIsMadeAgainOnlyForAnotherRadiusOrNumberOfSegments) {
  const auto circle = Build(R"({"CircleUI": {}})")->Get<CircleUI>();
  circle->Mesh(1);
  const auto made = circle->GeneratedMesh();
  circle->SetColor(kBlack);
  // Neither a new colour nor another argument to Mesh may build a new mesh.
  circle->Mesh(2);
  EXPECT_EQ(circle->GeneratedMesh(), made);

  circle->SetSegments(3);
  const auto& mesh = *circle->Mesh(2);
  EXPECT_NE(circle->GeneratedMesh(), made);
  // Three segments step by 120 degrees on a radius of 100, so c is -50 and s about 86.6. The rim
  // runs from (100, 0) to the lower point first.
  const float c = 100 * std::cos(2 * kPi / 3), s = 100 * std::sin(2 * kPi / 3);
  const Vec2 expected[] = {{0, 0}, {100, 0}, {c, -s}, {c, s}};
  ASSERT_EQ(mesh.vertices.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_NEAR(glm::distance(Vec2(mesh.vertices[i].position), expected[i]), 0, 1e-3f) << i;
  }
  // A fan around the centre, vertex 0. The last triangle returns to vertex 1 instead of using a
  // doubled vertex at the seam.
  EXPECT_THAT(mesh.indices, ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 1));
  EXPECT_EQ(mesh.vertices[1].color, kWhitePixel) << "the graphic's colour does not tint it";
}

TEST_F(Widgets, SpacingKeepsEachLineAligned) {
  // One expected shift per character, with a spacing of 1. In the centred first line one effect
  // leaves the line break out of the width, giving -0.5, 0.5, 1.5, and the other counts it, giving
  // -1, 0, 1.
  const std::tuple<const char*, const char*, const char*, std::vector<float>> cases[] = {
      {"UITextSpacing", "right", "abc", {-2, -1, 0}},
      {"UITextSpacing", "center", "ab\\ncd", {-0.5f, 0.5f, 1.5f, -0.5f, 0.5f}},
      {"TextSpacing", "center", "ab\\ncd", {-1, 0, 1, -0.5f, 0.5f}}};
  for (const auto& [effect, align, text, expected] : cases) {
    const Target object =
        Build(fmt::format(R"({{"Text": {{"text": "{}", "align": "{}"}}, "{}": {{}}}})", text, align, effect));
    CanvasMesh mesh;
    // Four vertices per character, line break included. They start out at zero, so the positions
    // after Modify are the shifts themselves.
    mesh.vertices.resize(4 * expected.size());
    object->Get<LetterSpacing>()->Modify(mesh);
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
      EXPECT_EQ(mesh.vertices[i].position.x, expected[i / 4]) << effect << i;
  }
}

TEST_F(Widgets, CombinedMeshesKeepTheirPlacesAndTheirPictures) {
  const Pixel colors[] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
  const auto combiner = SceneObject::Create("All")->Add<CombineMeshes>();
  for (int i : {0, 1}) {
    const Target source =
        Build(fmt::format(R"({{"position": [{}, 0], "Model": {{"shape": "quad", "material": {{}}}}}})", 10 * i));
    source->Get<Model>()->SharedMaterial()->values.Set("_MainTex", std::make_shared<Texture>(Bitmap(8, 8, colors[i])));
    combiner->objCombines.push_back(source);
  }
  RunFrame();
  const auto model = combiner->Get<Model>();
  const auto atlas = model->SharedMaterial()->values.Get<std::shared_ptr<Texture>>("_MainTex");
  for (int i : {0, 1}) {
    Vec2 uv;
    // The merged mesh keeps the order of the sources, four vertices each. Averaging their
    // coordinates gives the middle of that source's picture in the atlas, well away from its
    // borders.
    for (const Vertex& vertex : std::span(model->mesh->vertices).subspan(4 * i, 4)) {
      EXPECT_NEAR(vertex.position.x, 10 * i, 0.5f);
      uv += vertex.uv / 4.f;
    }
    // The atlas is addressed as 4096 pixels square. The sources themselves are switched off once
    // they are merged.
    EXPECT_EQ(atlas->Pixels().At(ToInt(uv.x * 4096), ToInt(uv.y * 4096)), colors[i]);
    EXPECT_FALSE(combiner->objCombines[i]->IsActive());
  }
}

}  // namespace
}  // namespace ui
