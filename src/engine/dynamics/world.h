// A world of moving spheres and fixed colliders, stepped by its owner. Each contact is resolved at its time of impact,
// so nothing passes through anything at any speed; contacts at the same time go in the order things were added.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/dynamics/body.h"

namespace engine {

/// `body` has hit either another body or a collider.
struct Contact {
  Body& body;
  Body* otherBody = nullptr;
  const Collider* collider = nullptr;
  Vec3 normal;            ///< Towards `body`.
  Vec3 relativeVelocity;  ///< Of `body`'s centre against the other's, before the impact.
};

/// Called from inside a step, with every body where it is at that instant. It may change bodies, but may not step the
/// world, nor add or remove anything. Events are not gathered for after the step because what a listener changes, such
/// as the layer of a body that has entered a hole, must hold for the rest of that step. The world's owner keeps the
/// listener alive for as long as the world.
class WorldListener {
 public:
  virtual ~WorldListener() = default;
  /// Once for each impact, after it is resolved. Things that stay pressed together report only their first touch.
  virtual void OnContact(const Contact& contact) = 0;
  /// The body's sensor has begun to overlap a collider, trigger or solid, of a layer that the body's layer meets.
  virtual void OnSensorEntry(Body& body, const Collider& collider) = 0;
};

/// Either `body` or `collider` is set.
struct CastHit {
  float distance = 0;  ///< How far the centre got.
  Vec3 point;
  Vec3 normal;  ///< Away from what was hit.
  const Body* body = nullptr;
  const Collider* collider = nullptr;

  int Layer() const { return body ? body->layer : collider->layer; }
};

class World {
 public:
  struct Settings {
    Vec3 gravity{0, -9.81f, 0};
    float bounceThreshold = 0.01f;  ///< A slower impact does not bounce.
    float sleepThreshold = 0.01f;   ///< A body whose centre and rim stay slower than this falls asleep.
    float contactOffset = 0.0005f;  ///< Things this near each other count as still touching.
    float packGap =
        0;  ///< A hard impact is shared by four or more bodies that stand this near each other; 0 for never.
  };

  World();
  explicit World(const Settings& settings);
  ~World();

  /// The references stay good as long as the world, or until the collider is removed.
  Body& Add(const Body& body);
  Collider& Add(Collider collider);
  void Remove(const Collider& collider);

  /// At first every layer meets every layer.
  void SetLayersMeet(int a, int b, bool meet);
  void SeparateAllLayers();
  bool LayersMeet(int a, int b) const { return LayersMetBy(a) & LayerBit(b); }

  void SetListener(WorldListener* listener) { m_listener = listener; }
  void Step(float seconds);

  /// The first solid thing in the way. Triggers, and whatever the sphere overlaps at its start, are passed through.
  std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float reach,
                                    LayerSet layers = kAllLayers) const;
  std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float reach, LayerSet layers = kAllLayers) const {
    return CastSphere(origin, 0, direction, reach, layers);
  }

 private:
  struct Mover;
  struct Watch;
  struct Encounter;
  using Pair = std::pair<const void*, const void*>;

  LayerSet LayersMetBy(int layer) const { return LayerBit(layer) ? m_layersMet[layer] : 0; }
  void BeginChange();

  void BeginStep(float seconds);
  void Travel(float seconds);
  Encounter NextEncounter(float within);
  void RefreshWatches(Mover& mover) const;
  void FindColliderEncounter(Mover& mover, Encounter& first);
  /// Sorts the watches into near and far, where the far ones are clear of the odometer's reading `reach`.
  static void GatherNearWatches(Mover& mover, double reach);
  void Examine(Mover& mover, Watch& watch, float range, Encounter& first) const;
  /// Examines a level floor under the body as a plane, and false if it is none.
  [[gnu::always_inline]] bool ExamineFloor(Mover& mover, Watch& watch, float range, Encounter& first) const;
  void Approach(Mover& mover, Watch& watch, const Convex& shape, Proximity proximity, float range,
                Encounter& first) const;
  /// Notes whether the body overlaps the collider, and whether the collider bears it.
  [[gnu::always_inline]] void Touch(Mover& mover, const Collider& collider, Proximity proximity) const;
  struct Meeting {
    Mover& mover;
    Watch& watch;
    bool bySensor;
  };
  static void Consider(Encounter& first, Meeting meeting, std::optional<Arrival> touch);
  /// Sets the watch's reading, and lets the sensor enter again once it is clear.
  void Conclude(const Mover& mover, Watch& watch, double clearUntil, float nearest) const;
  /// The sensor is out of the collider, which a trigger's listener hears.
  static void LeaveSensed(const Mover& mover, Watch& watch);
  void FindBodyEncounter(Encounter& first);
  void SortReaches(float within);
  void MarkPartners();
  size_t PartnerWords() const { return (m_solids.size() + 63) / 64; }
  void TryPair(Mover& mover, Mover& other, Encounter& first);
  void Resolve(const Encounter& encounter, float stepSeconds);
  bool ResolveAsPack(const Contact& contact);
  bool NoteTouching(Pair pair);

  void SeparateBodies(float seconds);
  void SeparateFromColliders(Mover& mover, float seconds) const;
  void EndStep(Mover& mover, float seconds) const;

  Settings m_settings;
  float m_gravity = 0;  ///< The length of the settings' gravity.
  Vec3 m_up;            ///< Against gravity.
  std::array<LayerSet, kLayerCount> m_layersMet;
  std::vector<std::unique_ptr<Mover>> m_movers;
  std::vector<std::unique_ptr<Collider>> m_colliders;
  WorldListener* m_listener = nullptr;
  int m_revision = 0;  ///< Counts the changes to colliders and layers.
  bool m_stepping = false;

  std::vector<Mover*> m_solids;  ///< The active, solid bodies; gathered anew for each search.
  /// A solid's index and its reach along x and z in a search, kept sorted by the low end along x from search to
  /// search.
  struct Reach {
    float low, high, lowZ, highZ;
    uint32_t solid;
    bool moving;
  };
  std::vector<Reach> m_reaches;
  /// For each solid, a row of bits, one for each later solid whose reach overlaps its own.
  std::vector<uint64_t> m_partners;
  bool m_bodiesOverlap = false;
  std::vector<Pair> m_touching, m_touchingBefore;  ///< What collided in this step, and in the one before.
};

}  // namespace engine
