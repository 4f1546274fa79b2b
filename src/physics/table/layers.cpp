#include "physics/table/layers.h"

namespace physics {

void InitCollisionMatrix(World& world) {
  world.SeparateAllLayers();
  for (const int ball : {LI_COMM_BALL, LI_WHITE_BALL}) {
    for (const int other : {LI_TABLE_BOTTOM, LI_TABLE_BOARD, LI_TABLE_POCKET, LI_COMM_BALL, LI_CEILING}) {
      world.SetLayersMeet(ball, other, true);
    }
  }
  world.SetLayersMeet(LI_IN_POCKET_BALL, LI_TABLE_BOARD, true);
  world.SetLayersMeet(LI_IN_POCKET_BALL, LI_POCKET_HAS_BALL_IN, true);
  world.SetLayersMeet(LI_IN_POCKET_BALL_2, LI_POCKET_HAS_BALL_IN, true);
  world.SetLayersMeet(LI_IN_POCKET_BALL_2, LI_POCKET_HAS_BALL_IN_2, true);
}

}  // namespace physics
