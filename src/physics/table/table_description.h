// A table as data: the colliders are built from it, and so is the picture. Metres and degrees; a Vec2 is (x, z), with
// the head end at negative x.
#pragma once

#include <array>
#include <vector>

#include "engine/dynamics/body.h"
#include "physics/table/geometry.h"

namespace physics {

// Metres: the units of position in the two games' shot streams.
inline constexpr float kEightBallPositionUnit = 0.00005f;
inline constexpr float kSnookerPositionUnit = 6.666667e-5f;

/// How a drag climbs from its base to its maximum as a ball slows.
enum class DragChangeTypeDef { NONE, LINEAR, SQUARE, EXPONENTIAL_OF_2 };

/// The values that decide how a table plays. A scene may set others on its engine.
struct TableSettings {
  float m_fBallMass = 0.17f;
  float m_fBallRadius = 0;
  float m_fBallMaxVelocity = 8;           ///< What a full-power stroke gives, and the impact that sounds loudest.
  float m_fBallMaxAngularVelocity = 400;  ///< Radians a second.
  float m_fBallDrag = 0;
  float m_fBallAngularDrag = 0;
  float m_fVelocityChangeDrag = 0;  ///< The speed below which the drags climb.
  float m_fBallMaxDrag = 4;
  float m_fBallAngualerMaxDrag = 11;
  DragChangeTypeDef m_dragChangeType = DragChangeTypeDef::SQUARE;
  float m_fBallStopVelocity = 0.01f;
  float m_fTableHorizontalPosY = 0;  ///< The height of the cloth.
  Cube m_tfmPermittedSpace;          ///< Only balls in here keep a shot going. Given with the cloth at height 0.
  float m_fBoardMaxX = 0;            ///< How far from the middle a cue ball's place is searched.
  float m_fBoardMaxZ = 0;

  float BallMass() const { return m_fBallMass; }
  float BallRadius() const { return m_fBallRadius; }
  float BallMaxVelocity() const { return m_fBallMaxVelocity; }
  float BallMaxAngularVelocity() const { return m_fBallMaxAngularVelocity; }
  float BallVelocityDrag() const { return m_fBallDrag; }
  float BallAngularVelocityDrag() const { return m_fBallAngularDrag; }
  float VelocityChangeDrag() const { return m_fVelocityChangeDrag; }
  float BallVelocityMaxDrag() const { return m_fBallMaxDrag; }
  float BallAngularVelocityMaxDrag() const { return m_fBallAngualerMaxDrag; }
  DragChangeTypeDef DragChangeType() const { return m_dragChangeType; }
  float BallStopVelocity() const { return m_fBallStopVelocity; }
  float TableHorizontalPosY() const { return m_fTableHorizontalPosY; }
  /// The height of the centre of a ball that lies on the cloth.
  float BallHeight() const { return m_fTableHorizontalPosY + m_fBallRadius; }
};

/// A straight nose with a jaw at either end. Unturned, it runs along x and faces +z.
struct CushionDescription {
  const char* name;
  float fMainLen;
  float fLeftAngle, fLeftLen;  ///< The jaw at its -x end: how far it bends back, and how long it is.
  float fRightAngel, fRightLen;
  float turn;  ///< About y.
  Vec2 center;

  /// The face that balls touch: the far end of the left jaw, the two ends of the nose, the far end of the right jaw.
  /// The jaws run on far past the pockets, so a picture cuts them off.
  std::array<Vec2, 4> Outline() const;
};

struct PocketDescription {
  Vec2 center;
  float holeRadius;              ///< A ball drops when its centre is over the hole.
  float fBeginAngle, fEndAngle;  ///< The arc of the back wall; an angle a lies along (cos a, sin a).
  bool isCorner;
};

/// Where potted balls roll, beside the table: along -x, round a quarter circle, then along -z.
struct ReturnTrack {
  Vec3 begin, cornerBegin, cornerEnd, end;
};

struct TableDescription {
  int ballCount = 0;       ///< The cue ball, which is ball 0, included.
  float positionUnit = 0;  ///< Of the shot stream.
  float aimReach = 0;      ///< How far the aim guide looks.
  TableSettings settings;
  ContactSurface ballSurface, clothSurface, cushionSurface;

  Vec2 clothCenter, clothSize;
  std::array<CushionDescription, 6> cushions;
  std::array<PocketDescription, 6> pockets;
  ReturnTrack returnTrack;

  Vec2 cueBallSpot;         ///< For the break, and where the search for a place for a potted cue ball starts.
  float headStringX = 0;    ///< In snooker, the baulk line.
  float dRadius = 0;        ///< Of the D, about the middle of that line; 0 for none.
  std::vector<Vec2> spots;  ///< The foot spot; or the colours' spots, from yellow to black.
};

const TableDescription& EightBallTable();
const TableDescription& SnookerTable();

}  // namespace physics
