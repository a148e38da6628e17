/*
 * Draws the live timing list, the panels of the player's cars and the weather display by reading
 * the simulation anew on each update. The components find the race manager or the weather system
 * when created and do nothing while it is missing. The list takes its order from the manager and
 * hands each car to a row, while a car panel follows its team's selected or other car and
 * remembers which one it last showed, to tell a new lap from a change of car. Commands go the
 * other way, as flags and calls on the car, its driver or the team's selection. Short coroutines
 * handle what spans frames: the blinking lap time and the swap with a panel open.
 */
#include "race/view/timing.h"

#include <fmt/format.h>

#include "engine/assets/localisation.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "engine/ui/animation.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "race/sim/racing_team.h"
#include "race/sim/track/weather_system.h"
#include "race/view/cameras.h"
#include "race/view/setup.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

std::string RaceTime(float t, bool zeroAsDash) {
  return UIUtil::GetFormattedTime(t, RaceManager::TIMERATIO, zeroAsDash);
}

// Translates first, because the term as written is the lookup key; upper-casing it beforehand
// would change the key.
std::string Upper(std::string_view term) { return ToUpper(Translate(term)); }

/// A gap as the broadcast shows it: "+" behind the car ahead, "-" in front of the one behind.
std::string Signed(char sign, std::string gap) { return gap == "-" ? gap : sign + gap; }

// Touches the object only when its state differs, so callers can repeat the same request every
// frame. Null is accepted, which lets optional widgets be passed unchecked.
void SetShown(Object* object, bool shown) {
  if (object && object->IsActive() != shown) object->SetActive(shown);
}

}  // namespace

// Any compound other than soft or hard gets blue.
Color TireColor(int compound) {
  return compound == kSoftTires ? UIUtil::purple : compound == kHardTires ? UIUtil::orange : UIUtil::blue;
}

// The limits are exclusive: a grip of 0.2 is red, 0.25 up to just under 0.4 is yellow, and from
// 0.4 the compound's own colour shows.
Color TireWearColor(int compound, float grip) {
  return grip < 0.25f ? UIUtil::red : grip < 0.4f ? UIUtil::yellow : TireColor(compound);
}

// ---- Timing rows

void UILiveTimeItem::Describe(TypeInfo& type) {
  type.Field("tPosition", &UILiveTimeItem::tPosition);
  type.Field("tName", &UILiveTimeItem::tName);
  type.Field("tStops", &UILiveTimeItem::tStops);
  type.Field("tGap", &UILiveTimeItem::tGap);
  type.Field("iTeamColor", &UILiveTimeItem::iTeamColor);
  type.Field("iTires", &UILiveTimeItem::iTires);
  type.Field("iBackground", &UILiveTimeItem::iBackground);
}

void UILiveTimeItem::OnCreate() { _manager = GetObject().GetInParents<RaceManager>(); }

std::string UILiveTimeItem::GetFastestLapFormatted(const RacingAI& car) {
  return RaceTime(car.GetFastestLapTime(), true);
}

std::string UILiveTimeItem::GetTimeGapFormatted(const RacingAI* leading, const RacingAI* trailing) {
  return UIUtil::GetTimeGapFormatted(leading, trailing, RaceManager::TIMERATIO);
}

// The length of the bar carries the grip; the colour here tells only the compound, without the
// low-grip warning colours that the car panels use.
void UILiveTimeItem::ApplyTireWearColor(const RacingAI& car) {
  if (!iTires) return;
  iTires->fillAmount = car.GetCurrentTires().GetCurrentGrip();
  iTires->color = TireColor(car.GetCurrentTiresIndex());
}

