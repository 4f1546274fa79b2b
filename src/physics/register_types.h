// Makes the shot engines known to templates and scripts.
#pragma once

namespace physics {

/// A scene names its engine "EightBall.PhysicsManager" or "Snooker.PhysicsManager".
void RegisterPhysicsTypes();

}  // namespace physics
