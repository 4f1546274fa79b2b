#include "games/types.h"

namespace games {

void RegisterGameTypes() {}

}  // namespace games
