/*
 * Binds string names to the drag enum and the engine's classes, then names the layers; scene data
 * refers to these strings, so changing one breaks whatever uses it.
 */
#include "physics/register_types.h"

#include "physics/eight_ball_physics.h"
#include "physics/snooker_physics.h"

namespace physics {

void RegisterPhysicsTypes() {
  using enum DragChangeTypeDef;
  RegisterEnum<DragChangeTypeDef>(
      "DragChangeTypeDef",
      {{"NONE", NONE}, {"LINEAR", LINEAR}, {"SQUARE", SQUARE}, {"EXPONENTIAL_OF_2", EXPONENTIAL_OF_2}});
  Register<BallListener>("BallListener");
  Register<PhysicsManager>("PhysicsManager");
  Register<EightBallPhysics>("EightBall.PhysicsManager");
  Register<SnookerPhysics>("Snooker.PhysicsManager");
  NameLayers();
}

}  // namespace physics
