// The surface that graphics are drawn on and touched through.
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sheet_painter.h"

namespace engine {

class Camera;

enum class CanvasSpace {
  Overlay,  ///< Above every camera's picture; world space is screen pixels.
  Camera,   ///< Fills the view of `camera`, sorted among what that draws. Without a camera, an overlay.
  World,    ///< Lies where its object does, and is touched through `camera` or the main one.
};

/// How the design size is brought to the screen's.
enum class CanvasFit {
  Expand,  ///< All of the design shows, and the canvas grows along the side where there is room.
  Shrink,  ///< The design covers the screen.
  Match,   ///< The width fits with `match` at 0, the height at 1.
  Pixels,  ///< A unit is a pixel.
};

/// The topmost canvas of a hierarchy is its root: it sizes and places its object to fit the screen. One beneath it
/// gives its part a sorting order of its own, and frees that from the masks above. A disabled canvas hides all beneath
/// it.
class Canvas : public Widget {
 public:
  static void Describe(Type<Canvas>& type);
  static Ref<Canvas> RootOf(const SceneObject& object);
  /// The object of the topmost touchable graphic at a screen point, on any canvas.
  static Ref<SceneObject> ObjectAt(Vec2 screenPoint);

  int order = 0;          ///< Higher is drawn later and touched first.
  bool ownOrder = true;   ///< Otherwise a nested canvas is drawn in its place in the one above.
  bool touchable = true;  ///< Otherwise the pointer passes through all of it.

  // The rest counts on a root only, and takes effect with the frame's layout or at Refit.
  CanvasSpace space = CanvasSpace::Camera;
  Ref<Camera> camera;
  float distance = 100;  ///< In front of the camera.
  Vec2 designSize{1280, 720};
  CanvasFit fit = CanvasFit::Expand;
  float match = 0;

  void Refit();
  bool IsRoot() const { return RootOf(GetObject()).Get() == this; }
  /// Screen pixels to each unit.
  float Scale() const;
  /// In the plane of the canvas.
  Vec3 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec3 point) const;

 protected:
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { Refit(); }

 private:
  friend class CanvasList;

  /// Empty for an overlay.
  Ref<Camera> Viewer() const;
  Rect ScreenArea() const;

  bool m_fitted = false;
  SheetPainter m_painter;
};

}  // namespace engine
