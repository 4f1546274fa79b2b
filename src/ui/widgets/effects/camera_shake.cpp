/*
 * Enabling an instance marks its shake as due and ends the others; the next update starts a
 * routine that moves and turns the chosen camera each frame, then restores its rest pose. The main
 * camera's rest pose is shared by all instances, while that of another camera is read as the shake
 * starts.
 */
#include "ui/widgets/effects/camera_shake.h"

#include <glm/gtc/noise.hpp>

#include "engine/render/world/camera.h"

namespace ui {
namespace {

/// Smooth, from 0 to 1.
float Noise(float x, float y) { return Clamp01(0.5f + glm::perlin(Vec2(x, y)) / 2); }

// Each axis follows its own line through the noise, so they do not turn in step. Doubled and
// shifted, x lies between -0.5 and 1.5, y and z between -0.7 and 1.3.
Vec3 Wobble(float along) {
  return 2.f * Vec3(Noise(along + 1000, along + 1000), Noise(along, 0), Noise(0, along)) - Vec3(0.5f, 0.7f, 0.7f);
}

// The dot product is the cosine of half the angle between the turns, so about 0.16 degrees still
// passes. A quaternion and its negative are one turn, hence the absolute value.
bool IsSameTurn(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }

void LearnIfUnset(Vec3& known, Vec3 present) {
  if (known != Vec3() || present == Vec3()) return;
  Log::Error("未赋值相机位置");
  known = present;
}

}  // namespace

void Zenqo_CameraShake::SetMainCamerPR(Vec3 position, Vec3 rotation) {
  Service<Shared>().mainCamera = {position, rotation};
}

void Zenqo_CameraShake::SetIs3DScene(bool is3DScene) { Service<Shared>().Is3DScene = is3DScene; }

void Zenqo_CameraShake::OnEnable() {
  // This loop must come before the next line, which sets this instance's own flag again should the
  // search return it too.
  for (const auto& other : Scenes::FindAll<Zenqo_CameraShake>()) other->canUpdate = false;
  isPlaying = canUpdate = true;
}

void Zenqo_CameraShake::OnUpdate() {
  // While IsEnabled is false the exchange is not reached, so the shake stays due until the flag is
  // set.
  if (IsEnabled && std::exchange(isPlaying, false)) PlayShake();
}

// Does not set canUpdate: once another instance has taken over, a call here skips the shaking and
// only restores the pose.
void Zenqo_CameraShake::PlayShake() {
  StopRoutines();
  Ref<SceneObject> camera = ShakesMainCamera() ? nullptr : Scenes::Find("GlimbarCamera");
  if (const Ref<Camera> main = Camera::Main(); main && !camera) camera = &main->GetObject();
  if (camera) StartRoutine(Shake(camera, GetCameraPosition(*camera)));
}

Zenqo_CameraShake::Pose Zenqo_CameraShake::GetCameraPosition(const SceneObject& camera) const {
  if (!ShakesMainCamera()) return {camera.LocalPosition(), camera.LocalEuler()};
  Pose& known = Service<Shared>().mainCamera;
  LearnIfUnset(known.position, camera.LocalPosition());
  LearnIfUnset(known.rotation, camera.LocalEuler());
  return known;
}

float Zenqo_CameraShake::Strength(float progress) const {
  return ShakeCurve.IsEmpty() ? 1 - glm::smoothstep(0.f, 1.f, progress) : ShakeCurve.Number(progress);
}

Routine Zenqo_CameraShake::Shake(Ref<SceneObject> camera, Pose rest) {
  const Vec3 toEffect = GetObject().Position() - camera->Position();
  // Measured once, at the start: with a DistanceForce of 100, an effect 25 away shakes at 0.75.
  // Zero or less gives no shake and avoids the division.
  const float nearness = DistanceForce > 0 ? 1 - Clamp01(glm::length(toEffect) / DistanceForce) : 0;
  const float noiseStart = Random::Float(-1000, 1000);
  Vec3 base = camera->Euler(), offset{0};
  float phase = 0;

  for (float elapsed = 0; elapsed < Duration && canUpdate;) {
    co_await NextFrame();
    if (!camera) co_return;
    const float seconds = Clock::Delta(), progress = (elapsed += seconds) / Duration;
    const float damper = Strength(progress) * nearness;
    // The phase advances by the damper too, so the swing slows down as it weakens.
    phase += damper * seconds;
    const float swing = Magnitude * damper * std::sin(phase * Speed);
    camera->SetPosition(camera->Position() - Normalized(toEffect) * (swing * seconds / 2));
    // Something else may have turned the camera meanwhile.
    if (!IsSameTurn(FromEuler(base + offset), camera->Rotation())) base = camera->Euler();
    // The offset is added to the base, not to the present angles, so the wobble does not pile up
    // from frame to frame.
    offset = swing * RotationDamper * Wobble(noiseStart + progress * Speed / 10);
    camera->SetEuler(base + offset);
  }

  // A camera that rests at the origin has no known pose, and must not learn the shaken one as that.
  const Pose latest = ShakesMainCamera() ? Service<Shared>().mainCamera : GetCameraPosition(*camera);
  // A camera moved more than one unit from its rest, or given a new main pose that far off, takes
  // the latest pose instead of jumping back.
  if (glm::distance(latest.position, rest.position) > 1) rest = latest;
  camera->SetLocalPosition(rest.position);
  camera->SetLocalEuler(rest.rotation);
}

void Zenqo_CameraShake::Describe(Type<Zenqo_CameraShake>& type) {
  using Self = Zenqo_CameraShake;
  type.Base<Component>()
      .Field("ShakeCurve", &Self::ShakeCurve)
      .Field("Duration", &Self::Duration)
      .Field("Speed", &Self::Speed)
      .Field("Magnitude", &Self::Magnitude)
      .Field("DistanceForce", &Self::DistanceForce)
      .Field("RotationDamper", &Self::RotationDamper)
      .Field("IsEnabled", &Self::IsEnabled)
      .Field("IsUseMainCamera", &Self::IsUseMainCamera)
      .Field("ShakeIn3d", &Self::ShakeIn3d)
      .Method("PlayShake", &Self::PlayShake)
      .Static("SetMainCamerPR", &SetMainCamerPR)
      .Static("SetIs3DScene", &SetIs3DScene);
}

}  // namespace ui
