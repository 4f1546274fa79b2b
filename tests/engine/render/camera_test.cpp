/*
 * Converts points from world to screen and back with cameras whose expected values can be worked
 * out by hand, first orthographic, then in perspective.
 */
#include "engine/render/world/camera.h"

#include "engine/render/screen.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using CameraWithoutGraphics = support::EngineTest;

void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-3) << "axis " << axis;
}

TEST_F(CameraWithoutGraphics, ConvertsPointsFromAboveThroughALetterbox) {
  Screen::SetSize(1000, 1000);
  const Ref<Camera> camera = SceneObject::Create("Top")->Add<Camera>();
  camera->GetObject().SetPosition({0, 5, 0});
  camera->GetObject().SetEuler({90, 0, 0});
  camera->orthographic = true;
  camera->halfHeight = 1;
  camera->viewport = {0, 0.25f, 1, 0.5f};

  // The viewport is 1000 x 500 pixels from y = 250, so it shows 2 units to each side and 1 up and
  // down: x = 500 + 1/2 * 500, y = 500 + 0.5 * 250.
  ExpectNear(camera->WorldToScreen({1, 0, 0.5f}), {750, 625, 5});
  ExpectNear(camera->ScreenToWorld({750, 625, 5}), {1, 0, 0.5f});
  ExpectNear(camera->SightThrough({750, 625}).direction, -kUp);
}

TEST_F(CameraWithoutGraphics, ConvertsPointsInPerspective) {
  const Ref<Camera> camera = SceneObject::Create("Free")->Add<Camera>();
  camera->GetObject().SetEuler({0, 90, 0});
  camera->GetObject().SetLocalScale(Vec3(3));
  camera->fieldOfView = 90;

  // Turned to face +x, the camera sees the point 2 ahead, 2 right and 1 up. At 90 degrees half the
  // height spans 2 there: y = 360 + 360 / 2. The object's scale must not count.
  ExpectNear(camera->WorldToScreen({2, 1, -2}), {1000, 540, 2});
  ExpectNear(camera->ScreenToWorld({1000, 540, 2}), {2, 1, -2});
  ExpectNear(camera->SightThrough({1000, 540}).direction, Vec3(2, 1, -2) / 3.f);
  ExpectNear(camera->SightThrough({640, 360}).origin, {0.3f, 0, 0});
}

}  // namespace
}  // namespace engine
