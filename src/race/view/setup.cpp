/*
 * Fills the set-up panel from the player team's selected car and writes the choices back on
 * confirm. ShowUI copies the car's values into the sliders and the tyre bar; until ClickConfirm
 * they live only in those widgets, so closing by any other way leaves the car as it was. Whether
 * the race manager is in qualifying decides what confirming means: a run for the car, or a direct
 * tyre change. While the panel updates, it also rewrites the slider labels and the list of
 * completed laps.
 */
#include "race/view/setup.h"

#include <fmt/format.h>

#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "race/sim/racing_team.h"
#include "uikit/ui_util.h"

namespace pitwall {

void UIQualiLapRow::Describe(TypeInfo& type) {
  type.Field("txtTime", &UIQualiLapRow::txtTime);
  type.Field("txtWings", &UIQualiLapRow::txtWings);
  type.Field("txtGears", &UIQualiLapRow::txtGears);
  type.Field("imgBg", &UIQualiLapRow::imgBg);
}

void UISetupDetails::Describe(TypeInfo& type) {
  type.Field("tireSelection", &UISetupDetails::tireSelection);
  type.Field("sliderWings", &UISetupDetails::sliderWings);
  type.Field("sliderGears", &UISetupDetails::sliderGears);
  type.Field("labelWings", &UISetupDetails::labelWings);
  type.Field("labelGears", &UISetupDetails::labelGears);
  type.Field("labelConfirmButton", &UISetupDetails::labelConfirmButton);
  type.Field("laps", &UISetupDetails::laps);
  type.Action("ShowUI", &UISetupDetails::ShowUI);
  type.Action("ClickConfirm", &UISetupDetails::ClickConfirm);
  type.Action("ClickCancel", &UISetupDetails::ClickCancel);
  type.Action("Close", &UISetupDetails::Close);
}

void UISetupDetails::OnCreate() {
  _manager = GetObject().GetInParents<RaceManager>();
  if (_manager && !_manager->InQualiMode() && labelConfirmButton) labelConfirmButton->SetText(Translate("CONFIRM"));
}

void UISetupDetails::ShowUI() {
  // Past this check the manager, the team and the selected car all exist; SetPitstop relies on
  // that when it reads the car's current tyres.
  if (!_manager || !_manager->playerTeam || !_manager->playerTeam->GetSelectedCar()) return;
  const RacingAI& car = *_manager->playerTeam->GetSelectedCar();
  GetObject().SetActive(true);
  // Must be set before SetPitstop, which returns early without a driver and would leave the tyre
  // bar unselected.
  _driver = &car.Driver();
  if (tireSelection) tireSelection->overrideHelp = "Pick your tires.";
  SetPitstop(true, true);
  if (sliderWings) sliderWings->value = car.setup_wings;
  if (sliderGears) sliderGears->value = car.setup_gears;
}

void UISetupDetails::SetPitstop(bool isOn, bool initTiresFromCurrentRace) {
  if (!tireSelection) return;
  tireSelection->GetObject().SetActive(isOn);
  if (!isOn || !_driver) return;
  tireSelection->Select(_driver->pitTires);
  // Replaces the driver's planned pit tyres, selected just above, with the ones now on the car.
  if (initTiresFromCurrentRace) {
    tireSelection->Select(_manager->playerTeam->GetSelectedCar()->GetCurrentTiresIndex());
  }
}

void UISetupDetails::ClickConfirm() {
  RacingAI* car = _manager && _manager->playerTeam ? _manager->playerTeam->GetSelectedCar() : nullptr;
  if (car) {
    if (sliderWings) car->setup_wings = sliderWings->value;
    if (sliderGears) car->setup_gears = sliderGears->value;
    // Without a tyre bar the car keeps the compound it is on.
    const int tires = tireSelection ? tireSelection->selected : car->GetCurrentTiresIndex();
    if (_manager->InQualiMode()) {
      // In qualifying the tyres are only noted on the driver, and doQuali asks for the run;
      // outside it the car changes tyres at once.
      car->Driver().pitTires = tires;
      car->doQuali = true;
    } else {
      car->ChangeTires(tires);
    }
  }
  Close();
}

void UISetupDetails::Update() {
  // Truncates instead of rounding: a slider at 0.756 reads 75. A missing slider reads 0.
  const auto percent = [](const Slider* slider) { return slider ? static_cast<int>(slider->value * 100) : 0; };
  if (labelWings) labelWings->SetText(fmt::format("{}[{}]", Translate("Wings"), percent(sliderWings)));
  if (labelGears) labelGears->SetText(fmt::format("{}[{}]", Translate("Gear Ratios"), percent(sliderGears)));
  const RacingAI* car = _manager && _manager->playerTeam ? _manager->playerTeam->GetSelectedCar() : nullptr;
  if (!car) return;
  const float fastest = car->GetFastestLapTime();
  std::size_t row = 0;
  for (const RaceSectorHistory& record : car->sectorHistory) {
    if (row >= laps.size()) break;
    // Laps not completed take no row, since the row index moves on only when a lap is written, so
    // the list has no gaps.
    if (!record.lapComplete || !laps[row]) continue;
    UIQualiLapRow& line = *laps[row++];
    line.GetObject().SetActive(true);
    if (line.txtTime) line.txtTime->SetText(UIUtil::GetFormattedTime(record.lapTime, RaceManager::TIMERATIO, false));
    if (line.txtWings) line.txtWings->SetText(std::to_string(static_cast<int>(record.setup_wings * 100)));
    if (line.txtGears) line.txtGears->SetText(std::to_string(static_cast<int>(record.setup_gear * 100)));
    // Exact comparison, so laps that tie for the fastest time are all marked green.
    if (line.imgBg) line.imgBg->fill = record.lapTime == fastest ? UIUtil::green.WithAlpha(0.35f) : UIUtil::grey;
  }
  // Hides the rows left over, such as those filled earlier for a car with more laps.
  for (; row < laps.size(); ++row) {
    if (laps[row]) laps[row]->GetObject().SetActive(false);
  }
}

}  // namespace pitwall
