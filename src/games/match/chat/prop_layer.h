// The props that one player throws at the other's avatar.
#pragma once

#include "games/prelude.h"

namespace games::match {

class PropLayer : public Component {
 public:
  /// Between two places in the world. An id that no prop has shows nothing.
  void ShowFaceAni(int prop, Vec3 from, Vec3 to);
  void ClearAllAni();

  int BaseOrder = 0;  ///< Added to the sorting orders of every prop.

  static void Describe(Type<PropLayer>& type);
};

}  // namespace games::match
