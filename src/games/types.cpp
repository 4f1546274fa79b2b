#include "games/types.h"

#include "games/shared/types.h"

namespace games {

void RegisterGameTypes() { shared::RegisterSharedTypes(); }

}  // namespace games
