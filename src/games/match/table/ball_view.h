// One visible ball: its shadow, its glow, and its roll along the return track once it is potted.
#pragma once

#include "engine/render/world/drawable.h"
#include "games/prelude.h"
#include "physics/table/table_description.h"

namespace games::match {

class TableView;

class BallView : public Component {
 public:
  BallView(Ref<TableView> table, int id);
  static void Describe(Type<BallView>& type);

  /// Lays it in its slot on the return track.
  void OutFromPocket(Vec3 end);
  /// Rolls it there, unless the controller stops it at the entry.
  void OutFromPocketAni(Vec3 begin, Vec3 end, bool playSound);
  /// Gives a ball that is on the track a slot further along.
  void RollOnTo(Vec3 end);
  /// Gives it back its shadow, and stops its roll.
  void BackOnTable();
  void SetLightEff(bool show);

  const int ID;
  bool NeedShowShadow = true;
  bool BPRolling = false;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override { SetLightEff(false); }

 private:
  enum class RollState { RS_X, RS_CORNER, RS_Z };

  void PutOnTrack(Vec3 position);
  // Each rolls along one stretch, and the first two give the travel that is left at its end.
  float RollToCorner(float travel);
  float RollRoundCorner(float travel);
  void RollToSlot(float travel);
  void Roll(Vec3 to, Vec3 axis, float radians);

  const physics::ReturnTrack& m_track;
  const float m_radius, m_clothHeight;
  Ref<Drawable> m_model;
  Ref<SceneObject> m_goShadow, m_effLight;
  Color m_color;

  RollState rollState = RollState::RS_X;
  Vec3 m_ptBpRollingEnd{0};
  float m_fAngleInCorner = 0;
  bool m_bPlaySoundRollingEnd = false;
};

}  // namespace games::match
