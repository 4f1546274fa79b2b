// Builds the colliders of a cushion.
#pragma once

#include "physics/table/table_description.h"

namespace physics {

struct BoardUnitShape {
  /// The nose and both jaws as thin plates at `height`, each with a trigger just in front of it. A collider is named
  /// for its cushion and its part: "Board_Leftpart_mid".
  static std::vector<Collider> CreateBoard(const CushionDescription& cushion, float height,
                                           const ContactSurface& surface);
};

}  // namespace physics
