/*
 * Matches garages to cars by pit slot and paints each in its car's scheme.
 */
#include "race/sim/track/team_pits.h"

#include "engine/render/livery.h"
#include "engine/scene/world.h"
#include "race/sim/car/racing_ai.h"

namespace pitwall {

void TeamPits::Start() {
  constexpr int kBoxesPerGarage = 2;

  std::vector<Livery*> garages = GetObject().GetAllInChildren<Livery>();
  std::erase_if(garages, [](const Livery* livery) { return livery->GetObject().name != "teamPit"; });
  for (const RacingAI* car : FindAll<RacingAI>()) {
    // Slots 4 and 5 both give garage 2, where the later car's scheme stays.
    const std::size_t garage = car->pitsSlot / kBoxesPerGarage;
    if (garage < garages.size()) garages[garage]->SetScheme(car->style_body);
  }
}

}  // namespace pitwall
