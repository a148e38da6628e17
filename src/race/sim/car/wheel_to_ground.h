#pragma once

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace pitwall {

/// Senses what a wheel runs on, along its object's z axis, by the name of the collider there.
class WheelToGround : public Component {
 public:
  static constexpr std::string_view G_ROAD = "road";
  static constexpr std::string_view G_CURB = "curb";
  static constexpr std::string_view G_GRASS = "grass";
  static constexpr std::string_view G_GRAVEL = "gravel";
  static constexpr std::string_view G_SAND = "sand";

  static void Describe(TypeInfo& type);

  /// Hidden while the tyre is punctured.
  Ref<MeshRenderer> wheelRender;
  bool puncture = false;
  /// The last surface seen: one of the above, or empty.
  std::string_view surfaceName;
  Color defaultmokeColor = kWhite;
  Color grassSmokeColor{0.2f, 0.19f, 0, 1};
  Color gravelSmokeColor{0.265625f, 0.50390625f, 0.48046875f, 1};

  bool IsWheelOn(std::string_view gType) const { return surfaceName == gType; }
  bool IsWheelSlowGround() const { return puncture || IsWheelOn(G_GRASS) || IsWheelOn(G_GRAVEL) || IsWheelOn(G_SAND); }
  Color GetSmokeColor() const;

 private:
  void Update() override;

  /// Its name need not be read again.
  Ref<Collider> _lastHit;
};

}  // namespace pitwall
