// A point of view, and the part of the screen or of a texture that it is drawn into.
#pragma once

#include "engine/render/draw_call.h"
#include "engine/scene/scene.h"

namespace engine {

class CommandList;

/// The points in a camera's picture at which command lists run. Scripts give them as numbers.
enum class DrawStage { BeforeOpaque = 10, AfterOpaque = 11, BeforeBlended = 12, AfterBlended = 17, Last = 20 };

/// Looks along its object's +z; the object's scale plays no part. The conversions need no graphics context.
class Camera : public Component {
 public:
  enum class Clearing { Color, Depth, Nothing };

  struct Sight {
    Vec3 origin;     ///< On the near plane.
    Vec3 direction;  ///< A unit vector.
  };

  static void Describe(Type<Camera>& type);
  /// The enabled cameras, in the order they draw.
  static std::vector<Ref<Camera>> All();
  /// The first of those that draws to the screen, or none.
  static Ref<Camera> Main();

  /// The viewport in pixels of the screen, or of the target.
  Rect PixelArea() const;
  float Aspect() const;
  Mat4 WorldToView() const;
  Mat4 Projection() const;
  View CurrentView() const;
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (layerMask >> layer & 1); }

  /// A screen point is in pixels from the bottom left; its z is the distance in front of the camera, in world units.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// The same, with x and y from 0 to 1 across the viewport.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  /// The line through everything that is seen at a screen point.
  Sight SightThrough(Vec2 screenPoint) const;

  /// Lists of one stage run in the order they were added.
  void AddCommands(DrawStage stage, std::shared_ptr<CommandList> list);
  void RemoveCommands(DrawStage stage, const std::shared_ptr<CommandList>& list);
  void ClearCommands() { m_commands.clear(); }
  std::vector<std::shared_ptr<CommandList>> Commands(DrawStage stage) const;

  bool orthographic = false;
  float halfHeight = 5;    ///< Orthographic: from the middle of the picture to its top, in world units.
  float fieldOfView = 60;  ///< Perspective: from bottom to top, in degrees.
  float nearPlane = 0.3f;
  float farPlane = 1000;
  Rect viewport{0, 0, 1, 1};            ///< As shares of the screen.
  float order = 0;                      ///< Higher draws later.
  int32_t layerMask = -1;               ///< One bit for each layer that it sees.
  Clearing clearing = Clearing::Color;  ///< Color clears depth too.
  Color background = kBlack;
  std::shared_ptr<TargetTexture> target;  ///< None is the screen.
  float edgeFilter = 0;  ///< Above 0, one more pass softens jagged edges over this many pixels each way; 1 to 3 suit.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::pair<DrawStage, std::shared_ptr<CommandList>>> m_commands;
};

}  // namespace engine
