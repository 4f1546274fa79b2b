// One step of a world: bodies travel in straight lines from encounter to encounter, then overlaps are pushed apart, and
// friction and drag act for the time that has passed.
#include <bit>

#include "engine/core/error.h"
#include "engine/dynamics/impulses.h"
#include "engine/dynamics/mover.h"

namespace engine {
namespace {

/// Metres a second. Without it a cluster would pass ever smaller impacts back and forth for ever.
constexpr float kLeastClosingSpeed = 1e-4f;
/// A step with more encounters than this ends early: bodies lose a little travel rather than pass through something.
constexpr int kMostEncounters = 1000;
/// A body that hits colliders more often than this in one step is wedged between them, and stops.
constexpr int kMostColliderImpacts = 40;
/// Metres. A shallower overlap is rounding.
constexpr float kOverlapSlop = 2e-6f;
/// An overlap that ends by itself within this many seconds is left alone, so that moving bodies do not jump.
constexpr float kSelfClearingSeconds = 0.03f;
/// An impact reaches across the gaps that it would close in this time.
constexpr float kPackSeconds = 0.001f;
constexpr size_t kSmallestPack = 4;
constexpr float kSecondsToFallAsleep = 0.1f;
/// A full search looks only at the colliders within this many ranges of a body, until it comes near the others.
constexpr double kNearReach = 4;
/// A sphere whose centre is nearer a mesh than this share of its radius is sunk into it, beyond any rounding.
constexpr float kSunkShare = 0.97f;
/// The direction from a triangle's nearest point is further than this cosine from its normal when that point lies on an
/// edge or a corner.
constexpr float kFaceCosine = 0.9999f;
/// A collider bears a body when the direction from it to the body is within this cosine of straight up.
constexpr float kBearingCosine = 0.9f;
/// A reach is widened by this share and these metres, beyond the rounding of the range that it stands for.
constexpr float kReachWidening = 1.0001f, kReachMargin = 1e-6f;

float Squared(Vec3 v) { return glm::dot(v, v); }

Vec3 Limited(Vec3 v, float length) { return Squared(v) > length * length ? v * (length / glm::length(v)) : v; }

/// How much of an overlap has to be pushed apart; zero or less for none.
float StubbornDepth(float gap, float partingSpeed) {
  return gap < -kOverlapSlop ? -gap - std::max(partingSpeed, 0.f) * kSelfClearingSeconds : 0;
}

/// A sphere that is sunk into a mesh is held by its faces only. The edges between them would grip it from all sides.
bool IsBuriedEdge(const Convex& shape, Proximity proximity, float radius) {
  const auto* triangle = std::get_if<Triangle>(&shape);
  return triangle && proximity.distance < radius * kSunkShare &&
         glm::dot(proximity.normal, triangle->Normal()) < kFaceCosine;
}

/// Takes the tangent of the half angle from its series: library sines differ from machine to machine.
Quat Turned(Quat rotation, Vec3 radians) {
  const Vec3 half = radians / 2.f;
  const float squared = Squared(half);
  const Vec3 tangent = half * (1 + squared * (1.f / 3 + squared * (2.f / 15 + squared * (17.f / 315))));
  return glm::normalize(Quat(1, tangent.x, tangent.y, tangent.z) * rotation);
}

}  // namespace

void World::Step(float seconds) {
  if (m_stepping) throw Error("A world cannot be stepped during its step");
  if (!(seconds > 0)) return;
  struct Stepping {
    bool& flag;
    ~Stepping() { flag = false; }
  } stepping{m_stepping = true};

  BeginStep(seconds);
  float remaining = seconds;
  for (int count = 0; count < kMostEncounters; ++count) {
    const Encounter encounter = NextEncounter(remaining);
    Travel(encounter.time);
    if (!encounter.mover) break;
    remaining -= encounter.time;
    Resolve(encounter, seconds);
  }

  if (m_bodiesOverlap) SeparateBodies(seconds);
  for (const auto& mover : m_movers) {
    if (!mover->IsMoving()) continue;
    if (mover->overlapsCollider) SeparateFromColliders(*mover, seconds);
    EndStep(*mover, seconds);
  }
}

void World::BeginStep(float seconds) {
  m_touchingBefore.swap(m_touching);
  m_touching.clear();
  for (const auto& mover : m_movers) {
    Body& body = mover->body;
    mover->colliderImpacts = 0;
    if (body.asleep) mover->slowSeconds = 0;
    if (body.asleep && (body.velocity != Vec3(0) || body.spin != Vec3(0))) body.asleep = false;
    if (!mover->IsMoving()) continue;
    if (body.hasWeight) body.velocity += m_settings.gravity * seconds;
    body.spin = Limited(body.spin, body.maxSpin);
  }
}

void World::Travel(float seconds) {
  for (const auto& mover : m_movers) {
    if (mover->IsMoving()) mover->body.position += mover->body.velocity * seconds;
  }
}

World::Encounter World::NextEncounter(float within) {
  Encounter first{.time = within};
  m_solids.clear();
  for (const auto& mover : m_movers) {
    Body& body = mover->body;
    if (!body.active) continue;
    if (body.solid) m_solids.push_back(mover.get());
    if (body.kinematic) body.Stop();
    mover->speed = 0;
    if (!mover->IsMoving()) continue;
    body.velocity *= body.Freedom();
    mover->speed = glm::length(body.velocity);
    FindColliderEncounter(*mover, first);
  }
  FindBodyEncounter(first);
  return first;
}

void World::RefreshWatches(Mover& mover) const {
  if (mover.watchedLayer == mover.body.layer && mover.watchedRevision == m_revision) return;
  std::vector<Watch> watches;
  for (const auto& collider : m_colliders) {
    if (!LayersMeet(mover.body.layer, collider->layer)) continue;
    const auto known = std::ranges::find(mover.watches, collider.get(), &Watch::collider);
    watches.push_back(known != mover.watches.end() ? *known : Watch{collider.get()});
  }
  // A sensor in a collider that its layer no longer meets has left it.
  for (Watch& watch : mover.watches) {
    if (watch.sensed && !LayersMeet(mover.body.layer, watch.collider->layer)) LeaveSensed(mover, watch);
  }
  mover.watches = std::move(watches);
  mover.watchedLayer = mover.body.layer;
  mover.watchedRevision = m_revision;
  mover.resting = nullptr;
  mover.othersClearUntil = mover.farClearUntil = mover.nearUntil = -std::numeric_limits<double>::infinity();
  mover.nearWatches.clear();
}

void World::GatherNearWatches(Mover& mover, double reach) {
  mover.nearWatches.clear();
  mover.farClearUntil = std::numeric_limits<double>::infinity();
  for (Watch& watch : mover.watches) {
    if (watch.sensed || watch.clearUntil <= reach) {
      mover.nearWatches.push_back(&watch);
    } else {
      mover.farClearUntil = std::min(mover.farClearUntil, watch.clearUntil);
    }
  }
}

void World::FindColliderEncounter(Mover& mover, Encounter& first) {
  const Body& body = mover.body;
  if (mover.watchedLayer != body.layer || mover.watchedRevision != m_revision) RefreshWatches(mover);  // Seldom.
  mover.odometer += glm::distance(body.position, mover.odometerPosition);
  mover.odometerPosition = body.position;
  mover.support = nullptr;
  mover.overlapsCollider = false;

  const float range = std::max(body.radius, body.sensorRadius) + m_settings.contactOffset + mover.speed * first.time;
  const double horizon = mover.odometer + range;
  // A body rolling on a floor, away from the other colliders, needs only the floor.
  if (mover.resting && horizon < mover.othersClearUntil && ExamineFloor(mover, *mover.resting, range, first)) return;

  // Only the near watches can come within reach, and the sensor is in none of the far ones, so the far ones need no
  // look until the horizon passes them.
  if (!(horizon < mover.farClearUntil && mover.odometer < mover.nearUntil)) {
    const double reach = kNearReach * range;
    GatherNearWatches(mover, horizon + reach);
    mover.nearUntil = mover.odometer + reach;
  }
  // The two least readings, so that the least of all but the one it rests on is known at the end.
  constexpr double kNever = std::numeric_limits<double>::infinity();
  const Watch* least = nullptr;
  double leastClearUntil = kNever, nextClearUntil = kNever;
  mover.resting = nullptr;
  for (Watch* near : mover.nearWatches) {
    Watch& watch = *near;
    if (watch.clearUntil <= horizon) {
      Examine(mover, watch, range, first);
      if (mover.support == watch.collider) mover.resting = &watch;
    } else {
      LeaveSensed(mover, watch);
    }
    // A watch whose collider the sensor is in stays under watch, so that the sensor notices when it leaves.
    const double clearUntil = watch.sensed ? -kNever : watch.clearUntil;
    if (clearUntil < leastClearUntil) {
      nextClearUntil = std::exchange(leastClearUntil, clearUntil);
      least = &watch;
    } else if (clearUntil < nextClearUntil) {
      nextClearUntil = clearUntil;
    }
  }
  mover.othersClearUntil = std::min(least == mover.resting ? nextClearUntil : leastClearUntil, mover.farClearUntil);
}

void World::Examine(Mover& mover, Watch& watch, float range, Encounter& first) const {
  const Collider& collider = *watch.collider;
  if (collider.shapes.size() == 1) {
    if (ExamineFloor(mover, watch, range, first)) return;  // A floor, which is measured as a plane.
    const Convex& shape = collider.shapes.front();
    const Proximity proximity = Measure(shape, mover.body.position);
    Approach(mover, watch, shape, proximity, range, first);
    return Conclude(mover, watch, mover.odometer + proximity.distance, proximity.distance);
  }

  // Each shape of a mesh has its own reading, so that only the parts within range are measured.
  const size_t count = collider.shapes.size();
  if (watch.shapesClearUntil.size() != count) watch.shapesClearUntil.assign(count, 0);
  const double horizon = mover.odometer + range;
  double clearUntil = std::numeric_limits<double>::infinity();
  float nearest = std::numeric_limits<float>::infinity();  // Of the shapes measured; the others are out of range.
  for (size_t i = 0; i < count; ++i) {
    double& shapeClearUntil = watch.shapesClearUntil[i];
    if (shapeClearUntil <= horizon) {
      const Convex& shape = collider.shapes[i];
      const Proximity proximity = Measure(shape, mover.body.position);
      nearest = std::min(nearest, proximity.distance);
      shapeClearUntil = mover.odometer + proximity.distance;
      Approach(mover, watch, shape, proximity, range, first);
    }
    clearUntil = std::min(clearUntil, shapeClearUntil);
  }
  Conclude(mover, watch, clearUntil, nearest);
}

// Approach, for a level face beneath a body that does not sink towards it: nothing is swept, the sensor is in at once
// if at all, and the face may bear the body.
bool World::ExamineFloor(Mover& mover, Watch& watch, float range, Encounter& first) const {
  const Body& body = mover.body;
  const std::vector<Convex>& shapes = watch.collider->shapes;
  const Box* box = shapes.size() == 1 ? std::get_if<Box>(&shapes.front()) : nullptr;
  if (!box || -body.velocity.y > kLeastClosingSpeed) return false;
  const std::optional<float> height = box->HeightAbove(body.position);
  if (!height) return false;
  if (*height <= range) {
    if (body.sensorRadius > 0 && !watch.sensed && *height <= body.sensorRadius) {
      Consider(first, {mover, watch, true}, Arrival{});
    }
    if (body.solid && !watch.collider->trigger) Touch(mover, *watch.collider, {*height, kUp});
  }
  Conclude(mover, watch, mover.odometer + *height, *height);
  return true;
}

void World::Approach(Mover& mover, Watch& watch, const Convex& shape, Proximity proximity, float range,
                     Encounter& first) const {
  const Body& body = mover.body;
  if (proximity.distance > range || !Faces(shape, body.position)) return;
  // Along the surface or away from it nothing is met: the floor under a rolling body.
  const bool closes = -glm::dot(body.velocity, proximity.normal) > kLeastClosingSpeed;
  const auto sweep = [&](float radius) -> std::optional<Arrival> {
    if (!closes) return std::nullopt;
    return FirstTouch(shape, {body.position, radius, body.velocity, first.time, kLeastClosingSpeed}, proximity);
  };

  if (body.sensorRadius > 0 && !watch.sensed) {
    Consider(first, {mover, watch, true},
             proximity.distance <= body.sensorRadius ? Arrival{} : sweep(body.sensorRadius));
  }
  if (!body.solid || watch.collider->trigger || IsBuriedEdge(shape, proximity, body.radius)) return;
  Touch(mover, *watch.collider, proximity);
  Consider(first, {mover, watch, false}, sweep(body.radius));
}

void World::Touch(Mover& mover, const Collider& collider, Proximity proximity) const {
  const Body& body = mover.body;
  const float gap = proximity.distance - body.radius;
  mover.overlapsCollider |= gap < -kOverlapSlop;
  if (gap <= m_settings.contactOffset &&
      glm::dot(proximity.normal, m_settings.gravity * body.Frozen()) < -kBearingCosine * m_gravity) {
    mover.support = &collider;
  }
}

void World::Consider(Encounter& first, Meeting meeting, std::optional<Arrival> touch) {
  if (touch && first.IsLaterThan(touch->time)) {
    first = {touch->time, &meeting.mover, nullptr, &meeting.watch, meeting.bySensor, touch->normal};
  }
}

void World::Conclude(const Mover& mover, Watch& watch, double clearUntil, float nearest) const {
  watch.clearUntil = clearUntil;
  if (nearest > mover.body.sensorRadius + m_settings.contactOffset) LeaveSensed(mover, watch);
}

void World::LeaveSensed(const Mover& mover, Watch& watch) {
  if (!std::exchange(watch.sensed, false)) return;
  const Collider& collider = *watch.collider;
  if (collider.trigger && collider.triggerListener) collider.triggerListener->OnTriggerExit(collider, mover.body);
}

void World::FindBodyEncounter(Encounter& first) {
  m_bodiesOverlap = false;
  SortReaches(first.time);
  MarkPartners();
  // The pairs are tried in the solids' order, in which simultaneous impacts go, so that each is measured against the
  // same time left as when every pair was tried.
  const size_t words = PartnerWords();
  const uint64_t* const marked = m_partners.data() + m_solids.size() * words;
  for (size_t rows = 0; rows < words; ++rows) {
    for (uint64_t marks = marked[rows]; marks != 0; marks &= marks - 1) {
      const size_t i = rows * 64 + std::countr_zero(marks);
      const uint64_t* const row = m_partners.data() + i * words;
      for (size_t word = 0; word < words; ++word) {
        for (uint64_t bits = row[word]; bits != 0; bits &= bits - 1) {
          TryPair(*m_solids[i], *m_solids[word * 64 + std::countr_zero(bits)], first);
        }
      }
    }
  }
}

// Only bodies whose reaches along x and z overlap can meet. A reach is the radius and the travel in the time left. The
// bodies keep nearly the same order along x from one search to the next, so sorting them again by insertion costs
// little.
void World::SortReaches(float within) {
  const size_t count = m_solids.size();
  if (m_reaches.size() != count) {
    m_reaches.resize(count);
    for (size_t i = 0; i < count; ++i) m_reaches[i].solid = static_cast<uint32_t>(i);
  }
  for (Reach& reach : m_reaches) {
    const Mover& mover = *m_solids[reach.solid];
    const Vec3 at = mover.body.position;
    const float radius = (mover.body.radius + mover.speed * within) * kReachWidening + kReachMargin;
    reach.low = at.x - radius;
    reach.high = at.x + radius;
    reach.lowZ = at.z - radius;
    reach.highZ = at.z + radius;
    reach.moving = mover.IsMoving();
  }
  for (size_t next = 1; next < count; ++next) {
    for (size_t at = next; at > 0 && m_reaches[at].low < m_reaches[at - 1].low; --at) {
      std::swap(m_reaches[at], m_reaches[at - 1]);
    }
  }
}

// Each solid marks its later partners in a row of bits, which then read out in the solids' order; a last row has a bit
// for each solid that has partners.
void World::MarkPartners() {
  const size_t count = m_solids.size(), words = PartnerWords();
  m_partners.assign(count * words + words, 0);
  uint64_t* const marked = m_partners.data() + count * words;
  for (auto reach = m_reaches.begin(); reach != m_reaches.end(); ++reach) {
    for (auto near = reach + 1; near != m_reaches.end() && near->low <= reach->high; ++near) {
      // Two bodies at rest meet nothing.
      if (!(reach->moving || near->moving) || near->lowZ > reach->highZ || reach->lowZ > near->highZ) continue;
      const auto [i, j] = std::minmax(reach->solid, near->solid);
      m_partners[i * words + j / 64] |= uint64_t{1} << j % 64;
      marked[i / 64] |= uint64_t{1} << i % 64;
    }
  }
}

void World::TryPair(Mover& mover, Mover& other, Encounter& first) {
  const Body& a = mover.body;
  const Body& b = other.body;
  const float range = a.radius + b.radius + (mover.speed + other.speed) * first.time;
  if (std::abs(a.position.x - b.position.x) > range || Squared(a.position - b.position) > range * range) return;
  if (!LayersMeet(a.layer, b.layer)) return;

  const Sphere sphere{b.position, b.radius};
  const Proximity proximity = sphere.Measure(a.position);
  m_bodiesOverlap |= proximity.distance - a.radius < -kOverlapSlop;
  const Sweep sweep{a.position, a.radius, a.velocity - b.velocity, first.time, kLeastClosingSpeed};
  const auto touch = FirstTouch(sphere, sweep, proximity);
  if (touch && first.IsLaterThan(touch->time)) first = {touch->time, &mover, &other, nullptr, false, touch->normal};
}

void World::Resolve(const Encounter& encounter, float stepSeconds) {
  Body& body = encounter.mover->body;
  const Collider* collider = encounter.watch ? encounter.watch->collider : nullptr;
  if (encounter.bySensor) {
    encounter.watch->sensed = true;
    if (m_listener) m_listener->OnSensorEntry(body, *collider);
    if (collider->trigger && collider->triggerListener) collider->triggerListener->OnTriggerEnter(*collider, body);
    return;
  }

  Body* other = encounter.other ? &encounter.other->body : nullptr;
  const Contact contact{body, other, collider, encounter.normal,
                        other ? body.velocity - other->velocity : body.velocity};
  // A body that lies on something falls into it by one step's gravity at every step, which must not bounce it.
  const float settling =
      body.hasWeight ? -glm::dot(m_settings.gravity * body.Freedom(), contact.normal) * stepSeconds : 0;
  const bool pressing =
      -glm::dot(contact.relativeVelocity, contact.normal) < m_settings.bounceThreshold + std::abs(settling);
  if (other && !pressing && ResolveAsPack(contact)) return;
  const ContactSurface surface = Mixed(body.surface, other ? other->surface : collider->surface);
  ResolveImpact(body, other, contact.normal, surface.friction, pressing ? 0 : surface.bounce);
  body.asleep = false;
  if (other) other->asleep = false;
  if (collider && ++encounter.mover->colliderImpacts > kMostColliderImpacts) body.velocity = Vec3(0);

  const bool isNew = NoteTouching({&body, other ? static_cast<const void*>(other) : collider});
  if (m_listener && (isNew || !pressing)) m_listener->OnContact(contact);
}

/// False, with nothing done, unless the two bodies are part of a pack.
bool World::ResolveAsPack(const Contact& contact) {
  if (m_settings.packGap <= 0) return false;
  const float gap = std::min(m_settings.packGap, -glm::dot(contact.relativeVelocity, contact.normal) * kPackSeconds);
  std::vector<Body*> pack{&contact.body, contact.otherBody};
  std::vector<PackLink> links{{&contact.body, contact.otherBody, contact.normal, contact.relativeVelocity}};
  for (size_t i = 0; i < pack.size(); ++i) {
    Body& body = *pack[i];
    for (Mover* mover : m_solids) {
      Body& other = mover->body;
      const auto [distance, normal] = Sphere{other.position, other.radius}.Measure(body.position);
      if (distance - body.radius > gap || !LayersMeet(body.layer, other.layer)) continue;
      const size_t place = std::ranges::find(pack, &other) - pack.begin();
      if (place <= std::max<size_t>(i, 1)) continue;  // Itself, or linked already.
      if (place == pack.size()) pack.push_back(&other);
      links.push_back({&body, &other, normal, body.velocity - other.velocity});
    }
  }
  if (pack.size() < kSmallestPack) return false;

  ResolvePackImpact(links);
  for (const PackLink& link : links) {
    if (link.impulse == 0) continue;
    link.body->asleep = link.other->asleep = false;
    if (m_listener) m_listener->OnContact({*link.body, link.other, nullptr, link.normal, link.relativeVelocity});
  }
  return true;
}

/// True when the two collided neither in this step nor in the one before.
bool World::NoteTouching(Pair pair) {
  if (std::ranges::count(m_touching, pair)) return false;
  m_touching.push_back(pair);
  return !std::ranges::count(m_touchingBefore, pair);
}

void World::SeparateBodies(float seconds) {
  for (size_t i = 0; i < m_solids.size(); ++i) {
    Mover& mover = *m_solids[i];
    for (Mover* other : std::span(m_solids).subspan(i + 1)) {
      const Body &a = mover.body, &b = other->body;
      if (!(mover.IsMoving() || other->IsMoving()) || !LayersMeet(a.layer, b.layer)) continue;
      const auto [distance, normal] = Sphere{b.position, b.radius}.Measure(a.position);
      const float depth = StubbornDepth(distance - a.radius, glm::dot(a.velocity - b.velocity, normal));
      if (depth <= 0) continue;
      const float share = a.kinematic || b.kinematic ? depth : depth / 2;
      mover.push += normal * a.Freedom() * share;
      other->push -= normal * b.Freedom() * share;
    }
  }
  for (Mover* mover : m_solids) {
    if (mover->push == Vec3(0)) continue;
    Body& body = mover->body;
    // Half a radius cannot carry the centre across a thin wall, so the wall can still push it back.
    body.position +=
        Limited(std::exchange(mover->push, Vec3(0)), std::min(body.radius / 2, body.maxSeparationSpeed * seconds));
    body.asleep = false;
    mover->overlapsCollider = true;
    RefreshWatches(*mover);
  }
}

void World::SeparateFromColliders(Mover& mover, float seconds) const {
  Body& body = mover.body;
  const double horizon = mover.odometer + glm::distance(body.position, mover.odometerPosition) + body.radius;
  for (const Watch& watch : mover.watches) {
    if (watch.clearUntil > horizon || watch.collider->trigger) continue;
    for (const Convex& shape : watch.collider->shapes) {
      const auto [distance, normal] = Measure(shape, body.position);
      if (!Faces(shape, body.position) || IsBuriedEdge(shape, {distance, normal}, body.radius)) continue;
      const float depth = StubbornDepth(distance - body.radius, glm::dot(body.velocity, normal));
      if (depth > 0) body.position += normal * body.Freedom() * std::min(depth, body.maxSeparationSpeed * seconds);
    }
  }
}

void World::EndStep(Mover& mover, float seconds) const {
  Body& body = mover.body;
  if (body.spin != Vec3(0)) body.rotation = Turned(body.rotation, body.spin * seconds);
  body.velocity /= 1 + body.drag * seconds;
  body.spin /= 1 + body.angularDrag * seconds;
  if (mover.support && body.hasWeight) {
    const float friction = MixedFriction(body.surface, mover.support->surface);
    Rub(body, nullptr, m_up, friction * body.mass * m_gravity * seconds);
  }

  const float threshold = m_settings.sleepThreshold * m_settings.sleepThreshold;
  const bool slow = Squared(body.velocity) < threshold && Squared(body.spin * body.radius) < threshold;
  mover.slowSeconds = slow ? mover.slowSeconds + seconds : 0;
  if (mover.slowSeconds >= kSecondsToFallAsleep) body.Sleep();
}

}  // namespace engine
