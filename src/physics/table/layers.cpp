/*
 * Sets which layers collide and gives them their names. Everything is separated first and single
 * pairs are joined afterwards, so layers whose pair is not joined here pass through each other. A
 * ball's layer therefore decides what it can touch, and moving it to a pocket layer changes its
 * surroundings.
 */
#include "physics/table/layers.h"

#include "engine/scene/layers.h"

namespace physics {

void InitCollisionMatrix(World& world) {
  world.SeparateAllLayers();
  for (const int ball : {LI_COMM_BALL, LI_WHITE_BALL}) {
    for (const int other : {LI_TABLE_BOTTOM, LI_TABLE_BOARD, LI_TABLE_POCKET, LI_COMM_BALL, LI_CEILING}) {
      world.SetLayersMeet(ball, other, true);
    }
  }
  // Neither pocket layer meets the cloth or another ball, so a ball there can sink. The first
  // still meets the jaws; the second instead meets the wall of LI_POCKET_HAS_BALL_IN_2.
  world.SetLayersMeet(LI_IN_POCKET_BALL, LI_TABLE_BOARD, true);
  world.SetLayersMeet(LI_IN_POCKET_BALL, LI_POCKET_HAS_BALL_IN, true);
  world.SetLayersMeet(LI_IN_POCKET_BALL_2, LI_POCKET_HAS_BALL_IN, true);
  world.SetLayersMeet(LI_IN_POCKET_BALL_2, LI_POCKET_HAS_BALL_IN_2, true);
}

void NameLayers() {
  static constexpr std::pair<int, const char*> kNames[] = {{LI_TABLE_BOTTOM, "TableBottom"},
                                                           {LI_TABLE_BOARD, "TableBoard"},
                                                           {LI_TABLE_POCKET, "TablePocket"},
                                                           {LI_COMM_BALL, "CommBall"},
                                                           {LI_WHITE_BALL, "WhiteBall"},
                                                           {LI_NO_VISIBLE, "NoVisible"},
                                                           {LI_CEILING, "Ceiling"},
                                                           {LI_IN_POCKET_BALL, "InPocketBall"},
                                                           {LI_POCKET_HAS_BALL_IN, "PocketHasBallIn"},
                                                           {LI_IN_POCKET_BALL_2, "InPocketBall2"},
                                                           {LI_POCKET_HAS_BALL_IN_2, "PocketHasBallIn2"}};
  for (const auto& [layer, name] : kNames) Layers::AddBuiltInName(layer, name);
}

}  // namespace physics
