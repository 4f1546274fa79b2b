// One pocket: the sphere that catches balls, and the lip, walls and lid between which they fall.
#pragma once

#include "engine/dynamics/world.h"
#include "physics/table/table_description.h"

namespace physics {

/// Angles in the x-z plane, in degrees.
struct Arc {
  float begin = 0, end = 0;
};

/// Walls face their axis and a fan faces up; heights are above `center`. Each gives nothing for a radius that is not
/// positive, fewer than 3 segments, or an arc that is empty or a whole turn.
std::vector<Convex> AddCircleMesh(Vec3 center, float radius, int segments, float topY, float bottomY, Arc arc);
std::vector<Convex> AddCircleMesh(Vec3 center, float radius, int segments, float topY, float bottomY);
std::vector<Convex> AddFanMesh(Vec3 center, float innerRadius, float outerRadius, int segments, float innerY,
                               float outerY, Arc arc);

/// Each of its colliders carries the pocket's ID as its tag. Its scene object stands for it in the scene: the replay
/// sends that object "OnTriggerEnter" and "OnTriggerExit" as the shown balls come into the pocket's sphere and leave
/// it.
class PocketListener {
 public:
  /// Grips and hardly bounces, so that a ball dies in the pocket.
  static constexpr ContactSurface g_phyMaterialPocketHaveBall{1, 0.1f, Mix::Greatest, Mix::Least};

  PocketListener(World& world, const TableSettings& settings, int id) : ID(id), m_world(world), m_settings(settings) {}

  /// Places the pocket and builds its colliders anew. `fRadius` is the hole's less a ball's; the arc is the back wall.
  void SetPosAndRadius(float x, float y, float z, float fRadius, float fBeginAngle, float fEndAngle);
  /// A trigger during shots; solid between them, so that the aim guide stops at it.
  void SetIsTrigger(bool on) { m_collider->trigger = on; }
  Vec3 Position() const { return m_position; }
  /// Whether a shown ball's sensor, with its centre there, overlaps the pocket's sphere.
  bool IsSensedAt(Vec3 center, float sensorRadius) const;

  const int ID;
  Ref<SceneObject> m_gameObject;  ///< Set by its engine, which places it with the pocket.
  Collider* m_collider = nullptr;
  const Collider* m_goTriggerTo2 = nullptr;                  ///< The vertical axis.
  const Collider* m_ballInPocketCollider = nullptr;          ///< The lip, the outer ring and the lid.
  const Collider* m_ballInPocketCollider_sound = nullptr;    ///< The back wall.
  const Collider* m_ballInPocketCollider_sound_2 = nullptr;  ///< The wall beneath the lip.
  const Collider* m_ballInPocketCollider_2 = nullptr;        ///< The wall above the lip.

 private:
  Collider* Replace(const Collider* old, std::string name, std::vector<Convex> shapes, int layer, bool trigger = false);

  World& m_world;
  const TableSettings& m_settings;
  Vec3 m_position;
};

/// A ball has reached the bottom when its top is this far below the cloth.
inline constexpr float kPocketDepth = 0.1f;

}  // namespace physics
