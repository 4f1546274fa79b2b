// The engine's life, and the building of its table.
#include "physics/physics_manager.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/core/text/format.h"
#include "physics/table/board_unit_shape.h"

namespace physics {
namespace {

// Sets the world's tolerances at construction, derives the working radius and height when the
// component is created, and from then on advances the simulation and the replay once a frame. The
// table is built separately, by InitMediator, as colliders and bodies in m_world with matching
// scene objects for traces and pockets. InitBalls relies on m_fBallTargetRadius, which OnCreate
// sets and the eight-ball rack uses for its spacing, so creation has to come first. Balls are
// stored by ID, whatever order their bodies entered the world in, and lookups depend on that.
constexpr float kSensorMargin = 0.0015f;
/// Just over the gaps in the eight-ball rack, so that a hard break opens all of it.
constexpr float kPackGap = 0.0035f;
constexpr float kClothThickness = 0.01f;
/// The world's bodies are apart from the scene's transforms: the engine alone moves the balls' pictures to them.
constexpr bool kAutoSyncTransforms = false;

/// Impacts at the same instant go in the order of the bodies, so no ball should always be first.
std::vector<int> ShuffledIds(int count) {
  std::vector<int> ids(count);
  std::iota(ids.begin(), ids.end(), 0);
  // Swapping two places at a time keeps the list a permutation whatever is drawn, so each ID still
  // comes out exactly once. A draw of the same place twice changes nothing.
  for (int i = 0; i < count; ++i) {
    const int a = Random::Int(0, count), b = Random::Int(0, count);
    std::swap(ids[a], ids[b]);
  }
  return ids;
}

}  // namespace

PhysicsManager::PhysicsManager(const TableDescription& table)
    : TableSettings(table.settings),
      m_table(table),
      m_world({.bounceThreshold = 0.01f, .sleepThreshold = 0.01f, .contactOffset = 0.0005f, .packGap = kPackGap}) {
  // The world reports contacts and sensor entries to this object, through its private
  // WorldListener side.
  m_world.SetListener(this);
  InitCollisionMatrix(m_world);
}

void PhysicsManager::OnCreate() {
  m_drawLineTest = &GetObject();
  Service<ShotServices>().Trace(m_drawLineTest);
  Log::Info("autoSyncTransforms {}", ToText(kAutoSyncTransforms));
  // In the eight-ball rack, neighbours' centres are twice this apart, which leaves 2 * 0.0015 =
  // 0.003 between the balls, within the 0.0035 of kPackGap. Changing the margin or m_fBallRadius's
  // share here therefore affects how the pack breaks.
  m_fBallTargetRadius = m_fBallRadius + kSensorMargin;
  // Adds to the height instead of setting it, so a second run would shift the space twice.
  m_tfmPermittedSpace.position.y += m_fTableHorizontalPosY;
}

void PhysicsManager::OnUpdate() {
  // Both can be on in the same frame. The simulation goes first, so the replay can already use the
  // keyframes it has just added.
  if (InMove) SimulateFrame(Clock::Delta());
  if (m_bIsSyncToRender) ReplayFrame(Clock::Delta());
}

void PhysicsManager::SetGame(Owner owner, IShotGame& game) {
  // m_game is a plain pointer; Game() checks the owner and gives null once that is gone, so go
  // through it and not through m_game.
  m_gameOwner = std::move(owner);
  m_game = &game;
}

void PhysicsManager::InitMediator() {
  // The balls stand for the whole table here: once they exist, nothing is built again, and so no
  // collider or pocket is doubled.
  if (!m_allBallsListener.empty()) return;
  InitTableCloth();
  InitBalls();
  InitBoards();
  InitPockets();
}

void PhysicsManager::InitTableCloth() {
  // The centre lies half a thickness, 0.005, below the table height, which puts the top face of
  // the slab exactly at that height.
  const Box slab(AtHeight(m_table.clothCenter, m_fTableHorizontalPosY - kClothThickness / 2),
                 AtHeight(m_table.clothSize, kClothThickness));
  m_world.Add(Collider{"Bottom_Cloth", {slab}, LI_TABLE_BOTTOM, false, m_table.clothSurface});
}

void PhysicsManager::InitBalls() {
  const Ref<SceneObject> traces = SceneObject::Create(kBallsHolder, &GetObject());
  const std::vector<Vec2> slots = RackSlots();
  // Sized in advance because the shuffled loop fills the entries out of order; an entry is null
  // until its turn comes.
  m_allBallsListener.resize(m_table.ballCount);
  for (const int id : ShuffledIds(m_table.ballCount)) {
    // BallListener keeps this reference for life, so the body must stay at its address while
    // others are added. The tag leads from a body back to its ball, and each ball starts in the
    // slot of its own ID.
    Body& body = m_world.Add(Body{.position = OnCloth(slots[id]),
                                  .mass = m_fBallMass,
                                  .maxSpin = m_fBallMaxAngularVelocity,
                                  .maxSeparationSpeed = m_fBallMaxVelocity,
                                  .surface = m_table.ballSurface,
                                  .tag = id,
                                  .asleep = true});
    auto& ball = m_allBallsListener[id] = std::make_unique<BallListener>(*this, id, body);
    ball->Init(m_fBallRadius, m_fBallTargetRadius);
    ball->m_DrawTrace = SceneObject::Create(ball->Name() + "_dt", traces);
    if (id == BallListener::kCueBall) ball->m_DrawTraceWhiteBall = SceneObject::Create(ball->Name() + "_dt_2", traces);
  }
}

void PhysicsManager::InitBoards() {
  for (const CushionDescription& cushion : m_table.cushions) {
    for (Collider& part : BoardUnitShape::CreateBoard(cushion, BallHeight(), m_table.cushionSurface)) {
      m_world.Add(std::move(part));
    }
  }
}

void PhysicsManager::InitPockets() {
  const Ref<SceneObject> holder = SceneObject::Create(kPocketsHolder, &GetObject());
  for (const PocketDescription& pocket : m_table.pockets) {
    // The size is read before the new element is added, so IDs count from 0 in the order of
    // m_table.pockets. The reference holds only for this pass, since the next emplace_back may
    // reallocate the vector.
    PocketListener& listener =
        m_pocketListeners.emplace_back(m_world, *this, static_cast<int>(m_pocketListeners.size()));
    listener.m_gameObject = SceneObject::Create(fmt::format("Pocket_{0}", listener.ID), holder);
    listener.m_gameObject->SetLayer(LI_TABLE_POCKET);
    // The radius is meant for a ball's centre: within it, seen from above, the whole ball is
    // inside the hole. A hole of 0.05 and a ball of 0.03 would give 0.02.
    listener.SetPosAndRadius(pocket.center.x, BallHeight(), pocket.center.y, pocket.holeRadius - m_fBallRadius,
                             pocket.fBeginAngle, pocket.fEndAngle);
  }
}

void PhysicsManager::SetPocketsAsTriggers(bool on) {
  for (PocketListener& pocket : m_pocketListeners) pocket.SetIsTrigger(on);
}

BallListener* PhysicsManager::GetBallByID(int id) const {
  // The signed size lets negative IDs be compared correctly; an empty list turns every ID away.
  return id >= 0 && id < std::ssize(m_allBallsListener) ? m_allBallsListener[id].get() : nullptr;
}

BallListener& PhysicsManager::Ball(int id) const {
  BallListener* ball = GetBallByID(id);
  if (!ball) throw Error("There is no ball {}", id);
  return *ball;
}

void PhysicsManager::Describe(Type<PhysicsManager>& type) {
  using Self = PhysicsManager;
  type.Base<Component>()
      .Field("m_fBallMass", &Self::m_fBallMass)
      .Field("m_fBallRadius", &Self::m_fBallRadius)
      .Field("m_fBallMaxVelocity", &Self::m_fBallMaxVelocity)
      .Field("m_fBallMaxAngularVelocity", &Self::m_fBallMaxAngularVelocity)
      .Field("m_fBallDrag", &Self::m_fBallDrag)
      .Field("m_fBallAngularDrag", &Self::m_fBallAngularDrag)
      .Field("m_fVelocityChangeDrag", &Self::m_fVelocityChangeDrag)
      .Field("m_fBallMaxDrag", &Self::m_fBallMaxDrag)
      .Field("m_fBallAngualerMaxDrag", &Self::m_fBallAngualerMaxDrag)
      .Field("m_fBallStopVelocity", &Self::m_fBallStopVelocity)
      .Field("m_fTableHorizontalPosY", &Self::m_fTableHorizontalPosY)
      .Field("m_dragChangeType", &Self::m_dragChangeType)
      .Field("m_bTestMode", &Self::m_bTestMode)
      .Method("GetBallByID", &Self::GetBallByID)
      .Method("OnClick_OneStep", &Self::OnClick_OneStep)
      .Method("OnClick_NextFrame", &Self::OnClick_NextFrame)
      .Method("OnClick_PreFrame", &Self::OnClick_PreFrame);
}

}  // namespace physics
