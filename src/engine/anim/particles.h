// A flat spray of sprites.
#pragma once

#include "engine/anim/curve.h"
#include "engine/canvas/canvas_mesh.h"
#include "engine/core/types/type.h"

namespace engine {

/// Lengths are in canvas units, angles counter-clockwise from +x. A Vec2 that is no place is a range to draw from.
struct ParticleSettings {
  std::shared_ptr<Sprite> sprite;
  int burst = 0;       ///< At the start.
  float rate = 0;      ///< Each second.
  float duration = 0;  ///< Seconds for which `rate` applies; 0 for ever.
  Vec2 area{0};        ///< The size of the rectangle in which they start.
  Vec2 life{1, 1};
  Vec2 direction{0, 360};
  Vec2 speed{0, 0};
  Vec2 size{16, 16};
  Vec2 spin{0, 0};
  Vec2 gravity{0};
  std::vector<Color> colors;  ///< Each particle takes one.
  Curve fade, growth;         ///< Factors of alpha and size over a life from 0 to 1.

  static void Describe(Type<ParticleSettings>& type);
};

class ParticleSpray : public Object {
 public:
  ParticleSettings settings;

  /// Starts again.
  void Play();
  /// Emits no more; those that live go on unless `clear`.
  void Stop(bool clear = false);
  int Count() const { return static_cast<int>(m_particles.size()); }
  bool IsPlaying() const { return m_emitting || !m_particles.empty(); }

  void Advance(float seconds);
  void BuildMesh(CanvasMesh& mesh, Color tint) const;

  static void Describe(Type<ParticleSpray>& type);

 private:
  struct Particle {
    Vec2 position, velocity;
    float angle, spin, size, age, life;
    Color color;
  };

  void Emit(int count);

  std::vector<Particle> m_particles;
  float m_time = 0;
  float m_owed = 0;  ///< The fraction of a particle that `rate` has built up.
  bool m_emitting = false;
};

}  // namespace engine
