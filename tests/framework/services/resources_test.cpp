/*
 * Covers the resource layer: a label's files fill a cache keyed by type number and name, from
 * which panels, texts, sprites and sounds are taken. Resources writes its own small bundle, while
 * Sounds puts its sounds into the cache directly. The sprite tests follow a name through atlases,
 * single pictures and sheet frames to an Image. The sound tests step engine time and read a string
 * with one letter for each source.
 */
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "framework/common/common_method.h"
#include "framework/resources/asset_util.h"
#include "framework/resources/sound_factory.h"
#include "framework/resources/ui_sprite_atlas.h"
#include "framework/resources/ui_sprite_frame.h"
#include "tests/packing/content_test.h"
#include "tests/packing/fixture_content.h"

namespace framework {
namespace {

using testing::ElementsAre;

class Resources : public support::ContentTest {
 protected:
  support::FixtureContent m_content{
      {"hall/bundle.json", R"({"labels": ["hall"]})"},
      {"hall/Panel.json", R"({"children": [{"name": "Part"}]})"},
      {"hall/Hall.scene.json", R"({"children": [{"name": "Room"}]})"},
      {"hall/tips.txt", "Chalk the cue"},
      {"hall/signs.atlas.svg",
       R"(<svg xmlns="http://www.w3.org/2000/svg"><svg id="exit" width="10" height="6"/></svg>)"},
      {"hall/plate.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20" data-border="4"/>)"}};
  Ref<Image> m_image = SceneObject::Create("Image")->Add<Image>();
};

TEST_F(Resources, ALabelFillsTheCacheUntilItIsEmptied) {
  LoadLabels({"hall"});
  const auto panel = AssetsHelper::Get<SceneObject>("Panel");
  EXPECT_EQ(panel->Path(), "Warehouse/Panel");
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_EQ(panel->Parent()->ChildCount(), 1) << "a scene is not built";
  EXPECT_EQ(AssetUtil::GetAsset<TextAsset>("tips")->text, "Chalk the cue");
  EXPECT_THROW(AssetsHelper::Get<Sprite>("tips"), Error);

  AssetUtil::DestroyAsset(2);
  RunFrame();
  EXPECT_FALSE(panel);
  EXPECT_FALSE(AssetUtil::GetAsset(2, "tips"));
  AssetUtil::DestoryAsset();
  // DestroyAsset(2) emptied that type's table but kept it; after DestoryAsset the table itself is
  // gone, which is why the two warnings differ.
  EXPECT_FALSE(AssetUtil::GetAsset(2, "tips"));
  EXPECT_THAT(TakeLogged(LogLevel::Warning),
              ElementsAre("AssetUtil GetAsset() strKey=tips not exists", "AssetUtil GetAsset() iType=2 not exists"));

  EXPECT_FALSE(AssetUtil::LoadAssetAA("hall/none"));
  const auto tips = AssetUtil::LoadAssetAA<TextAsset>("hall/tips");
  ASSERT_TRUE(tips);
  // Loaded by address, it is cached under the whole address, whereas a label's assets go by their
  // file name.
  EXPECT_EQ(AssetUtil::GetAsset<TextAsset>("hall/tips"), tips);
}

TEST_F(Resources, AFailedLabelIsReportedOnce) {
  struct Listener : IAssetLoadEvent {
    MOCK_METHOD(void, SetCurrentProcess, (int, int, int, float), (override));
    MOCK_METHOD(void, LoadAssetError, (const std::string&), (override));
    MOCK_METHOD(void, LoadAssetFinal, (), (override));
  };
  // A strict mock fails on any call that is not expected, so neither progress nor a final event
  // may arrive, and the error is expected exactly once, however many frames follow.
  const auto listener = std::make_shared<testing::StrictMock<Listener>>();
  EXPECT_CALL(*listener, LoadAssetError(testing::HasSubstr("cellar")));
  const auto holder = SceneObject::Create("Holder");
  holder->Add<AssetAALoader>()->StartLoad(listener, holder, "cellar");
  RunFrames(5);
}

TEST_F(Resources, ASpriteByNameLooksTheSameEachTime) {
  LoadLabels({"hall"});
  for (int i = 0; i < 2; ++i) {
    UISpriteAtlas::AddSpriteAtlas(AssetUtil::GetAsset<SpriteAtlas>("signs"));
    CommonMethod::ChangeSpriteFromAssets(m_image, "exit");
    EXPECT_EQ(m_image->Frame().Size(), Vec2(10, 6));
    CommonMethod::ChangeSpriteFromAssets(m_image, "plate");
    // tips is a text, not a sprite, so the image keeps the plate and its size of 30 by 20.
    CommonMethod::ChangeSpriteFromAssets(m_image, "tips");
    EXPECT_EQ(m_image->Frame().Size(), Vec2(30, 20));
    EXPECT_GT(m_image->GetSprite()->border.left, 0);
  }

  const auto first = UISpriteAtlas::GetSprite("exit");
  const auto rival = std::make_shared<SpriteAtlas>();
  rival->name = "rival";
  rival->sprites = {first->Copy()};
  UISpriteAtlas::AddSpriteAtlas(rival);
  EXPECT_EQ(UISpriteAtlas::GetSprite("exit"), first);
  EXPECT_THAT(TakeLogged(LogLevel::Warning), ElementsAre("target sprite: [exit] already loaded, skip"));
}

TEST_F(Resources, ASheetFrameHasItsOwnRotation) {
  const std::string sheet = Folders::Data() / "sheet";
  WriteFile(sheet + ".png", Bitmap(64, 256).EncodePng());
  WriteTextFile(sheet + ".plist", R"(<plist><dict><key>frames</key><dict>
    <key>ball_big.png</key><dict><key>frame</key><string>{{10,5},{40,20}}</string><key>rotated</key><true/></dict>
    <key>ball.png</key><dict><key>frame</key><string>{{0,100},{8,4}}</string><key>rotated</key><false/></dict>
    <key>cue.png</key><dict><key>frame</key><string>{{0,120},{30,2}}</string><key>rotated</key><false/></dict>
    </dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>size</key><string>{64,256}</string></dict>
    </dict></plist>)");
  UISpriteFrame::AddPlist(sheet + "_missing");
  UISpriteFrame::AddPlist(sheet);
  UISpriteFrame::SetSprite("ball_big", m_image);
  ASSERT_TRUE(m_image->GetSprite());
  // A rotated frame swaps its sides, 40 by 20 becoming 20 by 40, and y counts from the bottom: 256
  // - 5 - 40 = 211.
  EXPECT_EQ(m_image->GetSprite()->rect, (Rect{10, 211, 20, 40}));
  EXPECT_NEAR(m_image->GetObject().LocalEuler().z, 90, 0.01);
  // Size and rotation are looked up differently: the 8 by 4 size comes from ball.png itself, the
  // 90 degrees from the first frame whose name begins with ball.
  UISpriteFrame::SetSprite("ball", m_image);
  EXPECT_NEAR(m_image->GetObject().LocalEuler().z, 90, 0.01) << "ball_big.png is the first frame that begins so";
  EXPECT_EQ(m_image->Frame().Size(), Vec2(8, 4));
  UISpriteFrame::SetSprite("cue", m_image);
  EXPECT_NEAR(m_image->GetObject().LocalEuler().z, 0, 0.01);
  EXPECT_EQ(UISpriteFrame::GetSpriteWithFile(sheet + ".png")->name, "sheet");
}

class Sounds : public support::EngineTest {
 protected:
  Sounds() {
    for (const char* name : {"hit", "pot", "bgm"})
      AssetUtil::SetAsset(0, name, std::make_shared<Sound>(name, Bytes(), 1));
  }

  /// The first letter of what each source plays, in the order they were made; "-" for a silent one.
  std::string Playing() const {
    std::string letters;
    for (const auto& source : Sources()) letters += source->IsPlaying() ? source->GetSound()->Name()[0] : '-';
    return letters;
  }
  std::vector<Ref<SoundSource>> Sources() const { return m_sounds->GetObject().GetAll<SoundSource>(); }

  Ref<SoundFactory> m_sounds = SoundFactory::GetInstance();
};

TEST_F(Sounds, AnEleventhEffectTakesTheLastSource) {
  for (int i = 0; i < 10; ++i) m_sounds->PlayEffectSound("hit");
  m_sounds->PlayEffectSound("pot");
  // Stops only the first source that plays hit; the eight others go on, and pot holds the tenth
  // place that it took over.
  m_sounds->StopEffectSound("hit");
  EXPECT_EQ(Playing(), "-hhhhhhhhp");
  m_sounds->DelayPlayEffectSound("hit", 1.2f);
  RunFor(1.1);
  // The earlier effects have ended by now, and index 3 picks the fourth source. The delayed hit
  // follows 1.2 seconds after its request and takes the first free one.
  m_sounds->PlayEffectSound("pot", false, 1, 3);
  EXPECT_EQ(Playing(), "---p------");
  RunFor(0.2);
  EXPECT_EQ(Playing(), "h--p------");
}

TEST_F(Sounds, MusicThatIsOnOnlyChangesItsLoopingAndVolume) {
  m_sounds->PlayBackGroundMusic("bgm");
  RunFor(2.5);
  // The extension is ignored, so this is the music already on. It was looping in its third second;
  // without looping it ends at 3.0, while a restart here would have played until 3.5.
  m_sounds->PlayBackGroundMusic("bgm.mp3", false, 0.2f);
  RunFor(0.4);
  EXPECT_EQ(Playing(), "b");
  EXPECT_EQ(Sources()[0]->Volume(), 0.2f);
  RunFor(0.2);
  m_sounds->PlayBackGroundMusic("bgm");
  EXPECT_EQ(Playing(), "-");
}

TEST_F(Sounds, SwitchesAndVolumesAreKept) {
  m_sounds->PlayEffectSound("hit");
  // False silences and true restores, as the volumes below show; the volume set meanwhile is
  // remembered but not heard until then.
  m_sounds->SetEffectSoundOff(false);
  m_sounds->SetEffectSoundVolume(0.8f);
  EXPECT_EQ(Sources()[0]->Volume(), 0);
  EXPECT_EQ(Preferences::GetText("effectSoundOnOff"), "False");
  RestartEngine();
  m_sounds = SoundFactory::GetInstance();
  m_sounds->PlayEffectSound("unknown");
  EXPECT_EQ(Sources()[0]->Volume(), 0);
  m_sounds->SetEffectSoundOff(true);
  EXPECT_EQ(Sources()[0]->Volume(), 0.8f);

  // Preferences are read when the instance is created, so the old one must go before the bad text
  // can be noticed.
  SoundFactory::DestoryInstance();
  Preferences::SetText("backGroundOnOff", "maybe");
  EXPECT_THROW(SoundFactory::GetInstance(), FormatError);
}

}  // namespace
}  // namespace framework
