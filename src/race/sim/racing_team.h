#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace pitwall {

class RacingAI;

/// A team's two cars, and which of them the player is looking after.
class RacingTeam : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::shared_ptr<const Texture> teamIcon;
  bool aiTeam = true;
  /// The cars' `style_body`.
  int style = 0;
  /// Null where the field had no car for it.
  std::array<RacingAI*, 2> cars{};
  /// The finishing position that the player's main sponsor asks for; -1 for none.
  int objective = 10;
  int selected = 0;

  RacingAI* GetSelectedCar() const { return cars[selected]; }
  RacingAI* GetNonSelectedCar() const { return cars[1 - selected]; }
  void SwapSelection() { selected = 1 - selected; }
  bool HasRetiredCar() const;

  /// Takes the first two cars of its style that have no team yet.
  void ClaimCars(std::span<RacingAI* const> field);
  /// A car of the team has begun a race lap. Near the end an AI team may tell it to take risks.
  void OnLap(RacingAI& rai) const;
};

}  // namespace pitwall