// Qualifying compares cars by their fastest lap, the race by the gap to the car ahead. Each branch
// sets the gap's colour again, as the same row may show a retired car in red and another car
// later.
void UILiveTimeItem::UpdateCarStats(const RacingAI& car) {
  if (!_manager) return;
  if (tPosition) tPosition->SetText(fmt::format("{}.", car.racePosition));
  if (tName) tName->SetText(car.Driver().driverNameShort);
  if (_manager->InQualiMode()) {
    if (tStops) tStops->SetText("-");
    if (tGap) {
      tGap->SetText(GetFastestLapFormatted(car));
      tGap->color = UIUtil::white;
    }
  } else {
    if (tStops) tStops->SetText(std::to_string(car.stopsMade));
    if (tGap) {
      tGap->SetText(car.dnf ? "DNF" : Signed('+', GetTimeGapFormatted(car.GetCarLeading(), &car)));
      tGap->color = car.dnf ? UIUtil::red : UIUtil::white;
    }
  }
  ApplyTireWearColor(car);
  const RacingTeam* team = car.Driver().team;
  // The player's team is recognised by not being an AI team; a driver without a team is drawn like
  // the opponents.
  const bool player = team && !team->aiTeam;
  if (iBackground) iBackground->fill = player ? UIUtil::greyLight : UIUtil::greyDark.WithAlpha(0.6f);
  // Bold marks the one selected car, so it moves when the player swaps drivers.
  if (tName) tName->weight = player && team->GetSelectedCar() == &car ? Face::Bold : Face::Regular;
  if (iTeamColor) iTeamColor->fill = UIUtil::GetColorForCarStyle(car.style_body);
}

// ---- Live timing

void UILiveTimes::Describe(TypeInfo& type) {
  type.Field("liveItems", &UILiveTimes::liveItems);
  type.Field("gapLabel1", &UILiveTimes::gapLabel1);
  type.Field("gapLabel2", &UILiveTimes::gapLabel2);
  type.Field("objectiveLine", &UILiveTimes::objectiveLine);
}

void UILiveTimes::OnCreate() { _manager = GetObject().GetInParents<RaceManager>(); }

void UILiveTimes::LateUpdate() {
  if (!_manager) return;
  const std::vector<RacingAI*> cars = _manager->GetCarsByRacePosition();
  for (int i = 0; i < static_cast<int>(liveItems.size()); ++i) {
    UILiveTimeItem* row = liveItems[i];
    if (!row) continue;
    // Rows are matched to cars by index, so with 20 rows and 18 cars the last two rows are hidden.
    const bool shown = i < static_cast<int>(cars.size());
    SetShown(&row->GetObject(), shown);
    if (shown) row->UpdateCarStats(*cars[i]);
  }
  const std::string heading = Upper(_manager->InQualiMode() ? "TIME" : "GAP");
  for (Text* label : {gapLabel1.Get(), gapLabel2.Get()}) {
    if (label) label->SetText(heading);
  }
  // Runs until PatchObjectiveUI settles the value. While no car of the player's team is in the
  // list it stays -1 and is tried again next frame.
  if (objective == -1) PatchObjectiveUI(static_cast<int>(cars.size()));
}

// Leaves objective at -1 if the player's team has no car in the list, at -2 if the target has no
// row, and otherwise at the row's index.
void UILiveTimes::PatchObjectiveUI(int carCount) {
  const RacingTeam* team = nullptr;
  for (const RacingAI* car : _manager->GetCarsByRacePosition()) {
    // The second test keeps a driver without a team from matching when the player's team is null
    // too.
    if (car->Driver().team == _manager->playerTeam && _manager->playerTeam) {
      team = car->Driver().team;
      break;
    }
  }
  if (!team) return;
  // The team counts places from 1, the rows from 0: a target of 8 becomes index 7.
  objective = team->objective - 1;
  if (objective < 0 || objective >= carCount || objective >= static_cast<int>(liveItems.size())) {
    // A target of 0 would give -1, which means "not placed yet" and would repeat the search every
    // frame; -2 ends it.
    objective = -2;
    SetShown(objectiveLine, false);
    return;
  }
  if (!objectiveLine || !liveItems[objective]) return;
  Object& row = liveItems[objective]->GetObject();
  // The parent comes first, since the sibling index set next counts among that parent's children.
  objectiveLine->SetParent(row.Parent());
  objectiveLine->SetSiblingIndex(row.SiblingIndex() + 1);
  if (Text* label = objectiveLine->GetInChildren<Text>()) {
    label->SetText(fmt::format("{} {}", Upper("SPONSOR OBJECTIVE: TOP"), team->objective));
  }
  SetShown(objectiveLine, true);
}

