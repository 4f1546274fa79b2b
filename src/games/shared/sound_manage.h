// The sounds of the billiards scenes, and the player's switches for music, effects and vibration.
#pragma once

#include "games/prelude.h"

namespace games::shared {

class BLD_SoundManage : public Component {
 public:
  // Preference keys: 1 is on and 0 off.
  static constexpr const char* SAVE_KEY_MUSIC = "bld_sf_music";
  static constexpr const char* SAVE_KEY_SOUND = "bld_sf_sound";
  static constexpr const char* SAVE_KEY_SHAKE = "ld_sf_shake";

  static Ref<BLD_SoundManage> GetInstance();
  /// Applies the stored switches. On the first run it takes them from the host's settings file, or turns all on.
  static void Init();

  static void PlayEffectSound(const std::string& strSoundName, bool bLoop = false, float fVolume = 1);
  static void PlayBtnSound() { PlayEffectSound("sound_8ball_button"); }
  /// The clip that suits an impact, such as "ball_hit_ball", of a strength from 0 to 1; otherwise nothing.
  static void PlaySegmentationSound(const std::string& strKey, float fVolume);

  static void SetMusicOn(bool bIsMusicOn, bool bSaveNow);
  static void SetSoundOn(bool bIsSoundOn, bool bSaveNow);
  static void SetShakeOn(bool bIsShakeOn, bool bSaveNow);
  static bool GetShakeOn();

  static void Describe(Type<BLD_SoundManage>& type);
};

}  // namespace games::shared
