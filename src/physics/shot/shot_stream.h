// A shot as it travels to the other player: every ball's final pose, and a gzip block of their keyframes.
#pragma once

#include "engine/core/bytes.h"
#include "physics/shot/keyframes.h"

namespace physics {

/// A position or three Euler angles, in whole units.
struct EB_V3 {
  int16_t x = 0, y = 0, z = 0;

  void Fields(auto& io) { io(x, y, z); }
  bool operator==(const EB_V3&) const = default;
};

/// The pose of a ball. One whose y is negative is off the table.
struct EB_ObjectInfo {
  static constexpr int16_t kPottedY = -30000;

  EB_V3 position;
  EB_V3 rotation;

  static EB_ObjectInfo Pack(Vec3 position, Quat rotation, float positionUnit);
  Vec3 GetPosition(float positionUnit) const;
  Quat GetRotation(float angleUnit = MIN_STEP_ANGLE) const;
  bool IsOffTable() const { return position.y < 0; }

  void Fields(auto& io) { io(position, rotation); }
  bool operator==(const EB_ObjectInfo&) const = default;
};

/// Stands before each ball's keyframes in the block.
struct EB_HRI_OneBallInfoDef {
  int32_t iBallID = 0;
  int32_t iInfoNum = 0;

  void Fields(auto& io) { io(iBallID, iInfoNum); }
};

// Snooker's records differ only in their unit of position.
using SNK_V3 = EB_V3;
using SNK_ObjectInfo = EB_ObjectInfo;
using SNK_HRI_OneBallInfoDef = EB_HRI_OneBallInfoDef;

/// One keyframe in the stream's units. Its record is 15 bytes, and one more for the volume of a sound state.
struct BallMoveInfo_Short {
  uint16_t ui16Time = 0;
  uint8_t ucState = 0;
  uint8_t ucSoundVolume = 0;
  EB_V3 i16_3_position;
  EB_V3 i16_3_rotation;

  static BallMoveInfo_Short Pack(const BallMoveInfo& keyframe, float positionUnit);
  BallMoveInfo Unpack(float positionUnit) const;
  EB_ObjectInfo Pose() const { return {i16_3_position, i16_3_rotation}; }
  Vec3 GetPosition(float step) const { return Pose().GetPosition(step); }
  Quat GetRotation(float step) const { return Pose().GetRotation(step); }
};

/// One ball's share of the block.
struct BallPath {
  EB_HRI_OneBallInfoDef head;
  std::vector<BallMoveInfo_Short> records;
};

void WriteBallPath(Bytes& block, int ballId, const Keyframes& keyframes, float positionUnit);
/// Throws FormatError for a count that is negative or runs past the end.
BallPath ReadBallPath(ByteReader& block);

/// In each mask, bit n stands for ball n.
struct ShotStream {
  std::vector<EB_ObjectInfo> finalPoses;  ///< By ball ID.
  Bytes compressedBlock;
  uint32_t pottedMask = 0;   ///< Went down in this shot.
  uint32_t cushionMask = 0;  ///< Hit a cushion after the cue ball had hit a ball. A receiver does not need it.
  size_t blockSize = 0;      ///< Before compression. A receiver does not need it.
};

}  // namespace physics
