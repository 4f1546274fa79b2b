// The lines and rings that the aim guide lays on the cloth.
#pragma once

#include "games/prelude.h"

namespace games::match {

class TableView;

/// `start` is the cue ball's centre, and `contact` where that will be when it first touches something. A line's model
/// runs one unit along its -z.
class AimMarker : public Component {
 public:
  static void Describe(Type<AimMarker>& type);

  void SetTable(Ref<TableView> table) { m_table = table; }
  void SetAimToBoard(Vec3 start, Vec3 contact) { SetApproach(start, contact, true); }
  void SetAimToPocket(Vec3 start, Vec3 contact) { SetApproach(start, contact, false); }
  void SetAimToBall(bool legal, Vec3 start, Vec3 contact, Vec3 cueBallDir, Vec3 objectBallPos, Vec3 objectBallDir);

 private:
  /// Up to the contact, and nothing beyond it.
  void SetApproach(Vec3 start, Vec3 contact, bool legal);
  void SetAimDirLine(Vec3 start, Vec3 contact);
  void SetAimBall(Vec3 contact, bool legal);
  void SetHitBall(Vec3 ball, Vec3 direction, float share);
  void SetWhiteBallReflect(Vec3 contact, Vec3 direction, float share);

  /// From the surface of a ball at `center`.
  void LayLine(SceneObject& line, Vec3 center, Vec3 direction, float length) const;
  float LengthFor(float share) const;
  float GetBallRadius() const;
  float GetLinePosY() const;
  Vec3 AjustPos(Vec3 point) const { return {point.x, GetLinePosY(), point.z}; }

  Ref<TableView> m_table;
  Ref<SceneObject> m_goLineToAimBall, m_goWhiteBallReflectLine, m_goHitBallDirLine;
  Ref<SceneObject> m_goAimBall;  ///< The ghost of the cue ball.
  Ref<SceneObject> m_goAimBallCircle, m_goAimBallCircleError, m_goHitBallCircle;
};

}  // namespace games::match
