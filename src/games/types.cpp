/*
 * Registers the types of the games under fixed names, through one function for each area and game.
 * Within each area the match types go first, because eight-ball and snooker classes name them as
 * their bases; keep that order when adding an area.
 */
#include "games/types.h"

#include "games/eightball/chat.h"
#include "games/eightball/game_scene.h"
#include "games/eightball/hud.h"
#include "games/eightball/private_room/history_page.h"
#include "games/eightball/private_room/pop_ups.h"
#include "games/eightball/screens.h"
#include "games/eightball/table_view.h"
#include "games/eightball/tutorial/guide_layer.h"
#include "games/match/chat/chat_types.h"
#include "games/match/screens/screen_types.h"
#include "games/match/table/table_types.h"
#include "games/shared/types.h"
#include "games/snooker/chat.h"
#include "games/snooker/game_scene.h"
#include "games/snooker/hud.h"
#include "games/snooker/screens.h"
#include "games/snooker/table_view.h"

namespace games {

void RegisterGameTypes() {
  shared::RegisterSharedTypes();
  match::RegisterTableTypes();
  eightball::RegisterTableTypes();
  snooker::RegisterTableTypes();
  match::RegisterScreenTypes();
  eightball::RegisterScreenTypes();
  snooker::RegisterScreenTypes();
  match::RegisterChatTypes();
  eightball::RegisterChatTypes();
  snooker::RegisterChatTypes();
  match::RegisterHudTypes();
  eightball::RegisterHudTypes();
  snooker::RegisterHudTypes();

  // These are registered without naming a base, unlike the two game scenes below.
  Register<eightball::EB_GuideLayer>("EB_GuideLayer");
  Register<eightball::EbFdHistoryResultPage>("EbFdHistoryResultPage");
  Register<eightball::EbFdTableInfoPopUp>("EbFdTableInfoPopUp");
  Register<eightball::EbFdSharePopUp>("EbFdSharePopUp");

  // Registered ahead of the two scenes that give it as their base.
  Register<match::MatchScene>("MatchScene");
  RegisterDerived<eightball::EB_GameScene, match::MatchScene>("EB_GameScene");
  RegisterDerived<snooker::SNK_GameScene, match::MatchScene>("SNK_GameScene");
}

}  // namespace games
