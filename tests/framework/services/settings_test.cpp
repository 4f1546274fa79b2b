/*
 * Checks that a change of quality tier, language or render setting reaches the things that depend
 * on it. Tier and language are set through static factories, and components in the scene follow
 * each change; the tier also appears in Graphics::Settings and can be stored under a preference
 * key. The tests read the outcome from materials, pictures, texts or drawn pixels.
 */
#include "engine/io/preferences.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/world/shapes.h"
#include "framework/config/globe_text.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "framework/settings/language_factory.h"
#include "framework/settings/quality_analyze.h"
#include "framework/settings/quality_receivers.h"
#include "tests/drawing/drawing_test.h"
#include "tests/packing/content_test.h"
#include "tests/packing/fixture_content.h"

namespace framework {
namespace {

using enum QualityLevel;
using Settings = support::ContentTest;

TEST_F(Settings, TheStoredTierIsClampedAndStoredOnlyWhenItChanges) {
  Graphics::Settings().level = 2;
  Preferences::SetInt("tier", 5);
  // The stored 5 lies above High, whose value is 3, so it is clamped and the key is rewritten with
  // 3.
  QualityFactory::SetDefaultQualityLevel(Low, High, "tier");
  EXPECT_EQ(QualityFactory::GetQualityLevel(), High);
  EXPECT_EQ(Preferences::GetInt("tier"), 3);
  EXPECT_EQ(Graphics::Settings().level, 3);
  Preferences::Remove("tier");
  // High is already set, so nothing is stored and the removed key stays absent.
  QualityFactory::SetQualityLevel(High);
  EXPECT_FALSE(Preferences::Has("tier"));
}

using TierPictures = support::DrawingTest;

TEST_F(TierPictures, EachTierDrawsWithItsLevelsSettings) {
  Screen::SetSize(100, 100);
  Graphics::AmbientLight() = {0.2f, 0.2f, 0.2f};
  Build(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "halfHeight": 1}})");
  Build(R"({"Light": {"intensity": 0.6}})");
  Build(R"({"Model": {"material": {"builtIn": "lit", "blend": "opaque"}}})")->Get<Model>()->SetShape("quad");
  const Quality& settings = Graphics::Settings();
  Graphics::Settings().keepAwake = true;
  // VeryLow stands between the others so that Medium has to bring light and scale back. Lit, the
  // quad shows 0.2 ambient plus 0.6 light, 0.8 * 255 = 204 or hex cc; unlit it shows 0.2 * 255 =
  // 51 or hex 33.
  for (const auto [tier, lit, scale] : {std::tuple{Ultra, true, 1.0f}, {VeryLow, false, 0.5f}, {Medium, true, 1.0f}}) {
    QualityFactory::SetQualityLevel(tier);
    EXPECT_EQ(settings.level, static_cast<int>(tier));
    EXPECT_FLOAT_EQ(settings.renderScale, scale);
    EXPECT_TRUE(settings.keepAwake) << "the screen stays awake whatever is drawn";
    // The lowest tier has no lights but the ambient one.
    EXPECT_THAT(Screenshot().At(50, 49), support::Shows(lit ? "#cccccc" : "#333333")) << static_cast<int>(tier);
  }
}

TEST_F(Settings, ReceiversFollowTheTierWhileTheyLive) {
  const auto object = Build(R"({
    "Model": {"material": {"builtIn": "unlit"}},
    "QualityActive": {"mGameObject": "Glow", "lowActive": false},
    "QualityMaterial": {"mRenderer": ".", "lowMaterial": {"builtIn": "lit"}},
    "QualityMaterials": {"mRenderer": ".", "highMaterials": [{"builtIn": "ball"}, {"builtIn": "lit"}]},
    "QualityShader": {"meshRenderer": "."},
    "children": [{"name": "Glow"}]})");
  object->Get<QualityShader>()->shader[5] = Shader::BuiltIn("unlit");
  // Set before the first frame, so the receivers have to take up a tier already in force and not
  // just later changes.
  QualityFactory::SetQualityLevel(Low);
  RunFrame();
  EXPECT_FALSE(object->At("Glow")->IsActive());
  // A tier without a material of its own keeps the one before: Medium still shows lit from Low.
  // The undefined tier 9 leaves everything as Low set it.
  const std::tuple<QualityLevel, bool, const char*> steps[] = {{Medium, true, "lit"},
                                                               {High, true, "ball"},
                                                               {Ultra, true, "unlit"},
                                                               {Low, false, "lit"},
                                                               {QualityLevel(9), false, "lit"}};
  for (const auto& [tier, glows, shader] : steps) {
    QualityFactory::SetQualityLevel(tier);
    EXPECT_EQ(object->At("Glow")->IsActive(), glows);
    EXPECT_EQ(object->Get<Model>()->SharedMaterial()->shader->name, shader);
  }
  object->DestroyNow();
  RunFrame();
  EXPECT_NO_THROW(QualityFactory::SetQualityLevel(Medium));
}

