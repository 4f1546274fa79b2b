/*
 * Ties the shared components, and the enums nested in two of them, to text names in a single call.
 * The names are plain strings, so renaming a class in C++ leaves the name it is looked up by
 * unchanged.
 */
#include "games/shared/types.h"

#include "games/shared/draw_test_trace.h"
#include "games/shared/loading_layer.h"
#include "games/shared/panels/ani_get_award.h"
#include "games/shared/panels/msg_box.h"
#include "games/shared/panels/rule_layer.h"
#include "games/shared/panels/set_layer.h"
#include "games/shared/sound_manage.h"

namespace games::shared {

void RegisterSharedTypes() {
  Register<DrawTestTrace>("DrawTestTrace");
  Register<BLD_SoundManage>("BLD_SoundManage");
  Register<BLD_SetLayer>("BLD_SetLayer");
  Register<BLD_Toggle_Ex>("BLD_Toggle_Ex");
  Register<BLD_RuleLayer>("BLD_RuleLayer");
  RegisterDerived<BLD_MsgBox, MsgBoxLogic>("BLD_MsgBox");

  using enum BLD_LoadingLayer::ShowType;
  // The values are listed by hand: one that is added to ShowType has no text name until it is
  // added here too.
  RegisterEnum<BLD_LoadingLayer::ShowType>(
      "BLD_LoadingLayer.ShowType",
      {{"ST_NO_TYPE", ST_NO_TYPE}, {"ST_LOBBY", ST_LOBBY}, {"ST_8BALL", ST_8BALL}, {"ST_SNOOKER", ST_SNOOKER}});
  Register<BLD_LoadingLayer>("BLD_LoadingLayer");

  using enum BLD_AniGetAward::AwardType;
  RegisterEnum<BLD_AniGetAward::AwardType>("BLD_AniGetAward.AwardType",
                                           {{"DEFAULT", DEFAULT}, {"LEVEL_UP", LEVEL_UP}, {"GET_RELIEF", GET_RELIEF}});
  Register<BLD_AniGetAward>("BLD_AniGetAward");
}

}  // namespace games::shared
