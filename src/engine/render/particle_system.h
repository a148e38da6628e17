#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace pitwall {

/// Soft puffs that leave its object, grow and fade: smoke, dust and spray. They stay behind as the object moves on.
class ParticleSystem : public Drawable {
 public:
  static void Describe(TypeInfo& type);

  bool emitting = true;
  /// Particles each game second.
  float emissionRate = 20;
  float lifetime = 1;
  Color startColor = kWhite;
  /// Multiplies the start colour's alpha.
  float opacity = 0.5f;
  float startSize = 0.5f;
  float endSize = 2;
  /// Along the object's own axes.
  Vec3 velocity{0, 1, 0};
  /// The most that chance adds to the velocity along each axis.
  float spread = 0.5f;
  /// The share of the object's own speed that a particle keeps.
  float inheritVelocity = 0;

  int ParticleCount() const { return _particles.size(); }
  void AddTo(DrawList& list) const override;

 private:
  struct Particle {
    Vec3 origin;
    Vec3 velocity;
    Color color;
    double born;
  };

  void OnDisable() override;
  void LateUpdate() override;
  void Emit();

  std::vector<Particle> _particles;  ///< Oldest first.
  std::optional<Vec3> _lastPosition;
  float _owed = 0;
};

}  // namespace pitwall
