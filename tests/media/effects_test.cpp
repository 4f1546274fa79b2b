/*
 * Builds small scenes from JSON, runs frames, and checks either captured pixels or the values that
 * effects leave on components and models. Tests that read pixels open the graphics first, and the
 * others do without. In the JSON, a component names the objects it works with by path, as in
 * "../Camera". Pictures are made of plain colours, so that a single pixel tells which part was
 * drawn there.
 */
#include "engine/canvas/image.h"
#include "engine/render/screen.h"
#include "engine/render/world/shapes.h"
#include "media/effects/mat_properties.h"
#include "media/effects/ui_set_dark.h"
#include "media/effects/ui_slide_texture.h"
#include "media/pictures/image_capturer.h"
#include "media/pictures/slider_renderer.h"
#include "media/shadows/shadow_buffers.h"
#include "tests/drawing/drawing_test.h"
#include "tests/packing/script_test.h"

namespace media {
namespace {

using support::Shows;
using testing::ElementsAre;
using testing::Key;

using Effects = support::ScriptTest;

// One colour all over, so it makes no difference where the texture is sampled.
std::shared_ptr<Texture> Plain(Color color) { return std::make_shared<Texture>(Bitmap(4, 4, Pixel::From(color))); }

TEST_F(Effects, ShadowsFallWhereTheOffsetSaysAndOnlyTheBlurredOneIsSoft) {
  SetUpPackages();
  Graphics::Open();
  // From above, 100 pixels to a unit; each cube is one unit across, and its top is at a height of 1.
  const auto stage = Build(R"({"children": [
    {"name": "Camera", "position": [0, 9, 0], "rotation": [90, 0, 0], "RenderCommandBufferMgr": {"mMainCam": "."},
     "Camera": {"orthographic": true, "halfHeight": 3.6, "background": "#ffffff"}},
    {"name": "Quad", "RenderCommandBlurQuad": {}},
    {"name": "Sharp", "position": [-3, 0.5, 0], "Model": {"shape": "cube"}, "RenderShadowCommandBuffer": {}},
    {"name": "Soft", "position": [1, 0.5, 0], "Model": {"shape": "cube"}, "RenderBlurShadowBuffer": {}}]})");
  // An offset of 1 moves the shadow of a top at height 1 by one unit, or 100 pixels, to the right.
  // A strength of 0.5 over the white background gives #808080.
  RenderShadowCommandBuffer::SetShadowProperties(1, 0, 0.5f, 0);
  RenderBlurShadowBuffer::SetShadowProperties(1, 0, 0.5f, 0);
  const auto manager = RenderCommandBufferMgr::Get();
  // Hands the buffer the material it already has. The pixels below show that the shadow is still
  // drawn after that.
  manager->SetBufferMaterial(EBufferType::Shadow, manager->TryGetBufferMaterial(EBufferType::Shadow));
  RunFrames(2);

  Bitmap picture = Graphics::Capture();
  // The middle of the picture is at pixel 640, so the sharp cube at -3 covers 290 to 390, and its
  // shadow ends at 490. One sample lies three pixels inside that edge and the other three pixels
  // outside.
  EXPECT_THAT(picture.At(487, 360), Shows("#808080"));
  EXPECT_THAT(picture.At(493, 360), Shows("#ffffff"));
  EXPECT_THAT(picture.At(850, 360), Shows("#808080"));
  // The soft cube covers 690 to 790, so the edge of its shadow is at 890. There the blur mixes
  // shadow and background evenly, and half way between #80 and #ff is about #c0. The sample at 850
  // lies deep enough inside to have the full shade.
  EXPECT_THAT(picture.At(890, 360), Shows("#c0c0c0", 16));

  // One caster is switched off and the other destroyed, since either way has to take the shadow
  // away.
  stage->At("Sharp")->SetActive(false);
  stage->At("Soft")->Destroy();
  RunFrames(2);
  picture = Graphics::Capture();
  EXPECT_THAT(picture.At(487, 360), Shows("#ffffff"));
  EXPECT_THAT(picture.At(850, 360), Shows("#ffffff"));

  const auto second = SceneObject::Create("Second")->Add<Camera>();
  manager->SetTargetCamera(second);
  // The commands move to the new camera and none stay behind. There are still two, although no
  // caster is left to draw.
  EXPECT_TRUE(stage->At<Camera>("Camera")->Commands(DrawStage::AfterOpaque).empty());
  EXPECT_EQ(second->Commands(DrawStage::AfterOpaque).size(), 2u);
  // The plain base component is no kind that has a buffer, so adding it logs an error.
  stage->Add<RenderCommandBuffer>();
  EXPECT_THAT(TakeLogged(LogLevel::Error), testing::Contains("错误的Renderbuffer类型"));
}

