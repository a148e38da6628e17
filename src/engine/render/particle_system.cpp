/*
 * Keeps puffs in order of birth and draws them as discs that face the camera. `LateUpdate` drops
 * the expired ones before `Emit` adds new ones, so the cap is checked against a trimmed list.
 * `AddTo` works out place, size and fade from a puff's age and stores nothing. Colour is fixed at
 * birth, while sizes, opacity and lifetime are read at each draw and so also alter puffs in
 * flight.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace pitwall {
namespace {

constexpr std::size_t kMostParticles = 256;
/// Puffs that would cover more of the picture's height than the first share fade, and are gone at the second.
constexpr Vec2 kFadeCoverage{0.2f, 0.45f};
constexpr float kLeastCoverage = 0.004f;

struct Puff {
  Mesh mesh = Mesh::SoftDisc(7, 0);
  Material material{.lit = false, .transparent = true};
};

}  // namespace

void ParticleSystem::Describe(TypeInfo& type) {
  type.Field("emitting", &ParticleSystem::emitting);
  type.Field("emissionRate", &ParticleSystem::emissionRate);
  type.Field("lifetime", &ParticleSystem::lifetime);
  type.Field("startColor", &ParticleSystem::startColor);
  type.Field("opacity", &ParticleSystem::opacity);
  type.Field("startSize", &ParticleSystem::startSize);
  type.Field("endSize", &ParticleSystem::endSize);
  type.Field("velocity", &ParticleSystem::velocity);
  type.Field("spread", &ParticleSystem::spread);
  type.Field("inheritVelocity", &ParticleSystem::inheritVelocity);
}

void ParticleSystem::AddTo(DrawList& list) const {
  const Puff& puff = Slot<Puff>();
  for (const Particle& particle : _particles) {
    const float age = Time::Now() - particle.born;
    const float size = Lerp(startSize, endSize, EaseOut(age / lifetime));
    const Vec3 position = particle.origin + particle.velocity * age;
    const float coverage = list.view.Coverage(position, size);
    if (coverage < kLeastCoverage || coverage > kFadeCoverage.y) continue;

    // Borrows the camera's axes so that the disc faces it; the next line puts the puff's position
    // in place of the camera's.
    Mat4 facingCamera = glm::scale(list.view.pose, Vec3(size / 2));
    facingCamera[3] = Vec4(position, 1);
    // The bounds go in high first, so the factor falls as coverage grows: 0.325 gives 0.5.
    const float fade = Clamp01(1 - age / lifetime) * InverseLerp(kFadeCoverage.y, kFadeCoverage.x, coverage);
    list.Add(puff.mesh, puff.material, facingCamera, {particle.color.WithAlpha(particle.color.a * opacity * fade)});
  }
}

void ParticleSystem::OnDisable() {
  _particles.clear();
  _lastPosition.reset();
}

void ParticleSystem::LateUpdate() {
  if (!_particles.empty()) {
    const double cutOff = Time::Now() - lifetime;
    // The search needs ascending births, which `Emit` keeps by adding the earliest first.
    _particles.erase(_particles.begin(), std::ranges::upper_bound(_particles, cutOff, {}, &Particle::born));
  }
  if (emitting && emissionRate > 0) return Emit();
  // Forgotten while nothing is emitted, or the next puffs would be strewn along the whole way
  // moved since.
  _lastPosition.reset();
}

void ParticleSystem::Emit() {
  const float step = Time::Delta();
  if (step <= 0) return;
  const Vec3 position = GetObject().Position();
  const Vec3 travelled = position - std::exchange(_lastPosition, position).value_or(position);

  // Each is born at its own moment within the frame, so that a fast object leaves an even trail.
  Random& random = Random::Looks();
  // With a rate of 20, a step of 0.1 and 0.5 left over, 2.5 are owed: puffs are born 0.075 and
  // 0.025 ago, and 0.5 carries over.
  for (_owed = std::min<float>(_owed + emissionRate * step, kMostParticles); _owed >= 1; --_owed) {
    // The count still goes down, so puffs beyond the cap are dropped, not postponed.
    if (_particles.size() == kMostParticles) continue;
    const float ago = Clamp01((_owed - 1) / (emissionRate * step));
    const Vec3 chance{random.Range(-spread, spread), random.Range(-spread, spread), random.Range(-spread, spread)};
    _particles.push_back({position - travelled * ago,
                          GetObject().Rotation() * velocity + chance + travelled / step * inheritVelocity, startColor,
                          Time::Now() - ago * step});
  }
}

}  // namespace pitwall
