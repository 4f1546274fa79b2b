/*
 * Turns the outline of a cushion into thin plates. Each stretch between neighbouring outline
 * points becomes a solid plate and a trigger plate of the same size.
 */
#include "physics/table/board_unit_shape.h"

#include "physics/table/layers.h"

namespace physics {
namespace {

constexpr float kPlateHeight = 0.002f;
constexpr float kPlateThickness = 0.001f;
constexpr float kTriggerLead = 0.0001f;

}  // namespace

std::vector<Collider> BoardUnitShape::CreateBoard(const CushionDescription& cushion, float height,
                                                  const ContactSurface& surface) {
  std::vector<Collider> colliders;
  const auto addPlate = [&](const char* part, Vec2 from, Vec2 to, float bend) {
    const Quat rotation = AngleAxis(cushion.turn + bend, kUp);
    const Vec3 face = AtHeight((from + to) / 2.f, height);
    const Vec3 size(glm::distance(from, to), kPlateHeight, kPlateThickness);
    for (const bool trigger : {false, true}) {
      // Half a thickness back puts the solid plate's face on the outline. The centres lie at
      // -0.0005 and -0.0004, so a ball enters the trigger 0.0001 before it touches the solid.
      const float offset = (trigger ? kTriggerLead : 0) - kPlateThickness / 2;
      const Box plate(face + rotation * kForward * offset, size, rotation);
      colliders.push_back({std::string(cushion.name) + part, {plate}, LI_TABLE_BOARD, trigger, surface});
    }
  };

  const auto outline = cushion.Outline();
  addPlate("part_mid", outline[1], outline[2], 0);
  // For positive angles the two jaws turn in opposite senses, hence the sign.
  addPlate("part_left", outline[0], outline[1], -cushion.fLeftAngle);
  addPlate("part_right", outline[2], outline[3], cushion.fRightAngel);
  return colliders;
}

}  // namespace physics
