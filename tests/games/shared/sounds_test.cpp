/*
 * Checks which sounds the billiards games play and how the player's switches and sensitivity are
 * kept. Impacts go through the shot services and come out as a clip and a volume, which the
 * fixture records. The switches exist twice, live in the sound services and stored in the
 * preferences, so tests compare both. For the sensitivity, the value in memory is told apart from
 * the one written to disk.
 */
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "framework/state/globe_data.h"
#include "games/shared/panels/set_layer.h"
#include "games/shared/shot_services.h"
#include "games/shared/sound_manage.h"
#include "net/transport/receivers.h"
#include "physics/shot_game.h"
#include "tests/games/shared/shared_fixture.h"

namespace games::shared {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BilliardsSounds : public SharedTest {
 protected:
  /// Music, effects and vibration.
  using Switches = std::array<int, 3>;

  // In all three places 1 means switched on, whatever the getters are called: the click below that
  // turns the music off leaves a 0.
  static Switches Live() {
    const Ref<SoundFactory> sounds = SoundFactory::GetInstance();
    return {sounds->GetBackGroundMusicOff(), sounds->GetEffectSoundOff(), BLD_SoundManage::GetShakeOn()};
  }
  // The -1 marks a key that was never stored, which differs from a stored 0. The vibration key
  // starts with "ld", unlike the other two.
  static Switches Stored() {
    return {Preferences::GetInt("bld_sf_music", -1), Preferences::GetInt("bld_sf_sound", -1),
            Preferences::GetInt("ld_sf_shake", -1)};
  }
  /// Whether any file of the data folder mentions the key.
  static bool IsOnDisk(std::string_view key) {
    // Looks at the files directly in the data folder and not into its subfolders.
    return std::ranges::any_of(std::filesystem::directory_iterator(Folders::Data()), [&](const auto& file) {
      return file.is_regular_file() && ReadTextFile(file).find(key) != std::string::npos;
    });
  }
};

TEST_F(BilliardsSounds, AnImpactPlaysTheClipOfItsBand) {
  // The clip depends on the band of the strength, and for two balls the volume is scaled within
  // it. In the middle band it is about 1.334 times the strength, so 0.5 gives 0.667; the weak hit
  // is doubled, from 0.2 to 0.4. The other impacts here keep their strength as volume.
  const struct {
    const char* impact;
    float strength;
    const char* clip;
    float volume;
  } cases[] = {
      {"ball_hit_ball", 0.75f, "sound_8ball_ball_1", 0.75f}, {"ball_hit_ball", 0.6f, "sound_8ball_ball_2", 0.8002f},
      {"ball_hit_ball", 0.5f, "sound_8ball_ball_2", 0.667f}, {"ball_hit_ball", 0.2f, "sound_8ball_ball_3", 0.4f},
      {"ball_hit_board", 1, "sound_8ball_side_1", 1},        {"ball_hit_pocket", 0.5f, "sound_8ball_hit_corner", 0.5f},
      {"ball_hit_pocket_bottom", 1, "sound_8ball_fall", 1},  {"stick_hit_ball", 0.3f, "sound_8ball_cue_ball_1", 0.3f},
  };
  // The services have to be connected before they are fetched.
  ConnectShotServices();
  const physics::ShotServices& services = Service<physics::ShotServices>();
  for (const auto& [impact, strength, clip, volume] : cases) {
    services.Play(impact, strength);
    EXPECT_THAT(TakeHeard(), ElementsAre(clip));
    EXPECT_NEAR(m_lastVolume, volume, 1e-4) << impact << " at " << strength;
  }
  // A strength above 1 is not cut down to 1: nothing plays. The same goes for an impact without a
  // clip.
  services.Play("ball_hit_ball", 1.2f);
  services.Play("ball_hit_lamp", 0.5f);
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(BilliardsSounds, TheFirstRunFollowsTheHostsSettings) {
  // The third line of the file decides the music, the fourth both effects and vibration; either
  // line ending will do. A file that stops before them turns all three off, while no file at all
  // leaves them on. That case must come first, since the later ones leave their file in the
  // folder.
  const std::pair<const char*, Switches> cases[] = {
      {nullptr, {1, 1, 1}}, {"a\r\nb\r\n1\r\n0\r\n", {1, 0, 0}}, {"1\n1\n0\n1", {0, 1, 1}}, {"1\n1\n", {0, 0, 0}}};
  GlobeData::GetInstance().m_pOrbelUserLoginData.szCocosWritablePath = Folders::Data() / "host";
  for (const auto& [file, wanted] : cases) {
    // With the preferences empty, Init takes this for a first run. Otherwise the values stored by
    // the previous case would win over the file.
    Preferences::Clear();
    if (file) WriteTextFile(Folders::Data() / "host/setting.conf", file);
    BLD_SoundManage::Init();
    EXPECT_EQ(Live(), wanted);
    EXPECT_EQ(Stored(), wanted);
  }
}

TEST_F(BilliardsSounds, ALaterRunTakesAnUnsetSwitchAsOffAndStoresNothing) {
  // One stored switch is enough to make this a later run, so the host's settings are not asked for
  // the other two.
  Preferences::SetInt("bld_sf_music", 1);
  BLD_SoundManage::Init();
  EXPECT_EQ(Live(), (Switches{1, 0, 0}));
  EXPECT_EQ(Stored(), (Switches{1, -1, -1}));
}

TEST_F(BilliardsSounds, ThePanelOpensQuietlyAndItsSwitchesAreStored) {
  struct Listener : IHandleMsgDispatcher {
    void HandleMsgDispatcher(int, ByteView) override {}
    void HandleInteralMsgDispatcher(const std::string& name, const MsgContent& content) override {
      messages.emplace_back(name, content.As<bool>());
    }
    const std::string& GetKey() const override { return key; }
    std::string key;
    std::vector<std::pair<std::string, bool>> messages;
  };
  const auto listener = std::make_shared<Listener>();
  // Registered before the panel opens, so that a message sent merely by setting the switches to
  // their current state would be caught.
  InsideMsgUtil::RegisterDefaultHandleMsgDispatcher(listener);
  BLD_SoundManage::Init();
  const auto panel = Place<BLD_SetLayer>("8ball_set_Layer");
  panel->Show();
  EXPECT_THAT(TakeHeard(), ElementsAre("sound_8ball_settings"));
  EXPECT_THAT(listener->messages, IsEmpty());

  const Ref<SceneObject> knob = panel->At("content_node/ToggleMusic/Btn_Music");
  Click(knob);
  EXPECT_EQ(knob->LocalPosition().x, -50);
  EXPECT_EQ(knob->At<Image>("../Btn_Music_bg")->GetSprite()->name, "8ball_set_off");
  EXPECT_THAT(listener->messages, ElementsAre(std::pair("bld_music_switch_on_off", false)));
  // A click on the background works like one on the knob.
  Click(panel->At("content_node/ToggleShake/Btn_Shake_bg"));
  EXPECT_THAT(TakeHeard(), ElementsAre("sound_8ball_button", "sound_8ball_button"));
  EXPECT_EQ(Stored(), (Switches{0, 1, 0}));

  // The effects are already off when the click would sound, so this switch makes no noise, unlike
  // the two before it.
  Click(panel->At("content_node/ToggleSound/Btn_Sound"));
  EXPECT_THAT(TakeHeard(), IsEmpty());
  EXPECT_EQ(Live(), (Switches{0, 0, 0}));
}

TEST_F(BilliardsSounds, TheSensitivityAppliesAtOnceAndIsSavedLater) {
  const auto panel = Place<BLD_SetLayer>("8ball_set_Layer");
  panel->Show();
  Drag(panel->At("content_node/Sensitivity/Slider/Run/Handle"), {400, 0});
  EXPECT_EQ(Preferences::GetFloat("bld_set_sensitivitas"), 2);
  // The preference has changed in memory, but the file is written a little later. Half a second is
  // enough for that.
  EXPECT_FALSE(IsOnDisk("bld_set_sensitivitas"));
  RunFor(0.5);
  EXPECT_TRUE(IsOnDisk("bld_set_sensitivitas"));

  // Empties the file as well. Without the save, the key written a moment ago would still be found
  // and the last check would prove nothing.
  Preferences::Clear();
  Preferences::Save();
  panel->SetSensitivitas(0.7f);
  // No time is run between setting the value and closing, so the close button has to save without
  // the usual delay.
  Click(panel->At("content_node/btn_close"));
  EXPECT_TRUE(IsOnDisk("bld_set_sensitivitas"));
}

}  // namespace
}  // namespace games::shared
