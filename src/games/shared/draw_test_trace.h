// A line through the world that grows point by point: a ball's path, or an aim line.
#pragma once

#include "engine/render/world/shapes.h"
#include "games/prelude.h"

namespace games::shared {

/// Until it is given a colour it has one at random, so that the paths of several balls can be told apart.
class DrawTestTrace : public Component {
 public:
  static constexpr float kWidth = 0.005f;

  void SetColor(Color color);
  /// A world position.
  void AddDot(Vec3 pos);
  int TracePosCount() const { return lineRender ? static_cast<int>(lineRender->points.size()) : 0; }
  void Clear();

  static void Describe(Type<DrawTestTrace>& type);

  Ref<WorldLine> lineRender;  ///< On the child "LineRender", from the first dot on.

 private:
  void OnAttach() override;

  Color m_color;
};

}  // namespace games::shared
