/*
 * Moves and draws one ball. OnUpdate carries a potted ball through three stretches, along -x,
 * round a quarter circle and along -z to its slot, while OnLateUpdate picks layer, tint and shadow
 * from where the ball then is. NeedShowShadow doubles as the sign that the ball is not on the
 * track, so PutOnTrack and BackOnTable must keep it right.
 */
#include "games/match/table/ball_view.h"

#include "engine/core/random.h"
#include "games/match/flow/match_controller.h"
#include "games/match/table/table_view.h"
#include "games/shared/sound_manage.h"

namespace games::match {
namespace {

constexpr float kRadiiPerSecond = 8;
constexpr double kGlowPulseRate = 5;  ///< Radians a second.
constexpr float kHover = 0.001f;

// Among the sorting orders of the table's templates, which docs/content.md lists.
constexpr int kOrderOnTrack = -40, kOrderInPocket = -20, kOrderOnCloth = 10;
/// How far a ball sinks in a pocket before it is lost in the dark.
constexpr float kDarkDepth = 0.13f;

}  // namespace

BallView::BallView(Ref<TableView> table, int id)
    : ID(id),
      m_track(table->Physics().Table().returnTrack),
      m_radius(table->Physics().BallRadius()),
      m_clothHeight(table->Physics().TableHorizontalPosY()) {}

void BallView::OnCreate() {
  m_model = GetObject().GetInChildren<Drawable>();
  // The untouched colour is kept because OnLateUpdate mixes from it each frame; mixing from the
  // current one would darken the ball further and further.
  m_color = m_model->color;
  m_goShadow = CopyLoaded("8ball_yingzi", GetObject(), "ball_shadow");
  m_effLight = CopyLoaded("eff_glow", GetObject(), "eff_light");
  m_effLight->SetActive(false);
}

void BallView::PutOnTrack(Vec3 position) {
  NeedShowShadow = false;
  GetObject().SetActive(true);
  GetObject().SetEuler({Random::Float(0, 360), Random::Float(0, 360), Random::Float(0, 360)});
  GetObject().SetPosition(position);
}

void BallView::OutFromPocket(Vec3 end) {
  PutOnTrack(end);
  // Set so that a later RollOnTo goes on along the last stretch.
  rollState = RollState::RS_Z;
  BPRolling = m_bPlaySoundRollingEnd = false;
}

void BallView::OutFromPocketAni(Vec3 begin, Vec3 end, bool playSound) {
  PutOnTrack(begin);
  rollState = RollState::RS_X;
  m_fAngleInCorner = 0;
  m_bPlaySoundRollingEnd = playSound;
  RollOnTo(end);
  // Comes after RollOnTo, because the controller may stop the ball here and RollOnTo would start
  // it again.
  if (auto* controller = MatchController::Instance()) controller->CallBack_BallEnterRoll(*this);
}

void BallView::RollOnTo(Vec3 end) {
  m_ptBpRollingEnd = end;
  BPRolling = true;
}

void BallView::BackOnTable() {
  NeedShowShadow = true;
  BPRolling = false;
}

void BallView::SetLightEff(bool show) {
  if (!m_effLight) return;
  m_effLight->SetActive(show);
  if (!show) return;
  m_effLight->SetPosition(GetObject().Position() + kUp * (m_radius + kHover));
  m_effLight->SetEuler({90, 0, 0});
}

void BallView::OnUpdate() {
  if (!BPRolling) return;
  float travel = kRadiiPerSecond * m_radius * Clock::Delta();
  // Travel left at the end of one stretch goes into the next within the same frame, so the ball
  // does not pause at a joint. The tests must stay in track order for that.
  if (rollState == RollState::RS_X) travel = RollToCorner(travel);
  if (rollState == RollState::RS_CORNER) travel = RollRoundCorner(travel);
  if (rollState == RollState::RS_Z) RollToSlot(travel);
}

void BallView::Roll(Vec3 to, Vec3 axis, float radians) {
  GetObject().SetPosition(to);
  GetObject().SetRotation(AngleAxis(radians * kDegreesPerRadian, axis) * GetObject().Rotation());
}

float BallView::RollToCorner(float travel) {
  const Vec3 from = GetObject().Position();
  const float room = from.x - m_track.cornerBegin.x, distance = std::min(travel, room);
  Roll(from - kRight * distance, kForward, distance / m_radius);
  if (travel >= room) rollState = RollState::RS_CORNER;
  return travel - distance;
}

float BallView::RollRoundCorner(float travel) {
  const float before = m_fAngleInCorner * kRadiansPerDegree;
  // Works in radians, while m_fAngleInCorner is kept in degrees. With radius 0.03 a travel of
  // 0.012 asks for 0.2 radians; from 1.5 there is room for about 0.071, and the other 0.129 goes
  // back as about 0.0078 of travel.
  const float room = kPi / 2 - before, wanted = travel / (2 * m_radius), turn = std::min(wanted, room);
  const float after = before + turn;
  const Vec3 center(m_track.cornerBegin.x, m_track.cornerBegin.y, m_track.cornerEnd.z);
  const float bend = std::abs(m_track.cornerBegin.z - m_track.cornerEnd.z);
  Roll(center + Vec3(-std::sin(after), 0, std::cos(after)) * bend, {-std::sin(before), 0, std::cos(before)}, turn);
  m_fAngleInCorner = after * kDegreesPerRadian;
  if (wanted >= room) rollState = RollState::RS_Z;
  return (wanted - turn) * 2 * m_radius;
}

void BallView::RollToSlot(float travel) {
  const Vec3 slot = m_ptBpRollingEnd;
  const float room = GetObject().Position().z - slot.z, distance = std::min(travel, room);
  // Placed by the share of the stretch still to go, so the ball ends exactly in its slot. With the
  // corner's end at z 1, the slot at 0 and the ball at 0.25, a travel of 0.05 leaves 0.2, one
  // fifth of the way back from the slot.
  Roll(Lerp(slot, m_track.cornerEnd, (room - distance) / (m_track.cornerEnd.z - slot.z)), -kRight, distance / m_radius);
  if (travel < room) return;
  BPRolling = false;
  if (m_bPlaySoundRollingEnd) shared::BLD_SoundManage::PlayEffectSound("sound_8ball_ball_3", false, 0.1f);
}

/// After the shot engine has moved the ball. One that has dropped goes behind the table's picture, and darkens.
void BallView::OnLateUpdate() {
  const Vec3 position = GetObject().Position();
  // Zero for a ball at rest on the cloth. Past half a radius the ball counts as in the pocket and
  // loses its shadow; at 0.065, half of kDarkDepth, its colour is halfway to fully clear black.
  const float drop = m_clothHeight + m_radius - position.y;
  const bool isOnTrack = !NeedShowShadow, isInPocket = !isOnTrack && drop > m_radius / 2;
  m_model->sortingOrder = isOnTrack ? kOrderOnTrack : isInPocket ? kOrderInPocket : kOrderOnCloth;
  m_model->color = Lerp(m_color, kBlack.WithAlpha(0), isOnTrack ? 0 : Clamp01(drop / kDarkDepth));

  if (m_effLight && m_effLight->IsActive()) {
    // Swings between 1 and 1.12, about once in 1.26 seconds.
    const auto pulse = static_cast<float>(1.06 + 0.06 * std::sin(kGlowPulseRate * Clock::Now()));
    m_effLight->SetLocalScale({pulse, pulse, 1});
  }

  if (!m_goShadow) return;
  m_goShadow->SetActive(!isOnTrack && !isInPocket);
  m_goShadow->SetPosition(position - kUp * (m_radius - kHover));
  m_goShadow->SetEuler(Vec3(0));
}

void BallView::Describe(Type<BallView>& type) {
  type.Base<Component>()
      .Field("NeedShowShadow", &BallView::NeedShowShadow)
      .Field("BPRolling", &BallView::BPRolling)
      .Method("SetLightEff", &BallView::SetLightEff);
}

}  // namespace games::match
