/*
 * Builds small scenes before a fixed camera and checks single pixels of the picture. The camera
 * stands at z = -10 and looks along +z, so a smaller z is nearer. A screen of 100 pixels shows 2
 * units, so one unit is 50 pixels, and a square at the origin covers pixels 25 to 74 each way
 * unless a test changes the viewport. Tests alter objects, materials or settings between pictures
 * and compare again.
 */
#include <set>

#include "engine/render/screen.h"
#include "engine/render/world/camera.h"
#include "engine/render/world/command_list.h"
#include "engine/render/world/shapes.h"
#include "tests/drawing/drawing_test.h"

namespace engine {
namespace {

using support::Shows;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// The camera shows x and y from -1 to 1 on a screen of 100 x 100.
class World : public support::DrawingTest {
 protected:
  World() { Screen::SetSize(100, 100); }

  Ref<Camera> AddCamera() {
    // Half a height of 1 gives the range from -1 to 1 on a square screen.
    return Build(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "halfHeight": 1}})")->Get<Camera>();
  }

  /// One unit square.
  Ref<WorldSprite> AddSquare(Color color, Vec3 position = Vec3(0), int order = 0, Ref<SceneObject> parent = nullptr) {
    const Ref<WorldSprite> square = SceneObject::Create("Square", parent)->Add<WorldSprite>();
    square->GetObject().SetPosition(position);
    square->sprite = m_square;
    square->color = color;
    square->sortingOrder = order;
    return square;
  }

  Pixel Middle() { return Screenshot().At(50, 50); }

  /// Pixels that are neither black nor white.
  int CountGrey() {
    const Bitmap picture = Screenshot();
    // Looks at red alone, which is enough while the scene holds only black, white and mixtures of
    // them.
    return std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.r > 16 && pixel.r < 240; });
  }

  // 100 pixels make one unit here; a sprite of another size has to set pixelsPerUnit to stay a
  // unit square.
  std::shared_ptr<Sprite> m_square = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(100, 100, kWhitePixel)));
  Ref<Camera> m_camera = AddCamera();
};

TEST_F(World, SortsByOrderThenByDistanceAndGroupsAsOne) {
  const auto near = AddSquare(kRed, {0, 0, -1}), far = AddSquare(kGreen, {0, 0, 1});
  EXPECT_THAT(Middle(), Shows("#ff0000"));
  // The order outweighs the distance: the green square is behind the red one and still covers it.
  far->sortingOrder = 1;
  EXPECT_THAT(Middle(), Shows("#00ff00"));

  const Ref<SortGroup> group = SceneObject::Create("Group")->Add<SortGroup>();
  // Inside the group 100 and 99 only rank its members against each other. To the outside both
  // count as the group's own order, first 0 and then 2, so they start below the green square at 1.
  AddSquare(kBlue, Vec3(0), 100, &group->GetObject());
  AddSquare(kWhite, Vec3(0), 99, &group->GetObject());
  EXPECT_THAT(Middle(), Shows("#00ff00"));
  group->sortingOrder = 2;
  EXPECT_THAT(Middle(), Shows("#0000ff"));
  group->GetObject().DestroyNow();
  far->SetEnabled(false);
  EXPECT_THAT(Middle(), Shows("#ff0000"));
}

TEST_F(World, SortsListsAmongItsDrawables) {
  DrawList list;
  list.AddRect({}, {-1, -1, 2, 2}, {}, kBlue);
  PlacingLists().Add(m_camera, [&](auto& placements) {
    // Order 5 puts the list between the two orders the square is given below, 4 and 6.
    placements.push_back({.list = &list, .space = ListPlacement::Space::World, .sortingOrder = 5});
  });
  const auto square = AddSquare(kRed, Vec3(0), 4);
  EXPECT_THAT(Middle(), Shows("#0000ff"));
  square->sortingOrder = 6;
  EXPECT_THAT(Middle(), Shows("#ff0000"));
}

