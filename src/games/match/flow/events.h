// The names of a match's inside messages, and what each carries.
#pragma once

#include "physics/shot_game.h"

namespace games::match {

struct GameDefine {
  static constexpr const char* CLICK_BALLSIDE = "onClick_ballSide";
  static constexpr const char* CLICK_CHAT = "onClick_chat";
  static constexpr const char* CLICK_SET = "onClick_set";
  static constexpr const char* CLICK_RULE = "onClick_rule";
  static constexpr const char* CLICK_QUIT = "onClick_quit";                      ///< kFromHud asks first.
  static constexpr const char* CLICK_CONTINUE = "game_result_onClick_continue";  ///< kRegame or kChangeTable.
  static constexpr const char* TIME_END = "player_time_end";
  static constexpr const char* DRAG_TO_SHOOT = "drag_to_shoot";                       ///< The power, a float.
  static constexpr const char* BALL_TO_POCKET_BOTTOM = physics::kBallToPocketBottom;  ///< The ball, an int.
  static constexpr const char* ALL_BALLS_STOP = physics::kAllBallsStop;
  static constexpr const char* CLOSE_CONNECT = "close_connect";
  static constexpr const char* TRY_CONNECT = "try_connect";
  static constexpr const char* HANDLE_GET_RELIEF = "handle_get_relief";  ///< The answer's Bytes.
  static constexpr const char* LEVEL_UP_ANI = "show_level_up_ani";       ///< Coins, an int64_t.
  static constexpr const char* GAME_RESULT_REAL_SHOW = "game_result_real_show";
  static constexpr const char* SHOW_GUIDE_BY_STEP = "show_guide_step";
  static constexpr const char* SHOW_GUIDE_END = "show_guide_end";

  static constexpr const char* kFromHud = "main_ui";
  static constexpr const char* kRegame = "regame";
  static constexpr const char* kChangeTable = "change_table";
};

}  // namespace games::match
