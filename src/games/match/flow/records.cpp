/*
 * Splits a shot message into poses and keyframes by the lengths in its head.
 */
#include "games/match/flow/records.h"

namespace games::match {

physics::ShotStream ReadShotStream(ByteView message, const HitResultInfoDef& head, int ballCount) {
  if (head.ucInfoHeadLen < XConvert::GetObjectSize<HitResultInfoDef>()) {
    throw FormatError("a shot's head cannot be {} bytes long", head.ucInfoHeadLen);
  }
  // Bytes beyond the stated total must not end up in the compressed block.
  ByteReader reader(ByteReader(message).Take(head.uiTotalMsgLen));
  // Skips the stated length, as a game's head may be longer than HitResultInfoDef.
  reader.Take(head.ucInfoHeadLen);
  physics::ShotStream stream;
  stream.finalPoses = XConvert::ToObjects<physics::EB_ObjectInfo>(reader, ballCount);
  stream.compressedBlock = ToBytes(reader.Take(static_cast<int64_t>(reader.Remaining())));
  stream.pottedMask = head.uiIntoPocketInfo;
  stream.cushionMask = head.uiHitBoardState;
  return stream;
}

}  // namespace games::match
