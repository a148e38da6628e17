/*
 * Lets the player prepare orders for the selected car and hand them over together. ShowUI loads
 * the driver's present orders into the option bars; changes then stay in the bars and in `_pitNow`
 * until ClickConfirm writes them to the driver, or, before the race start, fits the tyres to the
 * car. Cancelling a stop that was already ordered is the exception and reaches the car at once.
 * Update keeps the buttons and the help text in step with the race while the panel is open.
 */
#include "race/view/orders.h"

#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "race/sim/racing_team.h"
#include "race/view/race_audio.h"
#include "race/view/timing.h"

namespace pitwall {

// ---- Option bar

void UIOptionBar::Describe(TypeInfo& type) {
  type.Field("selected", &UIOptionBar::selected);
  type.Field("iSelected", &UIOptionBar::iSelected);
  type.Field("tHelp", &UIOptionBar::tHelp);
  type.Field("iOptions", &UIOptionBar::iOptions);
  type.Field("helpText", &UIOptionBar::helpText);
  type.Field("overrideHelp", &UIOptionBar::overrideHelp);
  type.Action("Select", &UIOptionBar::Select);
  type.Action("ClickItem", &UIOptionBar::ClickItem);
}

void UIOptionBar::OnChangeSelection(int sel) {
  selected = sel;
  // An index outside the options is still stored, but the marker stays where it was.
  if (iSelected && sel >= 0 && sel < static_cast<int>(iOptions.size()) && iOptions[sel]) {
    Object& marker = iSelected->GetObject();
    if (marker.Parent() != &iOptions[sel]->GetObject()) marker.SetParent(&iOptions[sel]->GetObject());
  }
  if (!tHelp) return;
  // The override wins whatever is selected. Without it, an index that has no help leaves the old
  // text standing.
  if (!overrideHelp.empty()) {
    tHelp->SetText(Translate(overrideHelp));
  } else if (sel >= 0 && sel < static_cast<int>(helpText.size())) {
    tHelp->SetText(Translate(helpText[sel]));
  }
}

void UIOrderBox::Describe(TypeInfo& type) {
  type.Field("tLabel", &UIOrderBox::tLabel);
  type.Field("iIcon", &UIOrderBox::iIcon);
}

// ---- Orders panel

void UIOrderDetails::Describe(TypeInfo& type) {
  type.Field("tireSelection", &UIOrderDetails::tireSelection);
  type.Field("racingSelection", &UIOrderDetails::racingSelection);
  type.Field("attackSelection", &UIOrderDetails::attackSelection);
  type.Field("defendSelection", &UIOrderDetails::defendSelection);
  type.Field("bPitstopButton", &UIOrderDetails::bPitstopButton);
  type.Field("bPitstopCancelButton", &UIOrderDetails::bPitstopCancelButton);
  type.Field("bPitstopIssuedCancelButton", &UIOrderDetails::bPitstopIssuedCancelButton);
  type.Action("ShowUI", &UIOrderDetails::ShowUI);
  type.Action("ClickPitstop", &UIOrderDetails::ClickPitstop);
  type.Action("ClickCancelIssuedPitstop", &UIOrderDetails::ClickCancelIssuedPitstop);
  type.Action("ClickConfirm", &UIOrderDetails::ClickConfirm);
  type.Action("ClickCancel", &UIOrderDetails::ClickCancel);
  type.Action("ClickClearAll", &UIOrderDetails::ClickClearAll);
  type.Action("Close", &UIOrderDetails::Close);
}

void UIOrderDetails::OnCreate() {
  _manager = GetObject().GetInParents<RaceManager>();
  _audio = Find<RaceAudioManager>();
}

void UIOrderDetails::NotifyShow(bool show) {
  for (UIShowCarInfo* panel : FindAll<UIShowCarInfo>()) panel->OnShowOrders(show);
}

void UIOrderDetails::ShowUI() {
  if (!_manager || !_manager->playerTeam) return;
  RacingAI* car = _manager->playerTeam->GetSelectedCar();
  if (!car) return;
  GetObject().SetActive(true);
  NotifyShow(true);
  _car = car;
  _driver = &car->Driver();
  // The strategy's number serves as the index of the option, so the options of these three bars
  // must follow the order of DriverAI::Strategy. ClickConfirm casts the index back.
  if (racingSelection) racingSelection->Select(static_cast<int>(_driver->tireStrategy));
  if (attackSelection) attackSelection->Select(static_cast<int>(_driver->attackingStrategy));
  if (defendSelection) defendSelection->Select(static_cast<int>(_driver->defensiveStrategy));
  if (_manager->started) {
    SetPitstop(_driver->pitNow, false);
  } else {
    if (tireSelection) tireSelection->overrideHelp = kPickTires;
    // Before the start there is no stop to order: the pit stop state is used only to bring up the
    // tyre bar, set to the tyres now on the car.
    SetPitstop(true, true);
  }
}

void UIOrderDetails::SetPitstop(bool isOn, bool initTiresFromCurrentRace) {
  if (!_driver) return;
  // One of three states holds, each with its own button: no stop, a stop being chosen, or a stop
  // already ordered. `isOn` with the driver's `pitNow` set means ordered, and the tyre bar is then
  // hidden.
  const bool pitShown = !isOn;
  const bool choosing = isOn && !_driver->pitNow;
  const bool issued = !pitShown && !choosing;
  if (bPitstopButton) bPitstopButton->Show(pitShown);
  if (bPitstopCancelButton) bPitstopCancelButton->Show(choosing);
  if (bPitstopIssuedCancelButton) bPitstopIssuedCancelButton->Show(issued);
  if (tireSelection) tireSelection->GetObject().SetActive(isOn && !issued);
  _pitNow = isOn;
  if (isOn && tireSelection) {
    tireSelection->Select(_driver->pitTires);
    // Overrides the selection just made from the driver's order, which stands only if this is not
    // asked for or there is no car.
    if (initTiresFromCurrentRace && _car) tireSelection->Select(_car->GetCurrentTiresIndex());
  }
}

void UIOrderDetails::ClickCancelIssuedPitstop() {
  if (_car) _car->CancelPitstop();
  // Clears `_pitNow` too, so that a later ClickConfirm does not order the stop again.
  SetPitstop(false, true);
}

void UIOrderDetails::ClickClearAll() {
  for (UIOptionBar* bar : {racingSelection.Get(), attackSelection.Get(), defendSelection.Get()}) {
    // Resets only the bars. The driver keeps the old strategies until ClickConfirm.
    if (bar) bar->Select(static_cast<int>(DriverAI::Strategy::Normal));
  }
  SetPitstop(false, false);
}

void UIOrderDetails::ClickConfirm() {
  if (_car && _driver && _manager) {
    // Without a tyre bar the choice falls back to the tyres now on the car.
    const int tires = tireSelection ? tireSelection->selected : _car->GetCurrentTiresIndex();
    if (!_manager->started) {
      _car->ChangeTires(tires);
    } else if (!_car->pitsEnter) {
      // Skipped once the car is entering the pits, so its stop can no longer be altered. The
      // strategies below are written all the same.
      _driver->pitNow = _pitNow;
      _driver->pitTires = tires;
      if (_audio) _audio->OnDriverConfirm(_driver);
    }
    const auto strategy = [](const UIOptionBar* bar, DriverAI::Strategy kept) {
      // A missing bar keeps the driver's present strategy.
      return bar ? static_cast<DriverAI::Strategy>(bar->selected) : kept;
    };
    _driver->tireStrategy = strategy(racingSelection, _driver->tireStrategy);
    _driver->attackingStrategy = strategy(attackSelection, _driver->attackingStrategy);
    _driver->defensiveStrategy = strategy(defendSelection, _driver->defensiveStrategy);
  }
  Close();
}

void UIOrderDetails::Close() {
  NotifyShow(false);
  GetObject().SetActive(false);
}

void UIOrderDetails::Update() {
  if (!_manager || !tireSelection) return;
  if (!_manager->started) {
    // ShowUI's SetPitstop shows this button while no stop is ordered, so it is hidden again here:
    // before the start there is nothing to cancel.
    if (bPitstopCancelButton) bPitstopCancelButton->Show(false);
    tireSelection->overrideHelp = kPickTires;
    return;
  }
  // The override is emptied here, so this runs once after the start. Selecting the same index
  // again is meant to replace the picking prompt with that option's own help.
  if (!tireSelection->overrideHelp.empty()) {
    tireSelection->overrideHelp.clear();
    tireSelection->Select(tireSelection->selected);
  }
  if (!_car || !_driver) return;
  if (bPitstopIssuedCancelButton && bPitstopIssuedCancelButton->GetObject().IsActive()) {
    // An ordered stop can be called off only until the car enters the pits, and not once it has
    // finished or is in critical trouble.
    bPitstopIssuedCancelButton->interactable =
        !_car->criticalTrouble && !_car->IsFinished() && !_car->pitsEnter && _car->doPitstop;
  }
  if (bPitstopButton && bPitstopButton->GetObject().IsActive()) bPitstopButton->interactable = !_car->pitsEnter;
}

}  // namespace pitwall
