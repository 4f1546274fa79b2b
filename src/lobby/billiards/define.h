// The billiards lobby's constants.
#pragma once

namespace lobby {

/// A start record with this game id opens the lobby. It is no game: "base_config.xml" alone knows it.
inline constexpr int kLobbyGameId = 1000;

struct BLD_Define {
  static constexpr char MUSIC_SWITCH_ON_OFF[] = "bld_music_switch_on_off";
  static constexpr char SOUND_SWITCH_ON_OFF[] = "bld_sound_switch_on_off";
  static constexpr char VIBRATE_SWITCH_ON_OFF[] = "bld_vibrate_switch_on_off";

  // For behaviour records
  static constexpr char BHV_TEMP_C_LOBBY[] = "bld_lobby";
  static constexpr char BHV_TEMP_C_8BALL[] = "bld_8ball";
  static constexpr char BHV_TEMP_C_SNOOKER[] = "bld_snooker";
  static constexpr char BHV_TEMP_C_9BALL[] = "bld_9ball";
  static constexpr int BLD_BEHAVIOR_TYPE = 24;
  enum BHV { HTTP_OK = 1, CLICK_GAME };
  enum B_CLICK_GAME { CLICK_8BALL = 1, CLICK_SNOOKER, CLICK_9BALL };
};

}  // namespace lobby
