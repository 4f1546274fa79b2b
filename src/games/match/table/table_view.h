// The visible table: its picture and light, the balls, the cue, and the row of potted balls beside it.
#pragma once

#include "games/match/table/ball_view.h"
#include "games/match/table/cue_ball_view.h"
#include "games/match/table/cue_view.h"
#include "games/match/table/table_profile.h"
#include "physics/physics_manager.h"

namespace games::match {

/// The shot engine moves the balls that are in play; this animates those that it has let go of.
class TableView : public Component {
 public:
  static void Describe(Type<TableView>& type);

  const TableProfile& Profile() const { return m_profile; }
  virtual physics::PhysicsManager& Physics() const = 0;

  /// Later calls do nothing.
  void AddStaticTable();
  /// The cue, the balls and the aim marker, which are built the first time.
  void ShowGaming3DModel();
  void HideGaming3DModel();
  /// The balls stay where they are until the shot engine racks them.
  void OneGameStart();
  void OneGameEnd() { HideGaming3DModel(); }

  Ref<CueView> GetStick() const { return m_stick; }
  Ref<CueBallView> GetWhiteBall() const { return m_whiteBall; }
  /// Empty for an ID out of range, and before the balls are built.
  Ref<BallView> GetBall(int id) const;
  const std::vector<Ref<BallView>>& GetAllBalls() const { return m_allBalls; }

  /// Puts an object ball on the return track, unless it is there. One that rolls there clicks as it stops when
  /// `iOrder`, the number of balls that are down, is above 1.
  void SetBallIntoPocket(int id, bool bAni, bool bAgainLogin, int iOrder);
  void SetBallIntoPocket(int id, bool bAni, int iOrder) { SetBallIntoPocket(id, bAni, !bAni, iOrder); }
  /// The balls that have a slot on the return track, from its far end.
  const std::vector<int>& BallsOnTrack() const { return m_arrBPOrder; }

  /// Makes an object ball glow.
  virtual void SetBallCanShooted(int id);
  void ClearAllBallLightEff();

  Ref<CueView> m_stick;
  Ref<CueBallView> m_whiteBall;

 protected:
  explicit TableView(const TableProfile& profile) : m_profile(profile) {}

  /// The floor, where the table's template has none.
  virtual void AddGround() {}
  virtual Ref<CueBallView> AddCueBall(SceneObject& ball) { return ball.Add<CueBallView>(this); }
  /// Otherwise the next potted ball takes the same slot.
  virtual bool KeepsSlot(int /*id*/, bool /*bAgainLogin*/) const { return true; }

  /// The balls behind it roll on to close the gap.
  void TakeOffTrack(int id);

 private:
  void AddGamingModel();
  Vec3 Slot(size_t index) const;
  Vec3 TrackEntry() const;

  const TableProfile& m_profile;
  std::vector<int> m_arrBPOrder;
  std::vector<Ref<BallView>> m_allBalls;
  Ref<SceneObject> m_goGamingRootNode;
  Ref<SceneObject> m_goURPLight;
};

}  // namespace games::match
