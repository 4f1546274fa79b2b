/*
 * Converts keyframes to records in whole units and back, and lays those out in a byte block.
 * WriteBallPath and ReadBallPath handle the fields in the same order, so they must change
 * together. The position unit comes from the caller and has to match on both sides, while the
 * units of time and angle are fixed.
 */
#include "physics/shot/shot_stream.h"

namespace physics {
namespace {

// Two bytes of time, one of state and six each for position and rotation; a sound state adds its
// volume.
constexpr size_t kShortestRecord = 15;

/// Cuts toward zero. A value that is a whole number of units but for rounding keeps that number; otherwise a ball that
/// nobody hits would creep, and sink, by a unit each time the players exchange a shot.
template <class Integer>
Integer InUnits(float value, float unit) {
  // The nudge is away from zero for either sign: 2.999 units become 3, while 2.99 still cuts to 2.
  return ToInt<Integer>(static_cast<double>(value) / unit + std::copysign(0.005, value));
}

EB_V3 InUnits(Vec3 v, float unit) {
  return {InUnits<int16_t>(v.x, unit), InUnits<int16_t>(v.y, unit), InUnits<int16_t>(v.z, unit)};
}

Vec3 FromUnits(EB_V3 v, float unit) { return Vec3(v.x, v.y, v.z) * unit; }

void Write(Bytes& block, EB_V3 v) {
  for (const int16_t value : {v.x, v.y, v.z}) Append(block, value);
}

// Braces evaluate from left to right, which keeps x, y, z in stream order; plain call arguments
// would not promise that.
EB_V3 ReadVector(ByteReader& block) { return {block.Read<int16_t>(), block.Read<int16_t>(), block.Read<int16_t>()}; }

}  // namespace

EB_ObjectInfo EB_ObjectInfo::Pack(Vec3 position, Quat rotation, float positionUnit) {
  // Even 360 degrees is 30000 units, within an int16_t.
  return {InUnits(position, positionUnit), InUnits(ToEuler(rotation), MIN_STEP_ANGLE)};
}

Vec3 EB_ObjectInfo::GetPosition(float positionUnit) const { return FromUnits(position, positionUnit); }

Quat EB_ObjectInfo::GetRotation(float angleUnit) const { return FromEuler(FromUnits(rotation, angleUnit)); }

BallMoveInfo_Short BallMoveInfo_Short::Pack(const BallMoveInfo& keyframe, float positionUnit) {
  const auto pose = EB_ObjectInfo::Pack(keyframe.ptPos, keyframe.rotation, positionUnit);
  // Sixteen bits of time reach 32.7675 seconds.
  return {InUnits<uint16_t>(keyframe.fTime, MIN_STEP_TIME), static_cast<uint8_t>(keyframe.iState),
          keyframe.ucSoundVolume, pose.position, pose.rotation};
}

BallMoveInfo BallMoveInfo_Short::Unpack(float positionUnit) const {
  return {ui16Time * MIN_STEP_TIME, ucState, ucSoundVolume, GetPosition(positionUnit), GetRotation(MIN_STEP_ANGLE)};
}

void WriteBallPath(Bytes& block, int ballId, const Keyframes& keyframes, float positionUnit) {
  Append(block, int32_t{ballId});
  Append(block, static_cast<int32_t>(keyframes.size()));
  for (const BallMoveInfo& keyframe : keyframes) {
    const auto record = BallMoveInfo_Short::Pack(keyframe, positionUnit);
    Append(block, record.ui16Time);
    Append(block, record.ucState);
    if (keyframe.IsHaveSoundState()) Append(block, record.ucSoundVolume);
    Write(block, record.i16_3_position);
    Write(block, record.i16_3_rotation);
  }
}

BallPath ReadBallPath(ByteReader& block) {
  BallPath path{.head = {block.Read<int32_t>(), block.Read<int32_t>()}};
  // The count is checked against the shortest record before the resize, so a corrupt one cannot
  // demand a huge allocation.
  path.records.resize(block.Require(path.head.iInfoNum, kShortestRecord));
  for (BallMoveInfo_Short& record : path.records) {
    record.ui16Time = block.Read<uint16_t>();
    record.ucState = block.Read<uint8_t>();
    // Other states carry no volume byte, and theirs stays 0.
    if (BallMoveInfo::IsSoundState(record.ucState)) record.ucSoundVolume = block.Read<uint8_t>();
    record.i16_3_position = ReadVector(block);
    record.i16_3_rotation = ReadVector(block);
  }
  return path;
}

}  // namespace physics
