/*
 * Builds the visible table in two stages: the static picture and light first, then the cue, balls
 * and marker when a game first starts, from the balls the shot engine has by then. Later games
 * show the same objects again. Potted balls are kept as a list of IDs whose order decides each
 * one's slot on the return track.
 */
#include "games/match/table/table_view.h"

#include "framework/resources/asset_util.h"

namespace games::match {

// m_goGamingRootNode doubles as the sign that this has been done. The gaming objects stay hidden
// until a game starts.
void TableView::AddStaticTable() {
  if (m_goGamingRootNode) return;
  CopyLoaded(m_profile.table, GetObject(), "Table_2D");
  AddGround();
  m_goGamingRootNode = SceneObject::Create("GamingModel", &GetObject());
  m_goURPLight = AssetsHelper::Get<SceneObject>("URP_Light");
  m_goURPLight->SetParent(&GetObject());
  HideGaming3DModel();
}

void TableView::AddGamingModel() {
  m_stick = SceneObject::Create("StickNode", m_goGamingRootNode)->Add<CueView>(this);
  const Ref<SceneObject> balls = SceneObject::Create("Balls", m_goGamingRootNode);
  balls->SetLocalPosition(m_profile.ballsOffset);
  const Ref<SceneObject> marker = CopyLoaded(m_profile.aimMarker, *m_goGamingRootNode, "AimBall");

  for (const auto& ball : Physics().Balls()) {
    const Ref<SceneObject> view = CopyLoaded(m_profile.ball(ball->ID), *balls, fmt::format("ball_{0}", ball->ID));
    // GetBall uses the ID as an index, so the engine must list its balls by ID, from 0 without
    // gaps.
    m_allBalls.push_back(view->Add<BallView>(this, ball->ID));
    ball->SetTargetBall(view);
    ball->SyncToTargetImmediately();
  }
  m_whiteBall = AddCueBall(GetBall(physics::BallListener::kCueBall)->GetObject());
  m_whiteBall->SetAimBall(marker);
}

void TableView::ShowGaming3DModel() {
  m_goGamingRootNode->SetActive(true);
  m_goURPLight->SetActive(true);
  if (m_allBalls.empty()) AddGamingModel();
  for (const Ref<BallView>& ball : m_allBalls) ball->BackOnTable();
}

void TableView::HideGaming3DModel() {
  if (!m_goGamingRootNode) return;
  m_goGamingRootNode->SetActive(false);
  m_goURPLight->SetActive(false);
}

void TableView::OneGameStart() {
  // Must come first: on the first game it creates the cue and cue ball used below.
  ShowGaming3DModel();
  m_whiteBall->SetShowAimLine(false);
  m_stick->OneGameRestart();
  m_arrBPOrder.clear();
}

Ref<BallView> TableView::GetBall(int id) const {
  return id >= 0 && id < std::ssize(m_allBalls) ? m_allBalls[id] : nullptr;
}

// Slots lie one ball's diameter apart in z. With a radius of 0.03 and a track 0.6 long in z, slot
// 2 is 0.12 / 0.6 = 0.2 of the way.
Vec3 TableView::Slot(size_t index) const {
  const physics::ReturnTrack& track = Physics().Table().returnTrack;
  return Lerp(track.end, track.cornerEnd, 2 * Physics().BallRadius() * index / (track.cornerEnd.z - track.end.z));
}

/// Further back while the ball before is still near it.
Vec3 TableView::TrackEntry() const {
  Vec3 entry = Physics().Table().returnTrack.begin;
  if (m_arrBPOrder.empty()) return entry;
  // Three radii between the centres leave a gap of one radius between the balls.
  entry.x = std::max(entry.x, GetBall(m_arrBPOrder.back())->GetObject().Position().x + 3 * Physics().BallRadius());
  return entry;
}

void TableView::SetBallIntoPocket(int id, bool bAni, bool bAgainLogin, int iOrder) {
  const Ref<BallView> ball = id > 0 ? GetBall(id) : nullptr;
  // The cue ball, an unknown ID and a ball already listed are all ignored.
  if (!ball || std::ranges::count(m_arrBPOrder, id)) return;
  const Vec3 slot = Slot(m_arrBPOrder.size());
  if (bAni) {
    ball->OutFromPocketAni(TrackEntry(), slot, iOrder > 1);
  } else {
    ball->OutFromPocket(slot);
  }
  if (KeepsSlot(id, bAgainLogin)) m_arrBPOrder.push_back(id);
}

void TableView::TakeOffTrack(int id) {
  GetBall(id)->BackOnTable();
  // Found before the erasure, which shifts the rest: taking 3 out of 5, 3, 9 gives 1, and ball 9
  // rolls on to slot 1. For a ball without a slot the loop does not run.
  const size_t gap = std::ranges::find(m_arrBPOrder, id) - m_arrBPOrder.begin();
  std::erase(m_arrBPOrder, id);
  for (size_t index = gap; index < m_arrBPOrder.size(); ++index) GetBall(m_arrBPOrder[index])->RollOnTo(Slot(index));
}

void TableView::SetBallCanShooted(int id) {
  if (id > 0 && GetBall(id)) GetBall(id)->SetLightEff(true);
}

void TableView::ClearAllBallLightEff() {
  for (const Ref<BallView>& ball : m_allBalls) ball->SetLightEff(false);
}

void TableView::Describe(Type<TableView>& type) {
  type.Base<Component>()
      .Method("GetStick", &TableView::GetStick)
      .Method("GetWhiteBall", &TableView::GetWhiteBall)
      .Method("GetBall", &TableView::GetBall)
      .Method("SetBallCanShooted", &TableView::SetBallCanShooted)
      .Method("ClearAllBallLightEff", &TableView::ClearAllBallLightEff);
}

}  // namespace games::match
