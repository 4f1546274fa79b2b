/*
 * Keeps the world's bodies, colliders and table of meeting layers, and casts spheres through them
 * between or during steps. Changes to colliders or layers raise a revision number; a mover that
 * finds its own number out of date rebuilds its watches at its next search, so nothing else need
 * be told.
 */
#include "engine/dynamics/world.h"

#include "engine/core/error.h"
#include "engine/dynamics/mover.h"

namespace engine {

World::World() : World(Settings{}) {}
World::World(const Settings& settings)
    : m_settings(settings), m_gravity(glm::length(settings.gravity)), m_up(-settings.gravity / m_gravity) {
  m_layersMet.fill(kAllLayers);
}
// Defined here, where Mover is a complete type, as the vector of unique_ptr needs to destroy it.
World::~World() = default;

void World::BeginChange() {
  if (m_stepping) throw Error("A world cannot be rebuilt during its step");
  ++m_revision;
}

Body& World::Add(const Body& body) {
  // Written as a negation so that NaN is refused too.
  if (!(body.radius > 0 && body.mass > 0)) throw Error("A body needs a radius and a mass");
  BeginChange();
  return m_movers.emplace_back(std::make_unique<Mover>(body))->body;
}

Collider& World::Add(Collider collider) {
  BeginChange();
  return *m_colliders.emplace_back(std::make_unique<Collider>(std::move(collider)));
}

void World::Remove(const Collider& collider) {
  BeginChange();
  for (const auto& mover : m_movers) {
    // Watches hold plain pointers, and a later refresh reads their colliders' layers, so these
    // must go before the collider is freed. Erasing also shifts the watches that `resting` and
    // `nearWatches` point into.
    std::erase_if(mover->watches, [&](const Watch& watch) { return watch.collider == &collider; });
    mover->resting = nullptr;
    mover->nearWatches.clear();
    mover->farClearUntil = mover->nearUntil = -std::numeric_limits<double>::infinity();
    if (mover->support == &collider) mover->support = nullptr;
  }
  // A collider made later may take its place in memory, and must not seem to have been touched.
  for (std::vector<Pair>* pairs : {&m_touching, &m_touchingBefore}) {
    std::erase_if(*pairs, [&](const Pair& pair) { return pair.second == &collider; });
  }
  std::erase_if(m_colliders, [&](const auto& held) { return held.get() == &collider; });
}

void World::SetLayersMeet(int a, int b, bool meet) {
  if (!LayerBit(a) || !LayerBit(b)) throw Error("There are no layers {} and {}", a, b);
  // Both rows change, so that the table stays symmetric.
  for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
    m_layersMet[row] = meet ? m_layersMet[row] | LayerBit(column) : m_layersMet[row] & ~LayerBit(column);
  }
  // No BeginChange here: a listener may change layers during a step, and the next search takes it
  // up.
  ++m_revision;
}

void World::SeparateAllLayers() {
  m_layersMet.fill(0);
  ++m_revision;
}

std::optional<CastHit> World::CastSphere(Vec3 origin, float radius, Vec3 direction, float reach,
                                         LayerSet layers) const {
  // With a direction of unit length as velocity, time equals distance, and `reach` serves as the
  // duration.
  Sweep sweep{origin, radius, Normalized(direction), reach, 1e-6f};
  std::optional<CastHit> first;
  const auto test = [&](const Convex& shape, const Body* body, const Collider* collider) {
    const Proximity atStart = Measure(shape, origin);
    // A sphere that exactly touches at its start is still tested, and hits at distance 0 if it
    // moves closer.
    if (atStart.distance < radius || !Faces(shape, origin)) return;
    const auto touch = FirstTouch(shape, sweep, atStart);
    if (!touch || (first && touch->time >= first->distance)) return;
    // From the centre back to the surface: a sphere of radius 0.5 that stops at height 0.5 over a
    // floor at 0 gives a point at height 0.
    const Vec3 point = origin + sweep.velocity * touch->time - touch->normal * radius;
    first = CastHit{touch->time, point, touch->normal, body, collider};
    // After a hit at 3 of 10, later shapes are swept only as far as 3. At equal distances the
    // earlier one stays, bodies before colliders.
    sweep.duration = touch->time;
  };

  for (const auto& mover : m_movers) {
    const Body& body = mover->body;
    if (body.active && body.solid && (layers & LayerBit(body.layer))) {
      test(Sphere{body.position, body.radius}, &body, nullptr);
    }
  }
  for (const auto& collider : m_colliders) {
    if (collider->trigger || !(layers & LayerBit(collider->layer))) continue;
    for (const Convex& shape : collider->shapes) test(shape, nullptr, collider.get());
  }
  return first;
}

}  // namespace engine
