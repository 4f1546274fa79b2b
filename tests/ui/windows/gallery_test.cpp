/*
 * Plays the gallery's window, message and sound pages with the mouse and checks what a user would
 * see and hear. Single pixels of captured pictures stand for dimming, blocking and blur, while the
 * notes and the objects' active state stand for the rest. Many checks sit just before and just
 * after a moment in time, so the lengths of the runs matter.
 */
#include "tests/ui/gallery_test.h"

#include "engine/canvas/controls/toggle.h"
#include "engine/core/text/strings.h"
#include "media/sound/sound_manager.h"

namespace ui {
namespace {

using support::Shows;
using testing::ElementsAre;
using testing::HasSubstr;

class Gallery : public GalleryTest {
 protected:
  Gallery() { Graphics::Open(); }

  /// The sharpest step in brightness between neighbouring pixels across the sidebar's heading.
  static int Sharpness(const Bitmap& picture) {
    int most = 0;
    // Compares the red channel along one pixel row of the picture. A crisp heading gives steps
    // above 80, a blurred one stays below 12.
    for (int x = 20; x < 220; ++x) most = std::max(most, std::abs(picture.At(x + 1, 674).r - picture.At(x, 674).r));
    return most;
  }
};

TEST_F(Gallery, WindowsStackByLayerAndOnlyTheTopOneDims) {
  OpenPage("WindowsPage");
  Screenshot("windows");
  Click(ControlOf("Layers"));
  const Target low = AwaitWindow("LowWindow");
  // A spot near the right edge, taken while one window dims the page. Three windows must later
  // leave it at exactly this colour, so the dimming does not add up.
  const Pixel dimmedOnce = Screenshot("one_window").At(1270, 700);
  Click(low->At("Panel/Body/Next"));
  const Target high = AwaitWindow("HighWindow");
  Click(high->At("Panel/Body/Next"));
  const Target normal = AwaitWindow("NormalWindow");

  const auto each = [&](auto read) { return std::vector<int>{read(high), read(normal), read(low)}; };
  // The windows were opened low, high, normal, yet the orders follow the layers, 200 apart.
  EXPECT_THAT(each([](Target window) { return window->Get<Canvas>()->order; }), ElementsAre(19800, 19600, 19400));
  EXPECT_THAT(each([](Target window) { return window->At("WindowBG")->IsActive(); }), ElementsAre(1, 0, 0));
  EXPECT_EQ(Screenshot("stack").At(1270, 700), dimmedOnce);

  for (const Target& window : {high, normal, low}) {
    Click(window->At("Panel/Close"));
    EXPECT_FALSE(window->IsActive());
  }
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre());
}

TEST_F(Gallery, ABlockingWindowCullsWhatIsBehindIt) {
  OpenPage("WindowsPage");
  // The wall's colour before the window opens, to be found again once the blocking ends.
  const Pixel wall = Screenshot("windows").At(1270, 360);
  Click(ControlOf("Blocking"));
  const Target window = AwaitWindow("BlockingWindow");
  EXPECT_THAT(Screenshot("blocking").At(1270, 360), Shows("#000000"));
  Click(window->At("Panel/Body/Next"));
  EXPECT_EQ(Screenshot("unblocked").At(1270, 360), wall);
}

TEST_F(Gallery, TheBlurredCopyIsSoftAndAClickBesideTheWindowEndsIt) {
  OpenPage("WindowsPage");
  EXPECT_GT(Sharpness(Graphics::Capture()), 80);
  Click(ControlOf("Blur"));
  const Target window = AwaitWindow("BlurWindow");
  const Bitmap blurred = Screenshot("blur");
  EXPECT_LT(Sharpness(blurred), 12);
  EXPECT_GT(blurred.At(140, 674).r, 25) << "the heading still glows through";
  Click(Vec2(100, 100));
  // The click only begins the closing: the window is still active now and gone 0.3 seconds later.
  EXPECT_TRUE(window->IsActive());
  RunFor(0.3);
  EXPECT_FALSE(window->IsActive());
  EXPECT_FALSE(Windows().isBlur);
}

TEST_F(Gallery, TweensWaitAreaAndBlockWindow) {
  OpenPage("WindowsPage");
  Click(ControlOf("Tweens"));
  const Target sliding = AwaitWindow("SlidingWindow");
  Click(sliding->At("Panel/Close"));
  RunFor(0.1);
  // A tenth of a second into the closing, the panel has slid down but the window is still there.
  EXPECT_LT(sliding->At("Panel")->LocalPosition().y, -20);
  RunFor(0.3);
  EXPECT_FALSE(sliding->IsActive());

  Click(ControlOf("Wait area"));
  const Target waiting = AwaitWindow("WaitingWindow");
  Screenshot("waiting");
  Click(waiting->At("Panel/Body/Next"));
  // The wait area swallows this click. The same click works after 1.5 seconds.
  EXPECT_TRUE(waiting->IsActive());
  RunFor(1.5);
  Click(waiting->At("Panel/Body/Next"));
  EXPECT_FALSE(waiting->IsActive());

  Click(ControlOf("Busy"));
  RunFor(1);
  Screenshot("busy");
  Click(ControlOf("Tweens"));
  // While the gallery is busy, the click that opened the sliding window earlier has no effect.
  EXPECT_FALSE(sliding->IsActive());
  RunFor(1);
  EXPECT_FALSE(Windows().IsBlockWindowOpen());
}

TEST_F(Gallery, MessagesAreAnsweredWithTheMouse) {
  const Target page = OpenPage("MessagesPage");
  const auto notes = [&] { return page->At<Text>("Notes/Text")->GetText(); };
  // Each row names the card, the button's path below the box's panel, and the word the answer must
  // leave in the notes.
  for (const auto& [card, button, note] : {std::array{"Notice", "Close", "closed"},
                                           {"Question", "Body/Cancel", "cancelled"},
                                           {"Countdown", "Body/Confirm", "confirmed"}}) {
    Click(ControlOf(card));
    const Target box = AwaitWindow("MsgBoxWindow");
    Screenshot(card);
    Click(box->At("Panel")->At(button));
    EXPECT_THAT(notes(), HasSubstr(note));
  }
  Click(ControlOf("Queue"));
  RunFor(9.5);
  // Read from the bottom up, the boxes were noted in the order 1, 2, 3, with nobody answering
  // them.
  EXPECT_THAT(notes(), testing::ContainsRegex("Box 3.*\nBox 2.*\nBox 1"));

  Click(ControlOf("Tip"));
  const Target tip = AwaitWindow("LightMsgWindow");
  Screenshot("tip");
  Click(ControlOf("Lasting tip"));
  // Five seconds outlast an ordinary tip, which is gone after about two. The lasting one goes at
  // the second click of its toggle.
  RunFor(5);
  EXPECT_TRUE(tip->IsActive());
  Click(ControlOf("Lasting tip"));
  EXPECT_FALSE(tip->IsActive());
  Click(ControlOf("Lasting tip"));
  Click(ControlOf("Tip"));
  EXPECT_FALSE(ControlOf("Lasting tip")->Get<Toggle>()->IsOn()) << "the tip took the lasting one's place";
  // The two runs enclose the tip's life: still there at 1.9 seconds, gone at 2.1.
  RunFor(1.9);
  EXPECT_TRUE(tip->IsActive());
  RunFor(0.2);
  EXPECT_FALSE(tip->IsActive());
}

TEST_F(Gallery, APageFollowsItsEditedScript) {
  const auto scripts = content::FileSystem::Get().GetAllAssetAt<TextAsset>("Lua").Get();
  const auto script =
      std::ranges::find_if(scripts, [](const auto& file) { return file->name.starts_with("SoundPage"); });
  ASSERT_NE(script, scripts.end());
  // The edited class must be loaded before the page opens. Its card is then called Chalk, and its
  // note begins with Cue.
  lua::ClassLuaGlobal::Get()->LoadClass(Replace(Replace((*script)->text, "\"Effect\"", "\"Chalk\""), "Win", "Cue"));

  const Target page = OpenPage("SoundPage");
  Click(ControlOf("Chalk"));
  EXPECT_THAT(page->At<Text>("Notes/Text")->GetText(), testing::StartsWith("Cue"));
}

TEST_F(Gallery, SoundsPlayAndSlidersSetVolumes) {
  const Target page = OpenPage("SoundPage");
  std::vector<std::string> played;
  // Added after the page is open, so the sound of the tab's own click is not in the list.
  Audio::Started().Add(page, [&](SoundSource& source) { played.push_back(source.GetObject().Name()); });
  Click(ControlOf("Shot"));
  RunFor(1.3);
  Click(ControlOf("Music"));
  // The match is exact and in order: the button's sound, three sounds of the shot within 1.3
  // seconds, then the music and its button.
  EXPECT_THAT(played, testing::ElementsAre("Default_Button_M", "Cue", "Ball", "Pocket", "Lounge", "Default_Button_M"));
  Click(ControlOf("Ambience"));
  EXPECT_THAT(played, testing::Contains("Room"));
  Click(ScreenPoint(ControlOf("Effects volume"), {0.5f, 0.5f}));
  EXPECT_NEAR(media::SoundManager::Get()->GetEffectSoundVolume(), 0.5f, 0.02f);
  // Moving the effects slider leaves the music at 0.8, so each slider sets its own volume.
  EXPECT_FLOAT_EQ(media::SoundManager::Get()->GetBackGroundMusicVolume(), 0.8f);
  Click(ScreenPoint(ControlOf("Music volume"), {0.5f, 0.5f}));
  EXPECT_NEAR(media::SoundManager::Get()->GetBackGroundMusicVolume(), 0.5f, 0.02f);
  Screenshot("sound");
}

}  // namespace
}  // namespace ui
