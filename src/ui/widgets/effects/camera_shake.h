// Shakes a camera when its object is shown, the less the farther away that is.
#pragma once

#include "engine/anim/curve.h"
#include "ui/prelude.h"

namespace ui {

/// The one that was enabled last ends all others. Deactivating it leaves the camera where it is.
class Zenqo_CameraShake : public Component {
 public:
  /// The main camera's local pose at rest. What is zero is learnt from the camera, with an error.
  static void SetMainCamerPR(Vec3 position, Vec3 rotation);
  static void SetIs3DScene(bool is3DScene);

  Curve ShakeCurve;  ///< Its strength over its progress. Without keys it eases from 1 to 0.
  float Duration = 2;
  float Speed = 22;
  float Magnitude = 1;
  float DistanceForce = 100;  ///< The distance at which it fades to nothing.
  float RotationDamper = 2;
  bool IsEnabled = true;
  bool IsUseMainCamera = false;  ///< Otherwise "GlimbarCamera", if there is one.
  bool ShakeIn3d = false;        ///< "GlimbarCamera" all the same, in a 3D scene.

  void PlayShake();

  static void Describe(Type<Zenqo_CameraShake>& type);

 private:
  struct Pose {
    Vec3 position{0}, rotation{0};
  };
  struct Shared {
    Pose mainCamera;
    bool Is3DScene = false;
  };

  void OnEnable() override;
  void OnUpdate() override;

  bool ShakesMainCamera() const { return IsUseMainCamera && !(ShakeIn3d && Service<Shared>().Is3DScene); }
  Pose GetCameraPosition(const SceneObject& camera) const;
  float Strength(float progress) const;
  Routine Shake(Ref<SceneObject> camera, Pose rest);

  bool isPlaying = false;  ///< A shake is due.
  bool canUpdate = false;
};

}  // namespace ui