// ---- Car panels

void UIShowCarInfo::Describe(TypeInfo& type) {
  type.Field("detailsOn", &UIShowCarInfo::detailsOn);
  type.Field("tRacePosition", &UIShowCarInfo::tRacePosition);
  type.Field("tLap", &UIShowCarInfo::tLap);
  type.Field("tRunningLapTime", &UIShowCarInfo::tRunningLapTime);
  type.Field("tLastLapTime", &UIShowCarInfo::tLastLapTime);
  type.Field("tGapFront", &UIShowCarInfo::tGapFront);
  type.Field("tGapBack", &UIShowCarInfo::tGapBack);
  type.Field("tStatus", &UIShowCarInfo::tStatus);
  type.Field("tStops", &UIShowCarInfo::tStops);
  type.Field("tDriverName", &UIShowCarInfo::tDriverName);
  type.Field("tPitStatus", &UIShowCarInfo::tPitStatus);
  type.Field("iTireWear", &UIShowCarInfo::iTireWear);
  type.Field("iTireName", &UIShowCarInfo::iTireName);
  type.Field("iDriveIcon", &UIShowCarInfo::iDriveIcon);
  type.Field("bOrders", &UIShowCarInfo::bOrders);
  type.Field("bSwap", &UIShowCarInfo::bSwap);
  type.Field("tiresChoice", &UIShowCarInfo::tiresChoice);
  type.Field("orders", &UIShowCarInfo::orders);
  type.Field("tireStrategy", &UIShowCarInfo::tireStrategy);
  type.Field("attackStrategy", &UIShowCarInfo::attackStrategy);
  type.Field("defendStrategy", &UIShowCarInfo::defendStrategy);
  type.Field("letPassStrategy", &UIShowCarInfo::letPassStrategy);
  type.Field("dontPassStrategy", &UIShowCarInfo::dontPassStrategy);
  type.Field("buttonSetup", &UIShowCarInfo::buttonSetup);
  type.Field("buttonReturnToPits", &UIShowCarInfo::buttonReturnToPits);
  type.Field("buttonCancelToPits", &UIShowCarInfo::buttonCancelToPits);
  type.Field("orderPanel", &UIShowCarInfo::orderPanel);
  type.Field("setupPanel", &UIShowCarInfo::setupPanel);
  type.Action("ReturnToPits", &UIShowCarInfo::ReturnToPits);
  type.Action("CancelToPits", &UIShowCarInfo::CancelToPits);
  type.Action("ClickSwapDriver", &UIShowCarInfo::ClickSwapDriver);
}

void UIShowCarInfo::OnCreate() {
  _manager = GetObject().GetInParents<RaceManager>();
  if (_manager) _team = _manager->playerTeam;
  if (_manager && !_manager->InQualiMode() && buttonSetup) {
    if (Text* label = buttonSetup->Get<Text>()) label->SetText(Translate("SETUP"));
  }
}

// In qualifying the gap is the difference of the two fastest laps, wherever the cars are on the
// track; the race uses the shared gap formatting. Reads the manager unchecked, so callers must
// have tested it, as Update does.
std::string UIShowCarInfo::GetTimeGapFormatted(const RacingAI* leading, const RacingAI* trailing) const {
  if (!_manager->InQualiMode()) return UIUtil::GetTimeGapFormatted(leading, trailing, RaceManager::TIMERATIO);
  if (!leading || !trailing) return "-";
  return RaceTime(trailing->GetFastestLapTime() - leading->GetFastestLapTime(), true);
}