TEST_F(Effects, EachSlotGetsTheHubsValuesOnlyIfItIsTheHubs) {
  const auto object =
      Build(R"({"Model": {"shape": "cube"}, "RenderSetMatProperty": {"mColor": "#ff0000", "mMatIndices": [0, 2]},
                                "RenderSetMatDarken": {"mOverrideMatIndex": 1}, "RenderSetMatHighLight": {"mOverrideMatIndex": 2}})");
  const auto model = object->Get<Model>();
  object->Get<RenderSetMatDarken>()->SetDarken(1.7f);
  // The hub lists the slots 0 and 2. Slot 0 has the hub's colour alone, slot 1 has only the
  // darkening's own value, and slot 2 has the hub's colour beside the highlight's two values.
  EXPECT_THAT(model->Overrides(0).All(), ElementsAre(Key("_Color")));
  // Even for an input of 1.7 the stored value is 0 and not a negative number.
  EXPECT_THAT(model->Overrides(1).All(), ElementsAre(testing::Pair("_Darken", ShaderValue(0.f))));
  EXPECT_THAT(model->Overrides(2).All(), ElementsAre(Key("_Color"), Key("_HighLightDir"), Key("_HighLightLenV")));
  // The direction is a whole number, 1 for backwards; shader values hold whole numbers as floats.
  object->Get<RenderSetMatHighLight>()->SetHighLightPropties(0.3f, false);
  // The hub's `_Color` is in this slot as well, which a superset match lets pass.
  EXPECT_THAT(model->Overrides(2).All(), testing::IsSupersetOf({testing::Pair("_HighLightDir", ShaderValue(1.f)),
                                                                testing::Pair("_HighLightLenV", ShaderValue(0.3f))}));

  // A transparent colour takes `_Color` out of the slot instead of storing it, and an alpha of 2
  // is held at 1. `_Alpha` is then the only value left.
  object->Get<RenderSetMatProperty>()->SetColor(kTransparent);
  object->Get<RenderSetMatProperty>()->SetAlpha(2);
  EXPECT_THAT(model->Overrides(0).All(), ElementsAre(testing::Pair("_Alpha", ShaderValue(1.f))));
}

TEST_F(Effects, AFadeLeavesTheSharedMaterialAlone) {
  const auto object = Build(R"({"RendererColorChange": {}, "children": [
    {"name": "Part", "Model": {"shape": "cube", "material": {"values": {"_Color": "#ff0000"}}}}]})");
  object->Get<RendererColorChange>()->alpha = 0.25f;
  RunFrames(2);
  // The red comes from the shared material and the alpha of 0.25 from the fade, and both are
  // written to the model's own overrides. The shared material keeps its alpha of 1, so other
  // models that use it do not fade.
  EXPECT_EQ(object->At<Model>("Part")->Overrides().GetColor("_Color"), (Color{1, 0, 0, 0.25f}));
  EXPECT_EQ(object->At<Model>("Part")->SharedMaterial()->values.GetColor("_Color").a, 1);
}

TEST_F(Effects, DarkeningTwiceStillComesBackToTheFirstColours) {
  const auto panel =
      Build(R"({"UISetDark": {}, "Image": {"color": [1, 0.5, 0, 0.5]}, "children": [{"name": "Gem", "Model": {}}]})");
  panel->Get<UISetDark>()->SetDark(true);
  // The second call must not take the dark colour for the first one. That would halve the red
  // again, from 0.5 to 0.25, and the way back would end at 0.5 instead of 1.
  panel->Get<UISetDark>()->SetDark(true);
  // The colour channels are halved and the alpha is kept. A model is not darkened but switched
  // off, as the next check shows.
  EXPECT_EQ(panel->Get<Image>()->GetColor(), (Color{0.5f, 0.25f, 0, 0.5f}));
  EXPECT_FALSE(panel->At<Model>("Gem")->IsEnabled());
  panel->Get<UISetDark>()->SetDark(false);
  EXPECT_EQ(panel->Get<Image>()->GetColor(), (Color{1, 0.5f, 0, 0.5f}));
  EXPECT_TRUE(panel->At<Model>("Gem")->IsEnabled());
}

TEST_F(Effects, ASlideRunsEitherWayAndTellsItsScript) {
  lua::ClassLuaGlobal::Get()->LoadClass(R"(---@class Watcher
    Watcher = {OnChangeStart = function() heard = heard .. "<" end, OnChangeFinish = function() heard = heard .. ">" end})");
  for (const bool inverse : {false, true}) {
    // Emptied for each direction, because the script appends to a global that outlives the pass.
    Lua("heard = ''");
    const auto image = Build(fmt::format(R"({{"TextureImage": {{}}, "LuaBehaviour": {{}},
      "UISlideTexture": {{"mInterval": 1, "luaBehaviour": ".", "inverseDir": {}}}}})",
                                         inverse));
    image->Get<lua::LuaBehaviour>()->AttachLuaClass("Watcher");
    RunFrame();
    const ShaderValues& values = image->Get<TextureImage>()->material->values;
    const auto second = Plain(kBlack);
    // Two textures are set with no frame between them, so the second has to win over a change that
    // has barely begun.
    image->Get<UISlideTexture>()->SetSlideTexture(Plain(kWhite));
    image->Get<UISlideTexture>()->SetSlideTexture(second);
    RunFor(0.25);
    // With an interval of one second, a quarter of a second moves the border by 0.25, up from 0 or
    // down from 1. The tolerance leaves room for a frame or two.
    EXPECT_NEAR(values.Get<float>("_Border"), inverse ? 0.75 : 0.25, 0.04);
    RunFor(0.8);
    // 1.05 seconds have passed, so the slide is over and the border is back at its starting value.
    // The new texture has settled in the slot that shows at that value.
    EXPECT_EQ(values.Get<float>("_Border"), inverse ? 1 : 0);
    EXPECT_EQ(values.Get<std::shared_ptr<Texture>>(inverse ? "_SlideTex" : "_CurTex"), second);
    // Each texture gives a finish. Only the forward slide from the first texture to the second
    // also tells of its start.
    EXPECT_EQ(Lua("return heard"), inverse ? ">>" : "><>");
  }
}

