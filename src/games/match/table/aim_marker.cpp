/*
 * Lays out the aim guide from given points and directions: the way to the contact, a ring there
 * and, for a ball that may be hit, the ways both balls take afterwards. SetApproach draws the
 * first part and hides the rest, and SetAimToBall then switches the rest on again, so that order
 * matters. Points are flattened to one height just above the cloth.
 */
#include "games/match/table/aim_marker.h"

#include "games/match/table/table_view.h"

namespace games::match {
namespace {

constexpr float kTestPanelExtraLength = 3;

}  // namespace

float AimMarker::GetBallRadius() const { return m_table->Physics().BallRadius(); }
float AimMarker::GetLinePosY() const { return m_table->Physics().TableHorizontalPosY() + 0.001f; }

float AimMarker::LengthFor(float share) const {
  const physics::IShotTestPanel* panel = Service<physics::ShotServices>().TestPanel();
  const float extra = panel && panel->LongAimLine() ? kTestPanelExtraLength : 0;
  // Half a radius is left even at share 0. With a gain of 10 and a share of 0.5 the line is 5.5
  // radii long, before the test panel's extra.
  return GetBallRadius() * (m_table->Profile().aimLineGain * Clamp01(share) + 0.5f) + extra;
}

void AimMarker::LayLine(SceneObject& line, Vec3 center, Vec3 direction, float length) const {
  line.SetActive(length > 0);
  line.SetPosition(AjustPos(center + Normalized(direction) * GetBallRadius()));
  line.SetEuler({0, Heading(direction), 0});
  line.SetLocalScale({Vec2(line.LocalScale()), length});
}

void AimMarker::SetAimDirLine(Vec3 start, Vec3 contact) {
  // One radius is lost at each end, as the line runs between the surfaces of the two balls: with
  // radius 0.03 and centres 0.5 apart it is 0.44 long. Centres no more than a diameter apart leave
  // nothing to draw, and LayLine hides the line.
  LayLine(*m_goLineToAimBall, start, contact - start, glm::distance(start, contact) - 2 * GetBallRadius());
}

void AimMarker::SetAimBall(Vec3 contact, bool legal) {
  m_goAimBallCircle->SetActive(legal);
  m_goAimBallCircleError->SetActive(!legal);
  for (const auto& part : {m_goAimBall, m_goAimBallCircle, m_goAimBallCircleError})
    part->SetPosition(AjustPos(contact));
}

void AimMarker::SetHitBall(Vec3 ball, Vec3 direction, float share) {
  m_goHitBallCircle->SetActive(true);
  m_goHitBallCircle->SetPosition(AjustPos(ball));
  LayLine(*m_goHitBallDirLine, ball, direction, LengthFor(share));
}

void AimMarker::SetWhiteBallReflect(Vec3 contact, Vec3 direction, float share) {
  LayLine(*m_goWhiteBallReflectLine, contact, direction, LengthFor(share));
}

void AimMarker::SetApproach(Vec3 start, Vec3 contact, bool legal) {
  SetAimDirLine(start, contact);
  SetAimBall(contact, legal);
  for (const auto& part : {m_goWhiteBallReflectLine, m_goHitBallCircle, m_goHitBallDirLine}) part->SetActive(false);
}

void AimMarker::SetAimToBall(bool legal, Vec3 start, Vec3 contact, Vec3 cueBallDir, Vec3 objectBallPos,
                             Vec3 objectBallDir) {
  SetApproach(start, contact, legal);
  if (!legal) return;
  const Vec3 aim = Normalized(contact - start);
  // The length of this projection is the cosine of the cut angle. A full hit gives the object ball
  // share 1 and the cue ball 0; a 60 degree cut gives the object ball 0.5.
  const Vec3 along = physics::Projected(Normalized(objectBallDir), aim);
  SetHitBall(objectBallPos, objectBallDir, glm::length(along));
  SetWhiteBallReflect(contact, cueBallDir, glm::distance(aim, along));
}

void AimMarker::Describe(Type<AimMarker>& type) {
  type.Base<Component>()
      .Field("m_goLineToAimBall", &AimMarker::m_goLineToAimBall)
      .Field("m_goAimBall", &AimMarker::m_goAimBall)
      .Field("m_goAimBallCircle", &AimMarker::m_goAimBallCircle)
      .Field("m_goAimBallCircleError", &AimMarker::m_goAimBallCircleError)
      .Field("m_goWhiteBallReflectLine", &AimMarker::m_goWhiteBallReflectLine)
      .Field("m_goHitBallCircle", &AimMarker::m_goHitBallCircle)
      .Field("m_goHitBallDirLine", &AimMarker::m_goHitBallDirLine);
}

}  // namespace games::match