// Chooses the car, sets which buttons are shown, notices a change of car or lap, then writes the
// texts. The compact panel fills fewer texts, and both share the position, front gap and tyre part
// at the end.
void UIShowCarInfo::Update() {
  if (!_manager || !_team) return;
  RacingAI* car = detailsOn ? _team->GetSelectedCar() : _team->GetNonSelectedCar();
  if (!car) return;
  const bool quali = _manager->InQualiMode();

  // In the pits and not yet sent out on a run.
  const bool inBox = car->pitsAtWork && !car->doQuali;
  // In qualifying the set-up is open only to a car in its box while the session lasts; otherwise
  // only until the race starts.
  SetShown(buttonSetup, quali ? inBox && !_manager->IsQualiDone() : !_manager->started);
  SetShown(buttonReturnToPits, car->doQuali && !car->doPitstop && quali);
  // A stop can be called off only before the car enters the pits and while qualifying time
  // remains.
  SetShown(buttonCancelToPits, quali && car->doPitstop && !car->pitsEnter && _manager->GetRemainignQualiTime() > 0);
  if (bOrders) {
    // The open-orders flag belongs in this test, or the button hidden by OnShowOrders would come
    // back on the next update.
    SetShown(&bOrders->GetObject(), !quali && _manager->started && !car->IsFinished() && !_ordersOpen);
  }
  if (iDriveIcon) {
    iDriveIcon->SetIcon(car->Driver().driverIcon);
    iDriveIcon->SetTeamStyle(car->style_body);
  }
  // Must precede the lap test below. A swap from a car on lap 5 to one on lap 4 resets the
  // remembered lap here, so it isn't taken for a completed lap.
  if (car != _car.Get()) OnCarChange(car);
  // The remembered lap is updated by the routine, not here, so a change seen before there is a
  // last lap time or during a blink stays pending.
  if (car->lap != _prevLap && detailsOn && car->GetLastLapTime() > 0 && !_blinking) StartRoutine(OnLapChange());
  if (car->sector != _prevSector) _prevSector = car->sector;

  if (detailsOn) {
    if (tLap) tLap->SetText(car->IsFinished() || quali ? "-" : fmt::format("{}/{}", car->lap, car->Track().laps));
    if (tStops) tStops->SetText(quali ? "-" : std::to_string(car->stopsMade));
    // Off while a finished lap's time blinks, which would otherwise be overwritten by the running
    // time on the next update.
    if (_autoUpdateTimes) {
      if (quali) {
        // An out lap shows a dash in place of a running time.
        if (tRunningLapTime) tRunningLapTime->SetText(car->outLap ? "-" : RaceTime(car->lapTimeProgress, false));
        if (tLastLapTime) tLastLapTime->SetText(RaceTime(car->GetLastLapTime(), true));
      } else {
        const bool going = car->HasStartedRace();
        if (tRunningLapTime) tRunningLapTime->SetText(going ? RaceTime(car->lapTimeProgress, false) : "-");
        if (tLastLapTime) tLastLapTime->SetText(going ? RaceTime(car->GetLastLapTime(), true) : "-");
      }
    }
    if (tGapBack) tGapBack->SetText(car->dnf ? "-" : Signed('+', GetTimeGapFormatted(car, car->GetCarTrailing())));
    for (int i = 0; i < static_cast<int>(tiresChoice.size()); ++i)
      SetShown(tiresChoice[i], i == car->GetCurrentTiresIndex());
    if (tPitStatus) {
      // Retirement outranks any pit state. Below it a called stop outranks the out lap.
      if (car->dnf) {
        tPitStatus->Show(true);
        tPitStatus->SetText("DNF");
        tPitStatus->color = UIUtil::red;
      } else {
        tPitStatus->color = UIUtil::yellow;
        std::string status;
        if (car->doPitstop) {
          // Tested from the latest stage back: being worked on, then in the pit lane, then merely
          // called for this lap.
          status = car->pitsAtWork ? "PIT STOP" : car->pitsEnter ? "PIT LANE" : "PIT THIS LAP";
        } else if (car->outLap) {
          status = "OUTLAP";
        }
        // With no status the text is hidden and keeps its last words.
        tPitStatus->Show(!status.empty());
        if (!status.empty()) tPitStatus->SetText(Translate(status));
      }
    }
    if (tDriverName) tDriverName->SetText(car->Driver().driverName);
    UpdateOrders();
  } else if (tDriverName) {
    tDriverName->SetText(car->Driver().driverName);
    if (tLastLapTime) tLastLapTime->SetText(RaceTime(car->GetLastLapTime(), true));
    if (tLap) tLap->SetText(quali || car->IsFinished() ? "-" : fmt::format("{}/{}", car->lap, car->Track().laps));
    if (tStops) tStops->SetText(quali ? "-" : std::to_string(car->stopsMade));
  }

  // Once the car has finished, its recorded finishing place is used if there is one, in place of
  // the running position.
  if (tRacePosition)
    tRacePosition->SetText(
        std::to_string(car->IsFinished() && car->finishPosition > 0 ? car->finishPosition : car->racePosition));
  if (tGapFront) tGapFront->SetText(car->dnf ? "-" : Signed('-', GetTimeGapFormatted(car->GetCarLeading(), car)));
  if (tDriverName) tDriverName->iconColor = UIUtil::GetColorForCarStyle(car->style_body);
  const float grip = car->GetCurrentTires().GetCurrentGrip();
  if (iTireWear) {
    iTireWear->fillAmount = grip;
    // Unlike the rows of the timing list, this bar also turns yellow and red as grip runs low.
    iTireWear->color = TireWearColor(car->GetCurrentTiresIndex(), grip);
  }
  if (iTireName) {
    iTireName->SetText(Translate(car->GetCurrentTires().name));
    iTireName->iconColor = TireColor(car->GetCurrentTiresIndex());
  }
}

