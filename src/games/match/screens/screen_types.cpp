/*
 * Registers four screen components under their own class names, which has to happen before
 * anything looks them up by name.
 */
#include "games/match/screens/screen_types.h"

#include "games/match/screens/game_animations.h"
#include "games/match/screens/matching_screen.h"
#include "games/match/screens/player_card.h"
#include "games/match/screens/result_screens.h"

namespace games::match {

void RegisterScreenTypes() {
  Register<GameAnimations>("GameAnimations");
  Register<MatchingScreen>("MatchingScreen");
  Register<PlayerCard>("PlayerCard");
  Register<ResultScreens>("ResultScreens");
}

}  // namespace games::match