TEST_F(Settings, ASlowDeviceIsMarked) {
  Engine::SetTargetFrameRate(60);
  // At Medium, 40 frames of the wanted 60 count as slow and 55 do not; at Ultra even 40 leaves no
  // mark.
  const std::tuple<QualityLevel, double, const char*> cases[] = {
      {Medium, 40, "MediumLow"}, {Medium, 55, ""}, {Ultra, 40, ""}};
  for (const auto& [tier, framesPerSecond, mark] : cases) {
    Preferences::Remove("mark");
    QualityFactory::SetQualityLevel(tier);
    const auto probe = SceneObject::Create("Probe")->Add<QualityAnalyze>();
    probe->SetCollectNum(3);
    probe->CollectBefore("mark");
    // At 40 frames per second this runs 140 frames of 25 ms, 3.5 seconds in all, by which time the
    // probe has finished and removed itself.
    for (int frame = 0; frame < framesPerSecond * 3.5; ++frame) RunFrame(1 / framesPerSecond);
    EXPECT_FALSE(probe);
    EXPECT_EQ(Preferences::GetText("mark"), mark);
  }
}

TEST_F(Settings, TextsAndPicturesAreLookedUpAgainOnAChangeOfLanguage) {
  const support::FixtureContent content{
      {"chinese/texts.txt", "play=开始"},
      {"chinese/signs.atlas.svg",
       R"(<svg xmlns="http://www.w3.org/2000/svg"><svg id="coin" width="9" height="5"/></svg>)"}};
  // mValue shows as long as mKey has no text, and the image stays empty until its name is found.
  const auto sign = Build(R"({"LanguageText": {"mText": "Label", "mKey": "play", "mValue": "Play"},
    "Image": {}, "LanguageImage": {"mImage": ".", "mName": "coin"}, "children": [{"name": "Label", "Text": {}}]})");
  RunFrame();
  EXPECT_EQ(sign->At<Text>("Label")->GetText(), "Play");
  EXPECT_FALSE(sign->Get<Image>()->GetSprite());

  GlobeText::ReadGameText("chinese/texts");
  UISpriteAtlas::AddSpriteAtlas(Assets::Get<SpriteAtlas>("chinese/signs"));
  // No frame runs between this and the checks, so the components must update within the call.
  LanguageFactory::SetLanguage(Language::CHINESE);
  EXPECT_EQ(sign->At<Text>("Label")->GetText(), "开始");
  EXPECT_EQ(sign->Get<Image>()->Frame().Size(), Vec2(9, 5));
}

TEST_F(Settings, TheRenderSettingForwardersReachTheEnginesSettings) {
  QualityFactory::SetAntiAliasing(4);
  // Of the six values only this one is translated: 2 becomes an anisotropy of 16.
  QualityFactory::SetAnisotropicFiltering(2);
  QualityFactory::SetVSyncCount(1);
  QualityFactory::SetResolutionScalingFixedDPIFactor(0.5f);
  QualityFactory::SetMasterTextureLimit(1);
  QualityFactory::SetPixelLightCount(0);
  const Quality& quality = Graphics::Settings();
  EXPECT_EQ(std::tuple(quality.samples, quality.anisotropy, quality.verticalSync, quality.renderScale,
                       quality.textureLimit, quality.pixelLights),
            std::tuple(4, 16, 1, 0.5f, 1, 0));
}

}  // namespace
}  // namespace framework
