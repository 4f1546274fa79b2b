/*
 * Simulates a flat spray of sprites and turns it into canvas geometry. Play resets the clock and
 * emits the burst; Advance then moves and ages the living, drops the dead and emits what the rate
 * has earned. BuildMesh reads that state without changing it. Settings are read afresh at each
 * step, so a change to gravity, fade or growth also affects particles already in the air.
 */
#include "engine/anim/particles.h"

#include "engine/core/random.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

float Draw(Vec2 range) { return Random::Float(range.x, range.y); }

// A curve left empty leaves alpha or size as it was drawn.
float Factor(const Curve& curve, float t) { return curve.IsEmpty() ? 1 : curve.Number(t); }

}  // namespace

void ParticleSettings::Describe(Type<ParticleSettings>& type) {
  using Self = ParticleSettings;
  type.Field("sprite", &Self::sprite)
      .Field("burst", &Self::burst)
      .Field("rate", &Self::rate)
      .Field("duration", &Self::duration)
      .Field("area", &Self::area)
      .Field("life", &Self::life)
      .Field("direction", &Self::direction)
      .Field("speed", &Self::speed)
      .Field("size", &Self::size)
      .Field("spin", &Self::spin)
      .Field("gravity", &Self::gravity)
      .Field("colors", &Self::colors)
      .Field("fade", &Self::fade)
      .Field("growth", &Self::growth);
}

void ParticleSpray::Play() {
  m_particles.clear();
  m_time = m_owed = 0;
  // Without a rate there is just the burst, and IsPlaying lasts until its particles have died.
  m_emitting = settings.rate > 0;
  Emit(settings.burst);
}

void ParticleSpray::Stop(bool clear) {
  m_emitting = false;
  if (clear) m_particles.clear();
}

void ParticleSpray::Emit(int count) {
  const ParticleSettings& s = settings;
  const int most = std::min(kMostParticles, Graphics::Settings().particleBudget);
  // With a budget of 500 and 480 alive, a request for 50 yields 20. Over budget the count goes
  // negative and the loop does not run.
  for (count = std::min(count, most - Count()); count > 0; --count) {
    const float heading = Draw(s.direction) * kRadiansPerDegree;
    // The least life of a millisecond keeps BuildMesh from dividing by zero. Sprites that do not
    // spin start upright, the others at a random angle.
    m_particles.push_back(
        {.position = Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})} * s.area,
         .velocity = Vec2(std::cos(heading), std::sin(heading)) * Draw(s.speed),
         .angle = s.spin == Vec2(0) ? 0 : Draw({0, 360}),
         .spin = Draw(s.spin),
         .size = Draw(s.size),
         .age = 0,
         .life = std::max(Draw(s.life), 1e-3f),
         .color = s.colors.empty() ? kWhite : s.colors[Random::Int(0, static_cast<int>(s.colors.size()))]});
  }
}

void ParticleSpray::Advance(float seconds) {
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity += settings.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!m_emitting) return;
  m_owed += settings.rate * seconds;
  // At 30 a second, 0.05 seconds earn 1.5: one is emitted and 0.5 carried over. Those refused by
  // the budget are not owed later.
  Emit(FloorToInt(m_owed));
  m_owed -= std::floor(m_owed);
  m_time += seconds;
  m_emitting = settings.duration <= 0 || m_time < settings.duration;
}

void ParticleSpray::BuildMesh(CanvasMesh& mesh, Color tint) const {
  if (!settings.sprite) return;
  for (const Particle& particle : m_particles) {
    const float t = particle.age / particle.life;
    // Size is the width in canvas units: 16 for a sprite 64 wide scales both axes by 0.25.
    const float scale = particle.size * Factor(settings.growth, t) / settings.sprite->NativeSize().x;
    mesh.AddSprite(*settings.sprite,
                   Compose(Vec3(particle.position, 0), AngleAxis(particle.angle, kForward), Vec3(scale)),
                   particle.color * tint * kWhite.WithAlpha(Factor(settings.fade, t)));
  }
}

void ParticleSpray::Describe(Type<ParticleSpray>& type) {
  type.Field("settings", &ParticleSpray::settings)
      .Property("count", &ParticleSpray::Count)
      .Property("isPlaying", &ParticleSpray::IsPlaying)
      .Method("Play", &ParticleSpray::Play)
      .Method("Stop", &ParticleSpray::Stop);
}

}  // namespace engine