// Takes over the new car's lap and sector as the starting point, so only later changes count.
void UIShowCarInfo::OnCarChange(RacingAI* car) {
  _car = car;
  _prevLap = car->lap;
  _prevSector = car->sector;
}

// Holds the finished lap's time on the running-time text and blinks it. The two flags keep a
// second blink from starting and Update from writing over the time.
Routine UIShowCarInfo::OnLapChange() {
  _blinking = true;
  _prevLap = _car->lap;
  _autoUpdateTimes = false;
  // Waits for the end of the frame so the lap time is written after that frame's updates.
  co_await EndOfFrame();
  // The car is tested again because it may have gone during the wait.
  if (tRunningLapTime && _car) tRunningLapTime->SetText(RaceTime(_car->GetLastLapTime(), false));
  for (int i = 0; i < kBlinks; ++i) {
    // Seven toggles from full opacity run 0, 1, 0, 1, 0, 1, 0, over 7 x 0.25 = 1.75 real seconds.
    if (tRunningLapTime) tRunningLapTime->opacity = tRunningLapTime->opacity > 0 ? 0 : 1;
    co_await RealSeconds(kBlinkStep);
  }
  // The odd number of toggles ends on invisible, so the text has to be brought back here.
  if (tRunningLapTime) tRunningLapTime->opacity = 1;
  _autoUpdateTimes = true;
  _blinking = false;
}

// Fills one chip and shows it. A slot beyond the list, or an empty one, is ignored, so a layout
// with fewer chips drops the last orders.
void UIShowCarInfo::SetOrder(int orderSlot, const std::string& icon, Color color, std::string_view label) {
  if (orderSlot >= static_cast<int>(orders.size()) || !orders[orderSlot]) return;
  UIOrderBox& chip = *orders[orderSlot];
  SetShown(&chip.GetObject(), true);
  if (chip.tLabel) {
    chip.tLabel->SetText(Upper(label));
    chip.tLabel->color = color;
  }
  if (chip.iIcon) {
    chip.iIcon->icon = icon;
    chip.iIcon->iconColor = color;
  }
}

