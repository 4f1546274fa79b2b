// What the visible cue ball does beyond any other: it carries the aim guide, and glides where the other player puts it.
#pragma once

#include "games/match/table/aim_marker.h"

namespace games::match {

class CueBallView : public Component {
 public:
  explicit CueBallView(Ref<TableView> table) : m_table(table) {}
  static void Describe(Type<CueBallView>& type);

  /// `marker` has an AimMarker.
  void SetAimBall(Ref<SceneObject> marker);
  /// The guide is drawn in the next update, which also hands its prediction to the shot engine.
  void SetShowAimLine(bool show);
  void SetAimDir(Vec3 dir);
  /// Draws a shown guide again, at once.
  void RefreshAimLine();

  /// Moves the visible ball only. The controller is told, with `state`, when it arrives.
  void SetPosByNet(Vec3 point, float seconds, int state);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  /// A glide must not go on when the table is next shown, for the ball may be elsewhere by then.
  void OnDisable() override { m_bSyncPosByNet = false; }

  const Ref<TableView> m_table;

 private:
  void ShowAimLine();
  void AdvanceGlide();
  void SyncByNetEnd();

  Ref<AimMarker> m_aimRender;
  bool m_bNeedShowAimLine = false, m_bAimLineDirty = false;
  Vec3 m_v3AimDir{0};
  Vec3 m_v3LastAimDir{0, 1, 0};  ///< As drawn. At first it is one that no aim can equal.

  Ref<SceneObject> m_goMoveHand;
  bool m_bSyncPosByNet = false;
  float m_fTotalSyncTime = 0, m_fSyncTime = 0;
  Vec3 m_posSyncBegin{0}, m_posSyncEnd{0};
  int m_iMoveState = 0;
};

}  // namespace games::match
