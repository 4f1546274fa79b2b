/*
 * Works out where a camera draws and converts points between the world, its viewport and the
 * screen. PixelArea gives the size on which Aspect, Projection and the screen conversions rest, so
 * they follow the target or the screen as it is resized. Screen conversions go through the
 * viewport ones. Enabled cameras are listed through Enabled<Camera>, and command lists are kept
 * with their stage in the order they were added.
 */
#include "engine/render/world/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/screen.h"
#include "engine/render/world/command_list.h"
#include "engine/render/world/enabled.h"

namespace engine {

void Camera::OnEnable() { Enabled<Camera>::Add(this); }
void Camera::OnDisable() { Enabled<Camera>::Remove(this); }

// False sorts before true, so a camera with a target precedes one without, whatever their orders.
// Equal orders keep the sequence that Enabled gave.
std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = Enabled<Camera>::All();
  // Textures first, so that the screen shows what they hold in this frame.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& one) { return std::pair(!one->target, one->order); });
  return cameras;
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : All()) {
    if (!camera->target) return camera;
  }
  return nullptr;
}

Rect Camera::PixelArea() const {
  const Vec2 size = target ? target->Size() : Screen::Size();
  // A viewport of {0.5, 0, 0.5, 1} on a 1280 x 720 screen gives {640, 0, 640, 720}.
  return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float Camera::Aspect() const {
  // At least one pixel each way, so an empty viewport does not divide by zero.
  const Vec2 size = glm::max(PixelArea().Size(), Vec2(1));
  return size.x / size.y;
}

Mat4 Camera::WorldToView() const {
  return glm::inverse(Compose(GetObject().Position(), GetObject().Rotation(), Vec3(1)));
}

Mat4 Camera::Projection() const {
  // Left-handed, as the camera looks along +z, with depth from -1 to 1 as OpenGL has it.
  if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kRadiansPerDegree, Aspect(), nearPlane, farPlane);
  const float halfWidth = halfHeight * Aspect();
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
}

View Camera::CurrentView() const { return {target, PixelRect::Covering(PixelArea()), WorldToView(), Projection()}; }

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec4 seen = WorldToView() * Vec4(point, 1);
  const Vec4 clip = Projection() * seen;
  // In perspective, w is the distance ahead, which is 0 level with the camera. Points behind it
  // have a negative z, and their x and y come out mirrored.
  if (clip.w == 0) return Vec3(0);
  return {(Vec2(clip) / clip.w + 1.f) / 2.f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Mat4 projection = Projection();
  // Undoes the projection's two scales, which is enough because the picture is centred on the view
  // axis. In perspective the result is an offset per unit of depth: at 60 degrees the top edge
  // gives about 0.577, or 5.77 units up at a depth of 10.
  const Vec2 across = (Vec2(point) * 2.f - 1.f) / Vec2(projection[0].x, projection[1].y);
  return GetObject().Position() + GetObject().Rotation() * Vec3(orthographic ? across : across * point.z, point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 inViewport = WorldToViewport(point);
  return {PixelArea().Min() + Vec2(inViewport) * PixelArea().Size(), inViewport.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return ViewportToWorld({(Vec2(point) - PixelArea().Min()) / glm::max(PixelArea().Size(), Vec2(1)), point.z});
}

Camera::Sight Camera::SightThrough(Vec2 screenPoint) const {
  const Vec3 origin = ScreenToWorld({screenPoint, nearPlane});
  // Taking two depths suits both projections: the lines are parallel in an orthographic view and
  // spread out in perspective. The far plane must lie beyond the near one.
  return {origin, Normalized(ScreenToWorld({screenPoint, farPlane}) - origin)};
}

void Camera::AddCommands(DrawStage stage, std::shared_ptr<CommandList> list) {
  if (list) m_commands.emplace_back(stage, std::move(list));
}

void Camera::RemoveCommands(DrawStage stage, const std::shared_ptr<CommandList>& list) {
  // Matches the same list object at the same stage, and removes it as many times as it was added
  // there.
  std::erase(m_commands, std::pair(stage, list));
}

std::vector<std::shared_ptr<CommandList>> Camera::Commands(DrawStage stage) const {
  std::vector<std::shared_ptr<CommandList>> lists;
  for (const auto& [when, list] : m_commands) {
    if (when == stage) lists.push_back(list);
  }
  return lists;
}

void Camera::Describe(Type<Camera>& type) {
  type.Base<Component>()
      .Field("orthographic", &Camera::orthographic)
      .Field("halfHeight", &Camera::halfHeight)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearPlane", &Camera::nearPlane)
      .Field("farPlane", &Camera::farPlane)
      .Field("viewport", &Camera::viewport)
      .Field("order", &Camera::order)
      .Field("layerMask", &Camera::layerMask)
      .Field("clearing", &Camera::clearing)
      .Field("background", &Camera::background)
      .Field("target", &Camera::target)
      .Field("edgeFilter", &Camera::edgeFilter)
      .Property("aspect", &Camera::Aspect)
      .StaticProperty("main", &Main)
      .Method("WorldToScreen", &Camera::WorldToScreen)
      .Method("ScreenToWorld", &Camera::ScreenToWorld)
      .Method("WorldToViewport", &Camera::WorldToViewport)
      .Method("ViewportToWorld", &Camera::ViewportToWorld);
}

}  // namespace engine