// Packs the orders that differ from Normal into the chips from the left. With normal tyres, a
// risky attack and an easy defence, slot 0 reads ATTACK RISKY and slot 1 DEFEND NO RISK.
void UIShowCarInfo::UpdateOrders() {
  int slot = 0;
  if (!_manager->InQualiMode() && _car) {
    using S = DriverAI::Strategy;
    const DriverAI& driver = _car->Driver();
    const auto add = [&](S strategy, const std::string& icon, const char* ease, Color easeColor, const char* risky,
                         Color riskyColor) {
      // Returns before the slot is advanced, so a normal setting leaves no gap.
      if (strategy == S::Normal) return;
      // Any strategy that is neither Normal nor Ease takes the risky label and colour.
      const bool isEase = strategy == S::Ease;
      SetOrder(slot++, icon, isEase ? easeColor : riskyColor, isEase ? ease : risky);
    };
    add(driver.tireStrategy, tireStrategy, "SAVE TIRES", UIUtil::green, "PUSH", UIUtil::red);
    add(driver.attackingStrategy, attackStrategy, "ATTACK NO RISK", UIUtil::green, "ATTACK RISKY", UIUtil::red);
    add(driver.defensiveStrategy, defendStrategy, "DEFEND NO RISK", UIUtil::green, "DEFEND BLOCK", UIUtil::red);
    // This order has a separate icon for each direction, so the icon is picked before the call;
    // for Normal the pick is never used.
    add(driver.teamMateStrategy, driver.teamMateStrategy == S::Ease ? dontPassStrategy : letPassStrategy,
        "DON'T ATTACK", UIUtil::blue, "LET PASS", UIUtil::blue);
  }
  // Hides the chips not used this time. In qualifying the slot is still 0, so this clears them
  // all.
  for (int i = slot; i < static_cast<int>(orders.size()); ++i) {
    if (orders[i]) SetShown(&orders[i]->GetObject(), false);
  }
}

// Hides the orders button at once when the panel opens; on closing it only clears the flag, and
// Update shows the button again if the car may still take orders. Swapping by the button is
// disabled meanwhile.
void UIShowCarInfo::OnShowOrders(bool show) {
  _ordersOpen = show;
  if (bSwap) bSwap->interactable = !show;
  if (bOrders && show) SetShown(&bOrders->GetObject(), false);
}

void UIShowCarInfo::ReturnToPits() {
  // Only a request on the driver; the buttons change once the car's own pit flags do.
  if (_car) _car->Driver().pitNow = true;
}

void UIShowCarInfo::CancelToPits() {
  if (!_car) return;
  _car->CancelPitstop();
  // Set after the stop is cancelled, so the car counts as on a run again and Update can offer the
  // return button.
  _car->doQuali = true;
}

void UIShowCarInfo::ClickSwapDriver() { StartRoutine(ProcessDriverSwap()); }

// Carries an open orders or set-up panel over to the other car: closes it, swaps, then opens it
// again for the new selection.
Routine UIShowCarInfo::ProcessDriverSwap() {
  if (!_team) co_return;
  if (orderPanel && orderPanel->IsOpen()) {
    orderPanel->ClickCancel();
    _team->SwapSelection();
    // The frame in between lets Update set the buttons for the newly selected car. The panel then
    // reopens only if its button is showing, so it doesn't open for a car that can't use it.
    co_await EndOfFrame();
    if (bOrders && bOrders->GetObject().IsActive() && orderPanel) orderPanel->ShowUI();
  } else if (setupPanel && setupPanel->IsOpen()) {
    // Drops slider changes not yet confirmed, as cancelling only closes the panel; ShowUI then
    // loads the other car's values.
    setupPanel->ClickCancel();
    _team->SwapSelection();
    co_await EndOfFrame();
    if (buttonSetup && buttonSetup->IsActive() && setupPanel) setupPanel->ShowUI();
  } else {
    _team->SwapSelection();
  }
}

// ---- Weather

void UIShowWeatherInfo::Describe(TypeInfo& type) {
  type.Field("sSunny", &UIShowWeatherInfo::sSunny);
  type.Field("sOvercast", &UIShowWeatherInfo::sOvercast);
  type.Field("sRain", &UIShowWeatherInfo::sRain);
  type.Field("iCurrentWeather", &UIShowWeatherInfo::iCurrentWeather);
  type.Field("iComingWeather", &UIShowWeatherInfo::iComingWeather);
  type.Field("iFillWet", &UIShowWeatherInfo::iFillWet);
  type.Field("iFillWetBorder", &UIShowWeatherInfo::iFillWetBorder);
  type.Field("iFillWetIPAD", &UIShowWeatherInfo::iFillWetIPAD);
  type.Field("iFillWetBorderIPAD", &UIShowWeatherInfo::iFillWetBorderIPAD);
  type.Field("tTimeLabel", &UIShowWeatherInfo::tTimeLabel);
  type.Field("rainOverlay", &UIShowWeatherInfo::rainOverlay);
  type.Field("cameraBar", &UIShowWeatherInfo::cameraBar);
}

