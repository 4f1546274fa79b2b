// The dynamics layers of a table, and which of them meet.
#pragma once

#include "engine/dynamics/world.h"
#include "physics/prelude.h"

namespace physics {

inline constexpr int LI_TABLE_BOTTOM = 8;  ///< The cloth.
inline constexpr int LI_TABLE_BOARD = 9;   ///< Cushions and jaws.
inline constexpr int LI_TABLE_POCKET = 10;
inline constexpr int LI_COMM_BALL = 11;
inline constexpr int LI_WHITE_BALL = 12;
inline constexpr int LI_NO_VISIBLE = 13;
inline constexpr int LI_CEILING = 14;
inline constexpr int LI_IN_POCKET_BALL = 15;        ///< Has left the cloth, but can still hit a jaw.
inline constexpr int LI_POCKET_HAS_BALL_IN = 16;    ///< The inside of a pocket.
inline constexpr int LI_IN_POCKET_BALL_2 = 17;      ///< Entered fast, or has reached the pocket's axis.
inline constexpr int LI_POCKET_HAS_BALL_IN_2 = 18;  ///< The wall that keeps such a ball from coming back out.

/// What stops the aim guide.
inline constexpr LayerSet kAimLayers = LayerBit(LI_TABLE_BOARD) | LayerBit(LI_TABLE_POCKET) | LayerBit(LI_COMM_BALL);

void InitCollisionMatrix(World& world);
/// Gives each of them its name for the whole process, both games', so that a script can look a layer up by name.
void NameLayers();

}  // namespace physics
