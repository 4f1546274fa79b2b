// The props that one player throws at the other's avatar.
#pragma once

#include "games/prelude.h"

namespace games::match {

class PropLayer : public Component {
 public:
  class FlyingProp;

  /// Props in flight at once: one of each, which is all that a player can throw while each button cools down, and
  /// what the screen can show apart.
  static constexpr int kMostInFlight = 12;

  /// Between two places in the world. An id that no prop has shows nothing, and neither does a prop thrown while
  /// kMostInFlight are on their way: it is dropped before anything is made, and the drops are logged once a second.
  void ShowFaceAni(int prop, Vec3 from, Vec3 to);
  int InFlight() const;
  void ClearAllAni();

  int BaseOrder = 0;  ///< Added to the sorting orders of every prop.

  static void Describe(Type<PropLayer>& type);

 private:
  int m_dropped = 0;              ///< Since the last line about them.
  double m_droppedLoggedAt = -1;  ///< Real seconds.
};

/// One prop on its way: it flies, plays its hit, and destroys its object.
class PropLayer::FlyingProp : public Component {
 public:
  struct Prop;  ///< What one prop does.

  /// Between two places in the world. A prop with no hit destroys its object at once.
  void SetAniInfo(int prop, Vec3 from, Vec3 to);

 private:
  void OnCreate() override;
  void Dress(bool rightward);
  void StartFlight(Vec3 to, bool rightward);
  Routine Land();
  void PlaySoundAt(bool launch) const;

  const Prop* m_prop = nullptr;
  Ref<SceneObject> m_icon, m_hit;
};

}  // namespace games::match
