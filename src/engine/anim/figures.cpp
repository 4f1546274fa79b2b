/*
 * Puts a skeleton player or a particle spray on an object, either as a canvas graphic or as a
 * drawable in the world. On late update a view advances what it holds by the frame's time and
 * drops its mesh if the picture may differ. A WorldFigure builds the mesh again when it is next
 * asked for, then hands it out part by part as draw calls. The template bodies live here, so the
 * instances at the end are what the header's extern declarations link to.
 */
#include "engine/anim/figures.h"

namespace engine {
namespace {

/// Decoration does not take the pointer unless its template says so.
void LetPointerThrough(Graphic& graphic) { graphic.touchable = false; }
void LetPointerThrough(WorldFigure&) {}

// WorldFigure declares no Describe of its own, so a world view is registered directly under
// Drawable.
template <class Surface>
using RegisteredBase = std::conditional_t<std::is_same_v<Surface, Graphic>, Graphic, Drawable>;

}  // namespace

const CanvasMesh& WorldFigure::Mesh() const {
  // BuildMesh is not const, but PartCount is and comes through here too, hence the cast.
  if (!m_mesh) const_cast<WorldFigure*>(this)->BuildMesh(m_mesh.emplace());
  return *m_mesh;
}

void WorldFigure::Fill(int part, const View&, DrawCall& call) {
  const CanvasMesh& mesh = Mesh();
  const size_t first = mesh.parts[part].firstIndex;
  // A part ends where the next begins, so parts must lie in index order: with first indices 0 and
  // 6 of 18, part 0 takes 6 and part 1 takes 12.
  const size_t end = part + 1 < PartCount() ? mesh.parts[part + 1].firstIndex : mesh.indices.size();
  call.vertices = mesh.vertices;
  call.indices = std::span(mesh.indices).subspan(first, end - first);
  call.texture = mesh.parts[part].texture;
  // Multiplied on the right, so vertices shrink to world units before the object's own transform.
  call.model *= Compose(Vec3(0), Quat(), Vec3(1 / Sprite::kCanvasPixelsPerUnit));
}

template <class Surface>
void SkeletonView<Surface>::Restart() {
  m_player.ClearTracks();
  if (GetSkeleton() && !startClip.empty()) Play(startClip, startLoop);
}

template <class Surface>
void SkeletonView<Surface>::OnAttach() {
  Surface::OnAttach();
  LetPointerThrough(*this);
}

template <class Surface>
void SkeletonView<Surface>::OnCreate() {
  Surface::OnCreate();
  // Code may have chosen a clip while the object was still inactive.
  if (m_player.IsAtRest()) Restart();
}

template <class Surface>
void SkeletonView<Surface>::OnLateUpdate() {
  m_player.Advance(Clock::Delta());
  if (m_player.TakeChanged()) this->InvalidateMesh();
}

template <class Surface>
void SkeletonView<Surface>::Describe(Type<SkeletonView>& type) {
  type.template Base<RegisteredBase<Surface>>()
      .Field("skeleton", &SkeletonView::GetSkeleton, &SkeletonView::SetSkeleton)
      .Field("clip", &SkeletonView::startClip)
      .Field("loop", &SkeletonView::startLoop)
      .Property("player", &SkeletonView::Player)
      .Method("Play", &SkeletonView::Play, {false, 0})
      .Method("Restart", &SkeletonView::Restart);
}

template <class Surface>
void ParticleView<Surface>::OnAttach() {
  Surface::OnAttach();
  LetPointerThrough(*this);
}

template <class Surface>
void ParticleView<Surface>::OnEnable() {
  Surface::OnEnable();
  m_spray.Play();
  this->InvalidateMesh();
}

template <class Surface>
void ParticleView<Surface>::OnLateUpdate() {
  const bool playing = m_spray.IsPlaying();
  // The exchange stands first so that it runs even while playing; it gives one more rebuild after
  // the spray has ended.
  if (std::exchange(m_shownPlaying, playing) || playing) this->InvalidateMesh();
  m_spray.Advance(Clock::Delta());
}

template <class Surface>
void ParticleView<Surface>::Describe(Type<ParticleView>& type) {
  type.template Base<RegisteredBase<Surface>>()
      .Field(
          "emit", [](ParticleView& self) { return self.m_spray.settings; },
          [](ParticleView& self, ParticleSettings settings) { self.m_spray.settings = std::move(settings); })
      .Property("spray", &ParticleView::Spray);
}

template class SkeletonView<Graphic>;
template class SkeletonView<WorldFigure>;
template class ParticleView<Graphic>;
template class ParticleView<WorldFigure>;

}  // namespace engine