TEST_F(World, CamerasDrawTheirLayersIntoTheirViewportsInOrder) {
  m_camera->background = kBlue;
  m_camera->layerMask = 1;
  m_camera->viewport = {0, 0.2f, 1, 0.8f};
  const Ref<Camera> inset = AddCamera();
  // The square is moved to layer 5, so only the inset draws it.
  inset->layerMask = 1 << 5;
  inset->viewport = {0.6f, 0.6f, 0.4f, 0.4f};
  // Clearing depth alone keeps the blue already drawn, which shows at (62, 62): inside the inset,
  // which begins at 60, but beside its square, which begins at 70.
  inset->clearing = Camera::Clearing::Depth;
  AddSquare(kRed)->GetObject().SetLayer(5);

  const Bitmap picture = Screenshot();
  EXPECT_THAT(picture.At(80, 80), Shows("#ff0000"));
  EXPECT_THAT(picture.At(62, 62), Shows("#0000ff"));
  EXPECT_THAT(picture.At(50, 10), Shows("#000000"));
  // Now the inset draws first, and the main camera's background covers it.
  inset->order = -1;
  EXPECT_THAT(Screenshot().At(80, 80), Shows("#0000ff"));
}

TEST_F(World, ALowerRenderScaleDrawsFewerPixelsAndStretchesThemOverTheScreen) {
  m_camera->background = kBlue;
  m_camera->viewport = {0, 0.2f, 1, 0.8f};
  AddSquare(kRed);
  for (const float scale : {1.f, 0.5f, 0.25f}) {
    Graphics::Settings().renderScale = scale;
    const Bitmap picture = Screenshot();
    // The scale changes how finely the cameras draw, not the size of the finished picture.
    ASSERT_EQ(picture.Width(), 100) << scale;
    EXPECT_THAT(picture.At(50, 60), Shows("#ff0000")) << scale;
    EXPECT_THAT(picture.At(5, 60), Shows("#0000ff")) << scale;
    // The strip below the viewport has to stay black at each scale, so the stretched picture must
    // land exactly in the viewport.
    EXPECT_THAT(picture.At(50, 5), Shows("#000000")) << scale;
    // The square's edge, which runs from 25 to 75 across, is drawn in pixels of 1 / scale.
    std::set<int> reds;
    for (int x = 0; x < 100; ++x) reds.insert(picture.At(x, 60).r);
    EXPECT_EQ(reds.size() > 2, scale < 1) << "only a stretched picture blends at its edges";
  }
  Graphics::Settings().renderScale = 1;
}

TEST_F(World, EveryShapeFacesOutwardAndIsLit) {
  Graphics::AmbientLight() = {0.2f, 0.2f, 0.2f};
  const Ref<SceneObject> light = Build(R"({"Light": {"intensity": 0.6}})");
  const Ref<SceneObject> solid = Build(R"({"Model": {"material": {"builtIn": "lit", "blend": "opaque"}}})");
  // The pitch turns another side to the camera: at -90 the top of a shape, at 90 its underside. A
  // floor and a strip face upward, so they are shown at -90.
  const std::pair<const char*, float> cases[] = {{"quad", 0},   {"floor", -90}, {"strip", -90},    {"cube", 0},
                                                 {"cube", 90},  {"sphere", 0},  {"cylinder", -90}, {"cylinder", 90},
                                                 {"cube", -90}, {"cylinder", 0}};
  for (const auto& [shape, pitch] : cases) {
    solid->Get<Model>()->SetShape(shape);
    solid->SetEuler({pitch, 0, 0});
    // A face that looks straight at the light gets 0.2 ambient + 0.6 light = 0.8, or 0xcc. A wrong
    // normal would give another grey.
    EXPECT_THAT(Screenshot().At(50, 49), Shows("#cccccc")) << shape << " at " << pitch;
  }
  // 0.2 * 255 = 51, or 0x33.
  Graphics::Settings().pixelLights = 0;
  EXPECT_THAT(Middle(), Shows("#333333")) << "without pixel lights only the ambient light is left";
  Graphics::Settings().pixelLights = 1;
  light->SetActive(false);
  EXPECT_THAT(Middle(), Shows("#333333"));
}

