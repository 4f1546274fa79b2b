// The components that show skeletons and particles, on a canvas or in the world.
#pragma once

#include "engine/anim/particles.h"
#include "engine/anim/skeleton.h"
#include "engine/canvas/graphic.h"
#include "engine/render/world/drawable.h"

namespace engine {

/// A flat mesh in its object's x-y plane, a hundred canvas units to the world unit: the world's twin of a Graphic.
class WorldFigure : public Drawable {
 public:
  int PartCount() const override { return static_cast<int>(Mesh().parts.size()); }

 protected:
  virtual void BuildMesh(CanvasMesh& mesh) = 0;
  void InvalidateMesh() { m_mesh.reset(); }
  /// White: a drawable's colour is applied when it is drawn.
  static Color GetColor() { return kWhite; }

 private:
  const CanvasMesh& Mesh() const;
  void Fill(int part, const View& view, DrawCall& call) override;

  mutable std::optional<CanvasMesh> m_mesh;
};

/// Shows a skeleton round its object's origin.
template <class Surface>
class SkeletonView : public Surface {
 public:
  std::string startClip;  ///< Played when it is created, and by Restart; may be empty.
  bool startLoop = false;

  SkeletonPlayer& Player() { return m_player; }
  const std::shared_ptr<Skeleton>& GetSkeleton() const { return m_player.GetSkeleton(); }
  /// Shows it at rest.
  void SetSkeleton(std::shared_ptr<Skeleton> skeleton) { m_player.SetSkeleton(std::move(skeleton)); }
  bool Play(const std::string& clip, bool loop = false, int track = 0) { return m_player.Play(clip, loop, track); }
  void Restart();

  static void Describe(Type<SkeletonView>& type);

 private:
  void OnAttach() override;
  void OnCreate() override;
  void OnLateUpdate() override;
  void BuildMesh(CanvasMesh& mesh) override { m_player.BuildMesh(mesh, this->GetColor()); }

  SkeletonPlayer m_player;
};

/// Sprays from its object's origin whenever it is enabled.
template <class Surface>
class ParticleView : public Surface {
 public:
  ParticleSpray& Spray() { return m_spray; }

  static void Describe(Type<ParticleView>& type);

 private:
  void OnAttach() override;
  void OnEnable() override;
  void OnLateUpdate() override;
  void BuildMesh(CanvasMesh& mesh) override { m_spray.BuildMesh(mesh, this->GetColor()); }

  ParticleSpray m_spray;
  bool m_shownPlaying = false;
};

using SkeletonGraphic = SkeletonView<Graphic>;
using WorldSkeleton = SkeletonView<WorldFigure>;
using Particles = ParticleView<Graphic>;
using WorldParticles = ParticleView<WorldFigure>;

extern template class SkeletonView<Graphic>;
extern template class SkeletonView<WorldFigure>;
extern template class ParticleView<Graphic>;
extern template class ParticleView<WorldFigure>;

}  // namespace engine
