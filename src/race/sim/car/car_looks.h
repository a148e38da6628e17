#pragma once

#include <vector>

#include "engine/render/livery.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace pitwall {

class RacingAI;

/// Shows the state of the race car on its object: smoke, damage, tyre compound, steering and the map marker.
/// The race would run the same without it.
class CarLooks : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// All that is seen of the car up close. It turns into lane changes and pulls into the pit box.
  Ref<Object> chassis;
  Ref<Livery> livery;
  Ref<MeshRenderer> body;
  Ref<MeshRenderer> bodyNoWing;
  /// Hidden; a copy of it flies off.
  Ref<MeshRenderer> frontWing;
  Ref<Object> shadow;
  Ref<Object> shadowNoWing;
  Ref<Object> smokeEngine;
  /// In the order of `Wheel`.
  std::vector<Ref<ParticleSystem>> partSmoke;
  /// The marker on the track map.
  Ref<Object> mapstyles;
  /// The tyres' rings, for each compound.
  std::vector<Color> compoundColors;

  Result<> Validate() const override;

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void ShowSmoke() const;
  void ShowDamage();
  void ThrowWing() const;
  /// Where the chassis is drawn, from the car: the slower than the lane's speed, the nearer to the box.
  Vec3 PullIntoBox();
  void PoseChassis();
  void SizeMarker() const;

  const RacingAI* _car = nullptr;
  int _shownCompound = -1;
  float _shortOfBox = 0;
  /// In degrees.
  float _yaw = 0;
};

}  // namespace pitwall
