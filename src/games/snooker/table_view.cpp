/*
 * Gives the common table view its snooker look and the rules for bringing balls back. The profile
 * supplies names and measures to TableView, and the physics engine decides whether a place is
 * free. The cue ball and the colours each try a list of places in order and take the first that is
 * accepted.
 */
#include "games/snooker/table_view.h"

#include "engine/core/text/format.h"

namespace games::snooker {
namespace {

using physics::SnookerPhysics;

/// A colour's ID less its value.
constexpr int kColorOffset = 9;

// Colours are numbered by value, with two digits: ID 11 gives "snooker_ball_02". The reds share
// 01, and what is neither gets 00.
std::string BallKey(int id) {
  if (SnookerPhysics::IsColor(id)) return Format("snooker_ball_{0:D2}", id - kColorOffset);
  return SnookerPhysics::IsRed(id) ? "snooker_ball_01" : "snooker_ball_00";
}

const match::TableProfile kProfile{
    .table = "snooker_2D_Table",
    .aimMarker = "BallAim_urp_SNK",
    .ball = BallKey,
    .ballsOffset = {0, 0, -0.265f},
    .cueSprite = {{.position = {1.37f, 1, 0}, .scale = {0.178f, 0.178f, 0}}},
    .cueModelScale = 1.3f,
    .aimLineGain = 2,
};

/// In the order they are tried.
const std::array<Vec2, 6> kPlacesInD{
    {{-1.29f, -0.25f}, {-1.15f, 0}, {-1.15f, -0.25f}, {-1.15f, -0.5f}, {-1.022f, -0.08f}, {-1.022f, -0.42f}}};
constexpr int kTriesBehindD = 1000;
constexpr float kStepBehindD = 0.01f;

}  // namespace

void SNK_3D_WhiteBall::ResetWhiteBallPosition() {
  physics::PhysicsManager& physics = m_table->Physics();
  const auto tryPlace = [&](Vec2 place) {
    return physics.TryToPutWhiteBallTo(physics::AtHeight(place, physics.BallHeight()), GetObject().Position());
  };
  for (const Vec2 place : kPlacesInD) {
    if (tryPlace(place)) return;
  }
  // Steps away from the first place in the D by 0.01 along the first coordinate, up to 9.99. The
  // limit on tries ends the search even if no place is accepted.
  for (int tries = 0; tries < kTriesBehindD; ++tries) {
    if (tryPlace(kPlacesInD[0] - Vec2(kStepBehindD * tries, 0))) return;
  }
}

SNK_3D_Table::SNK_3D_Table() : TableView(kProfile) {}

void SNK_3D_Table::SetBallCanShooted(int id) {
  // An unknown ID gives null and is ignored, as is a ball whose body is kinematic.
  const physics::BallListener* ball = Physics().GetBallByID(id);
  if (ball && !ball->Body.kinematic) TableView::SetBallCanShooted(id);
}

bool SNK_3D_Table::IsTableHaveRedBall() const {
  return std::ranges::any_of(Physics().Balls(), [](const auto& ball) {
    return SnookerPhysics::IsRed(ball->ID) && ball->HitPocketId == physics::BallListener::kOnTable;
  });
}

/// A colour that will be put back needs none.
bool SNK_3D_Table::KeepsSlot(int id, bool bAgainLogin) const {
  if (SnookerPhysics::IsRed(id) || bAgainLogin) return true;
  const int ballOn = Physics().BallOn();
  // While a red is left, a colour keeps no slot. After that, with BallOn() at 5, only ID 5 + 9 =
  // 14 does.
  return !IsTableHaveRedBall() && (ballOn == 0 || id == ballOn + kColorOffset);
}

void SNK_3D_Table::ResetColorBallPosition(int id) {
  if (!GetBall(id)) return;
  bool isPlaced = false;
  // The pink, ID 15, tries spots 15 and 16; 17 is no colour and ends the loop.
  for (int spot = id; SnookerPhysics::IsColor(spot) && !isPlaced; ++spot) isPlaced = Physics().ResetColorBall(id, spot);
  if (!isPlaced) Physics().SetBallPosition_OnMidLine(id);

  SceneObject& view = GetBall(id)->GetObject();
  view.SetActive(true);
  TakeOffTrack(id);
  // Read only after the search for a spot has ended, since the ball is reset to this place.
  const Vec3 place = view.Position();
  Physics().Ball(id).ResetColorBall(place, false);
  Log::Error("断线重连：{}, {}, {}", place.x, place.y, place.z);
}

void RegisterTableTypes() {
  RegisterDerived<SNK_3D_Scene, match::TableScene>("SNK_3D_Scene");
  RegisterDerived<SNK_3D_Table, match::TableView>("SNK_3D_Table");
  RegisterDerived<SNK_3D_WhiteBall, match::CueBallView>("SNK_3D_WhiteBall");
}

}  // namespace games::snooker