TEST_F(World, ATextureLimitLeavesOutTheFinestLevels) {
  Bitmap checks(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) checks.At(x, y) = (x + y) % 2 ? kWhitePixel : Pixel{0, 0, 0, 255};
  }
  const auto sprite =
      std::make_shared<Sprite>(std::make_shared<Texture>(checks, Sampling{.smooth = false, .reductions = 2}));
  sprite->pixelsPerUnit = 4;  // A unit square, as the others.
  AddSquare(kWhite)->sprite = sprite;
  // Pixel (26, 26) lies in the black bottom left texel. Limit 5 asks for more levels to be left
  // out than there are, so the coarsest one must remain.
  for (const auto& [limit, shown] : {std::pair(0, "#000000"), std::pair(1, "#808080"), std::pair(5, "#808080")}) {
    Graphics::Settings().textureLimit = limit;
    EXPECT_THAT(Screenshot().At(26, 26), Shows(shown, 3)) << limit;
  }
}

TEST_F(World, ABallIsSmoothTurnsWithItsObjectAndHidesWhatIsInsideIt) {
  Graphics::AmbientLight() = kWhite;
  const Ref<SceneObject> ball =
      Build(R"({"Model": {"shape": "quad", "material": {"builtIn": "ball", "depthTest": true, "depthWrite": true}}})");
  Bitmap paint(64, 32, {255, 0, 0, 255});
  paint.Paste(Bitmap(16, 32, {0, 255, 0, 255}), 40, 0);  // Faces +x.
  ball->Get<Model>()->Overrides().Set("_MainTex", std::make_shared<Texture>(paint));
  // Order 1 draws this square after the ball, so only the depth test can hide it.
  const auto inside = AddSquare(kBlue, {0, 0, -0.4f}, 1);
  inside->OwnMaterial()->depthTest = true;
  EXPECT_THAT(Middle(), Shows("#ff0000"));
  // At 0.37 from the centre the ball's surface is at z = -0.34, behind the square at -0.4. The
  // quad's flat depth would not hide the square in the middle, so the shader has to write the
  // depth of a sphere.
  EXPECT_THAT(Screenshot().At(68, 50), Shows("#0000ff"));

  inside->Destroy();
  // The turn brings the +x side, painted green, round to the camera.
  ball->SetEuler({0, 90, 0});
  EXPECT_THAT(Middle(), Shows("#00ff00"));
  ball->SetEuler(Vec3(0));
  ball->SetPosition({-0.01f, 0, 0});  // The outline now halves the pixels at x = 24.
  for (const bool orthographic : {true, false}) {
    m_camera->orthographic = orthographic;
    // At distance 10 this angle shows 10 * tan(5.71 degrees) = 1 unit up and down, as the
    // orthographic camera does, so both passes expect the same pixels.
    m_camera->fieldOfView = 11.42f;
    const Bitmap picture = Screenshot();
    EXPECT_EQ(picture.At(23, 50).r, 0);
    EXPECT_NEAR(picture.At(24, 50).r, 68, 12);
    EXPECT_GT(picture.At(25, 50).r, 150);
  }
}

TEST_F(World, OverridesComeBeforeTheMaterialAndTheMaterialBeforeGlobals) {
  const auto shared = std::make_shared<Material>(
      std::make_shared<Shader>("paint", "uniform vec3 _Paint; vec4 Shade() { return vec4(_Paint, 1); }"));
  const auto left = AddSquare(kWhite, {-0.5f, 0, 0}), right = AddSquare(kWhite, {0.5f, 0, 0});
  left->materials = right->materials = {shared};
  Graphics::Globals().Set("_Paint", kRed);
  // OwnMaterial gives the left square a material apart from the shared one, so the right square
  // still finds no value of its own and takes the global red.
  left->OwnMaterial()->values.Set("_Paint", kGreen);
  EXPECT_THAT(Screenshot().At(25, 50), Shows("#00ff00"));
  left->Overrides().Set("_Paint", kBlue);
  EXPECT_THAT(Screenshot().At(25, 50), Shows("#0000ff"));
  EXPECT_THAT(Screenshot().At(75, 50), Shows("#ff0000"));
}