void UIShowWeatherInfo::OnCreate() { _weather = Find<WeatherSystem>(); }

const std::string& UIShowWeatherInfo::GetWeatherSprite(int weatherType) const {
  using W = WeatherSystem::WeatherType;
  const auto wt = static_cast<W>(weatherType);
  // Values other than rain or overcast fall back to the sun, and GetWeatherColor falls back the
  // same way, so icon and colour agree.
  return wt == W::Rainy ? sRain : wt == W::Overcast ? sOvercast : sSunny;
}

Color UIShowWeatherInfo::GetWeatherColor(int weatherType) {
  using W = WeatherSystem::WeatherType;
  const auto wt = static_cast<W>(weatherType);
  return wt == W::Rainy ? UIUtil::blue : wt == W::Overcast ? UIUtil::white : UIUtil::yellow;
}

void UIShowWeatherInfo::Update() {
  if (!_weather) return;
  if (iCurrentWeather) {
    iCurrentWeather->icon = GetWeatherSprite(static_cast<int>(_weather->currentWeather));
    iCurrentWeather->iconColor = GetWeatherColor(static_cast<int>(_weather->currentWeather));
  }
  if (iComingWeather) {
    iComingWeather->icon = GetWeatherSprite(static_cast<int>(_weather->forecastWeather));
    iComingWeather->iconColor = GetWeatherColor(static_cast<int>(_weather->forecastWeather));
    if (Animation* pulse = iComingWeather->GetObject().Get<Animation>()) {
      const bool rain = _weather->forecastWeather == WeatherSystem::WeatherType::Rainy;
      // The playing test keeps the pulse from being started afresh on every frame of a rain
      // forecast.
      if (rain && !pulse->IsPlaying()) pulse->Play();
      if (!rain && pulse->IsPlaying()) pulse->Stop();
    }
  }
  const IVec2 screen = Slot<Device>().screenSize;
  // 1024 x 768 gives 1.333 and is narrow; 1920 x 1080 gives 1.78 and is wide. The height test
  // avoids dividing by zero, and such a screen counts as wide.
  const bool narrow = screen.y > 0 && static_cast<float>(screen.x) / static_cast<float>(screen.y) <= kNarrowScreen;
  Image* bar = narrow ? iFillWetIPAD.Get() : iFillWet.Get();
  // The other layout's frame is hidden on each update, so a change of screen size doesn't leave
  // both showing. The frame in use appears only while the track is wet.
  SetShown(narrow ? iFillWetBorder : iFillWetBorderIPAD, false);
  SetShown(narrow ? iFillWetBorderIPAD : iFillWetBorder, _weather->wet > 0);
  if (bar) bar->fillAmount = _weather->wet;
  if (rainOverlay) {
    const int view = cameraBar ? cameraBar->GetSelected() : 0;
    // The map and the timing aren't pictures of the track, so no rain is laid over them.
    const bool flat = view == UICameraBar::kMapView || view == UICameraBar::kTimingView;
    rainOverlay->opacity = flat ? 0 : _weather->overlayAlpha;
  }
  if (tTimeLabel) {
    // Whole minutes plus one: 130 scaled seconds give 2 + 1 = 3, and anything under a minute reads
    // 1, so the countdown doesn't reach 0 while time is left.
    const int minutes = static_cast<int>(RaceManager::TIMERATIO * _weather->timeToForecast) / 60 + 1;
    tTimeLabel->SetText(fmt::format("{} {}.", Translate("MIN"), minutes));
  }
}

}  // namespace pitwall