TEST_F(Effects, TheFixedBannerDrawsItsAvatarOverItsFrame) {
  Graphics::Open();
  Screen::SetSize(2400, 1080);
  // The camera's layer mask is 0, so it draws no models itself, and what the checks find comes
  // from the banner's own drawing.
  const auto layout = Build(R"({"children": [
    {"name": "Camera", "position": [0, 0, -100], "Camera": {"orthographic": true, "halfHeight": 360, "layerMask": 0}},
    {"name": "Banner", "Canvas": {"camera": "../Camera"},
     "DragonTigerSliderRenderer": {"canvas": ".", "nickNameText": "Name", "winJQText": "Amount", "head": "Head", "headMeshFilter": "Face",
       "headMaskMeshFilter": "Frame", "headMaterial": {}, "headMaskMaterial": {"values": {"_Color": "#0000ff"}}},
     "children": [
      {"name": "Name", "position": [500, 50], "Text": {"text": "Mira", "size": 90}}, {"name": "Amount", "Text": {}},
      {"name": "Head", "TextureImage": {}},
      {"name": "Frame", "scale": 600, "Model": {"shape": "quad"}}, {"name": "Face", "scale": 200, "Model": {"shape": "quad"}}]}]})")
                          ->At("Banner");
  const auto banner = layout->Get<DragonTigerSliderRenderer>();
  layout->At<TextureImage>("Head")->SetTexture(Plain({0, 1, 0}));
  RunFrame();
  banner->DoResolutionAdaptation();
  EXPECT_NEAR(layout->At("Name")->LocalScale().y, 0.775, 1e-4);
  EXPECT_NEAR(layout->At("Name")->LocalPosition().y, 48.73, 0.01);

  banner->SetBGTexture(Plain({1, 0, 0}));
  banner->DrawPic();
  RunFrame();
  const Bitmap picture = ImageCapturer::GetTex2DScaled(banner->GetRenderRT())->Pixels();
  // The face lies over the larger frame. At 155 the avatar's green covers the frame, at 110 only
  // the frame's blue is there, and the corner is outside both and shows the red background.
  EXPECT_THAT(picture.At(155, 90), Shows("#00ff00"));
  EXPECT_THAT(picture.At(110, 90), Shows("#0000ff"));
  EXPECT_THAT(picture.At(5, 5), Shows("#ff0000"));
}

TEST_F(Effects, ACameraCaptureIsWholeWhereverItsRectangleLies) {
  Graphics::Open();
  const auto camera = Build(R"({"Camera": {"background": "#00ff00"}, "children": [
    {"position": [0, 0, 1], "scale": 9, "Model": {"shape": "quad", "color": "#ff0000"}}]})")
                          ->Get<Camera>();
  // Pixel (4, 4) is the last of a 5 by 5 picture, so the red reaches its far corner.
  EXPECT_THAT(ImageCapturer::GetTex2DByRect({10, 10, 5, 5})->Pixels().At(4, 4), Shows("#ff0000"));
  camera->SetEnabled(false);
  // The mask of 0 leaves out the red quad, so the background's green must fill the picture up to
  // its last pixel, (1000, 600).
  const auto picture = ImageCapturer::GetTex2DByCam(*camera, {500, 300, 1001, 601}, 0);
  EXPECT_THAT(picture->Pixels().At(1000, 600), Shows("#00ff00"));
  // The camera was switched off before the capture, and is expected to be on afterwards, with all
  // layers and no target.
  EXPECT_TRUE(camera->IsEnabled() && camera->layerMask == -1 && !camera->target);
  // Half of 1001 by 601 is 500.5 by 300.5, and the size is rounded down.
  EXPECT_EQ(Texture::Decode(ImageCapturer::GetJPGByTex2D(picture, 75, 0.5f))->Size(), Vec2(500, 300));
  EXPECT_THROW(ImageCapturer::GetTex2DScaled(picture, -1), Error);
  EXPECT_THROW(ImageCapturer::GetTex2DByCam(*camera, {0, 0, 1e9f, 1}), Error);
}

}  // namespace
}  // namespace media