TEST_F(World, MasksCutTheSpritesInTheirRangeOfOrders) {
  // The mask covers the right half of the squares, from pixel 50 on, and reaches up to order 3.
  const Ref<WorldMask> mask = Build(R"({"position": [0.5, 0], "WorldMask": {"frontOrder": 3}})")->Get<WorldMask>();
  mask->sprite = m_square;
  AddSquare(kRed)->masking = WorldSprite::Masking::Inside;
  AddSquare(kGreen)->masking = WorldSprite::Masking::Outside;
  // Order 4 lies beyond the mask, so nothing is inside for this square and it stays hidden. If the
  // mask reached it, it would cover the red at (60, 50).
  AddSquare(kBlue, Vec3(0), 4)->masking = WorldSprite::Masking::Inside;
  EXPECT_THAT(Screenshot().At(60, 50), Shows("#ff0000"));
  EXPECT_THAT(Screenshot().At(40, 50), Shows("#00ff00"));
}

TEST_F(World, ALineThinnerThanAPixelStillShows) {
  // The width is 0.05 pixels. The height of 0.01 is half a pixel, which puts the line on the
  // centre of row 50.
  Build(R"({"WorldLine": {"points": [[-1, 0.01], [1, 0.01]], "width": 0.001}})");
  EXPECT_THAT(Middle(), Shows("#ffffff"));
  EXPECT_THAT(Screenshot().At(50, 52), Shows("#000000"));
}

TEST_F(World, TheEdgeFilterSoftensSlantedEdges) {
  AddSquare(kWhite)->GetObject().SetEuler({0, 0, 20});
  // Without the filter a pixel is either covered or not, so a slanted edge gives no grey.
  EXPECT_EQ(CountGrey(), 0);
  m_camera->edgeFilter = 2;
  EXPECT_GT(CountGrey(), 100);
  EXPECT_THAT(Middle(), Shows("#ffffff"));
}

TEST_F(World, ACameraDrawsIntoATextureInEveryFrame) {
  m_camera->target = std::make_shared<TargetTexture>(20, 20);
  m_camera->background = kTransparent;
  AddSquare(kRed.WithAlpha(0.5f), {0.5f, 0.5f, 0});
  RunFrame();
  // The camera draws on the graphics side; Pixels() has the result only after it is read back.
  Graphics::ReadBack(m_camera->target);
  // The colour stays full red beside its alpha instead of being darkened by it.
  EXPECT_THAT(m_camera->target->Pixels().At(15, 15), Shows("#ff000080"));
  EXPECT_THAT(m_camera->target->Pixels().At(15, 5), Shows("#00000000"));
}

TEST_F(World, CommandListsDrawIntoATextureThatALaterStageReads) {
  const auto shadow = std::make_shared<TargetTexture>(64, 64);
  const auto green = std::make_shared<Material>(), reader = std::make_shared<Material>();
  green->values.Set("_Color", kGreen);
  reader->values.Set("_MainTex", shadow);
  const auto caster = AddSquare(kWhite, {-0.5f, 0, 0});
  const auto cast = std::make_shared<CommandList>(), show = std::make_shared<CommandList>();
  cast->SetTarget(shadow);
  cast->Draw(caster, green);
  // The quad covers the screen from pixel 25 on and shows the texture's green left part up to
  // pixel 75.
  show->DrawMesh(Mesh::Shape("quad"), Compose({0.5f, 0, 0}, Quat(), Vec3(2)), reader);
  // The reader is added first on purpose: the stage decides when a list runs, and AfterOpaque
  // comes before BeforeBlended.
  m_camera->AddCommands(DrawStage::BeforeBlended, show);
  m_camera->AddCommands(DrawStage::AfterOpaque, cast);

  const Bitmap picture = Screenshot();
  EXPECT_THAT(picture.At(60, 50), Shows("#00ff00"));
  // The caster is itself drawn after BeforeBlended, so it covers the quad here.
  EXPECT_THAT(picture.At(40, 50), Shows("#ffffff"));
  caster->GetObject().Destroy();
  // With its caster gone the first list has nothing to draw. The blue survives only if setting a
  // target does not clear it.
  Graphics::Clear(shadow, kBlue);
  RunFrame();
  EXPECT_THAT(Screenshot().At(60, 50), Shows("#0000ff"));
  m_camera->RemoveCommands(DrawStage::BeforeBlended, show);
  EXPECT_THAT(Screenshot().At(60, 50), Shows("#000000"));
}

}  // namespace
}  // namespace engine
