// The props that one player throws at the other's avatar.
#pragma once

#include "games/prelude.h"

namespace games::match {

class PropLayer : public Component {
 public:
  class FlyingProp;

  /// Between two places in the world. An id that no prop has shows nothing.
  void ShowFaceAni(int prop, Vec3 from, Vec3 to);
  void ClearAllAni();

  int BaseOrder = 0;  ///< Added to the sorting orders of every prop.

  static void Describe(Type<PropLayer>& type);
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
