// Moves an element of the 1280 x 720 design toward its edge on screens wider than 16:9.
#pragma once

#include "framework/prelude.h"

namespace framework {

/// Offsets are in design units: those of the element's root canvas or, without one, of the world. The element is placed
/// again whenever it is shown and whenever the screen changes size.
class NodeScreenAdapter : public Component {
 public:
  enum class DIR { NONE, LEFT, RIGHT, TOP, BOTTOM };

  static constexpr float MIN_SCREEN_ADAPT_WIDTH = 1280;
  static constexpr float MAX_SCREEN_ADAPT_WIDTH = 1560;
  static constexpr float SCREEN_ADAPT_HEIGHT = 720;

  /// That share of the room beyond the design on one side, which is at most 140. Left and right have room only in
  /// landscape, top and bottom only in portrait.
  static Vec3 GetOffset(DIR moveDir, float fPercent);
  /// Gives the object an adapter if it has none, and sets that.
  static void SetAdapterInfo(Ref<SceneObject> go, DIR moveDir, float fPercent);
  /// Moves the object once, and remembers nothing.
  static void AddOffset(Ref<SceneObject> go, DIR moveDir, float fPercent);

  /// From where the object was when this was created, so offsets never add up.
  void SetOffset(DIR moveDir, float fPercent);

  static void Describe(Type<NodeScreenAdapter>& type);

 private:
  void OnCreate() override;
  void OnEnable() override { Apply(); }
  void Apply();

  std::optional<Vec3> m_posOrg;  ///< Measured from its anchors or its parent, so that it holds on a screen of any size.
  DIR m_dir = DIR::NONE;
  float m_fPercent = 0;
};

}  // namespace framework
