/*
 * Picks the clip and volume for an impact, and keeps the switches for music, effects and vibration
 * in step with the preferences. Init applies the stored switches or, on a first run, sets them
 * from the host's file. Each setter applies its switch at once and stores it, and the caller
 * decides whether that is also saved. The vibration switch lives in a service here, the other two
 * in SoundFactory.
 */
#include "games/shared/sound_manage.h"

#include "engine/core/text/strings.h"
#include "engine/io/files.h"
#include "framework/common/singleton.h"
#include "framework/resources/sound_factory.h"
#include "framework/state/globe_data.h"
#include "games/shared/constants.h"

namespace games::shared {
namespace {

// Stored switches are 0 or 1, so this value can only mean that nothing has been stored yet.
constexpr int kUnset = -1;

/// One clip, the strengths of an impact that it covers, and its volume at both ends of those.
struct SoundItemConf {
  std::string_view impact;
  const char* m_strSoundFileName;
  // A band that leaves out all four numbers covers strengths from 0 to 1 and plays at a volume
  // equal to the strength.
  float m_fMinVolume = 0, m_fMaxVolume = 1;
  float m_fPlayMinVolume = 0, m_fPlayMaxVolume = 1;
};

/// Where two bands meet, the first one holds.
constexpr SoundItemConf kBands[] = {
    {"ball_hit_ball", "sound_8ball_ball_1", 0.75f, 1, 0.75f, 1},
    {"ball_hit_ball", "sound_8ball_ball_2", 0.5f, 0.75f, 0.667f, 1},
    {"ball_hit_ball", "sound_8ball_ball_3", 0, 0.5f, 0, 1},
    {"ball_hit_board", "sound_8ball_side_1"},
    {"ball_hit_pocket", "sound_8ball_hit_corner"},
    {"ball_hit_pocket_bottom", "sound_8ball_fall"},
    {"stick_hit_ball", "sound_8ball_cue_ball_1"},
};

struct Vibration {
  bool m_bIsShakeOn = true;
};

void Store(const char* key, bool on, bool saveNow) {
  Preferences::SetInt(key, BooleanConstants::ToInt(on));
  if (saveNow) Preferences::Save();
}

bool IsStoredOn(const char* key) { return BooleanConstants::ToBoolean(Preferences::GetInt(key)); }

struct HostSettings {
  bool music = true;
  bool effects = true;
};

/// Lines 3 and 4 of the host's own settings file. One that cannot be read counts as missing.
HostSettings ReadHostSettings(const std::string& folder) {
  const auto file = folder.empty() ? std::nullopt : TryReadFile(Path(folder) / "setting.conf");
  if (!file) return {};
  std::vector<std::string> lines = SplitLines(AsText(*file));
  // A shorter file is filled up with empty lines, which count as off, so both reads stay in range.
  // Three lines that end in "1" give music on and effects off, whereas a missing file leaves both
  // on.
  lines.resize(4);
  return {lines[2] == "1", lines[3] == "1"};
}

}  // namespace

Ref<BLD_SoundManage> BLD_SoundManage::GetInstance() {
  return RegisteredOrMade<BLD_SoundManage>("BLD_SoundManage", Lasts::OneScene);
}

void BLD_SoundManage::Init() {
  // The music key alone decides whether this is a first run; once it is stored, the other two are
  // read without a check.
  if (Preferences::GetInt(SAVE_KEY_MUSIC, kUnset) == kUnset) {
    const HostSettings host = ReadHostSettings(GlobeData::GetInstance().m_pOrbelUserLoginData.szCocosWritablePath);
    SetMusicOn(host.music, false);
    SetSoundOn(host.effects, false);
    // No vibration switch is read from the host's file, so vibration starts out like the effects.
    // Only this last call asks for a save, after all three values are set.
    SetShakeOn(host.effects, true);
    return;
  }
  SoundFactory::GetInstance()->SetBackGroundMusicOff(IsStoredOn(SAVE_KEY_MUSIC));
  SoundFactory::GetInstance()->SetEffectSoundOff(IsStoredOn(SAVE_KEY_SOUND));
  Service<Vibration>().m_bIsShakeOn = IsStoredOn(SAVE_KEY_SHAKE);
}

void BLD_SoundManage::PlayEffectSound(const std::string& strSoundName, bool bLoop, float fVolume) {
  SoundFactory::GetInstance()->PlayEffectSound(strSoundName, bLoop, fVolume);
}

void BLD_SoundManage::PlaySegmentationSound(const std::string& strKey, float fVolume) {
  for (const SoundItemConf& band : kBands) {
    if (band.impact == strKey && band.m_fMinVolume <= fVolume && fVolume <= band.m_fMaxVolume) {
      // Strength 0.6 of "ball_hit_ball" falls in the second band: (0.6 - 0.5) / 0.25 is 0.4 of the
      // way, which gives a volume of about 0.8. At exactly 0.75 the first band wins and plays at
      // 0.75. A band's two strengths must differ, or this divides by zero.
      const float along = (fVolume - band.m_fMinVolume) / (band.m_fMaxVolume - band.m_fMinVolume);
      return PlayEffectSound(band.m_strSoundFileName, false,
                             std::lerp(band.m_fPlayMinVolume, band.m_fPlayMaxVolume, along));
    }
  }
}

void BLD_SoundManage::SetMusicOn(bool bIsMusicOn, bool bSaveNow) {
  SoundFactory::GetInstance()->SetBackGroundMusicOff(bIsMusicOn);
  Store(SAVE_KEY_MUSIC, bIsMusicOn, bSaveNow);
}

void BLD_SoundManage::SetSoundOn(bool bIsSoundOn, bool bSaveNow) {
  SoundFactory::GetInstance()->SetEffectSoundOff(bIsSoundOn);
  Store(SAVE_KEY_SOUND, bIsSoundOn, bSaveNow);
}

void BLD_SoundManage::SetShakeOn(bool bIsShakeOn, bool bSaveNow) {
  Service<Vibration>().m_bIsShakeOn = bIsShakeOn;
  Store(SAVE_KEY_SHAKE, bIsShakeOn, bSaveNow);
}

bool BLD_SoundManage::GetShakeOn() { return Service<Vibration>().m_bIsShakeOn; }

void BLD_SoundManage::Describe(Type<BLD_SoundManage>& type) {
  type.Base<Component>()
      .Static("GetInstance", GetInstance)
      .Static("Init", Init)
      .Static("PlayEffectSound", PlayEffectSound, {false, 1.f})
      .Static("PlayBtnSound", PlayBtnSound)
      .Static("PlaySegmentationSound", PlaySegmentationSound)
      .Static("SetMusicOn", SetMusicOn)
      .Static("SetSoundOn", SetSoundOn)
      .Static("SetShakeOn", SetShakeOn)
      .Static("GetShakeOn", GetShakeOn);
}

}  // namespace games::shared
