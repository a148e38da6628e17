/*
 * Registers the components of the race with `ComponentTypes`, each under a string equal to its
 * class name. The string is written out separately from the type, so renaming a class does not
 * change the name it is registered under.
 */
#include "race/race_components.h"

#include "engine/scene/component_types.h"
#include "race/bridge/management_data_bridge.h"
#include "race/sim/car/car_looks.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "race/sim/racing_team.h"
#include "race/sim/sim_debug.h"
#include "race/sim/track/object_performance_manager.h"
#include "race/sim/track/team_pits.h"
#include "race/sim/track/weather_modifiers.h"
#include "race/sim/track/weather_system.h"
#include "race/view/cameras.h"
#include "race/view/orders.h"
#include "race/view/race_audio.h"
#include "race/view/radio.h"
#include "race/view/session_panels.h"
#include "race/view/setup.h"
#include "race/view/timing.h"

namespace pitwall {

void AddRaceComponents(ComponentTypes& types) {
  // The weekend
  types.Add<ManagementDataBridge>("ManagementDataBridge");
  // Cars look for a `RaceManager` when they are created, and switch themselves off if the scene
  // has none.
  types.Add<RaceManager>("RaceManager");
  types.Add<RacingTeam>("RacingTeam");
  // Optional in a scene: where there is one, it sets the number of teams in the test field.
  types.Add<SimDebug>("SimDebug");

  // The track
  types.Add<ObjectPerformanceManager>("ObjectPerformanceManager");
  types.Add<RoadWeatherModifier>("RoadWeatherModifier");
  types.Add<TeamPits>("TeamPits");
  // As necessary to a car as the `RaceManager`; each car copies its path from here.
  types.Add<TrackInfo>("TrackInfo");
  // Optional; without it the cars take the track to be dry.
  types.Add<WeatherSystem>("WeatherSystem");

  // The car
  types.Add<AwarenessTrigger>("AwarenessTrigger");
  types.Add<CarCollisionTrigger>("CarCollisionTrigger");
  // Sits on the same object as a `RacingAI`, or its validation fails.
  types.Add<CarLooks>("CarLooks");
  types.Add<CarWeatherModifier>("CarWeatherModifier");
  // A `RacingAI` in turn needs this one on its own object.
  types.Add<DriverAI>("DriverAI");
  types.Add<RacingAI>("RacingAI");
  types.Add<WheelToGround>("WheelToGround");

  // The view
  types.Add<ChopperCamera>("ChopperCamera");
  types.Add<FPSHud>("FPSHud");
  types.Add<FlybyManager>("FlybyManager");
  types.Add<RaceAudioManager>("RaceAudioManager");
  types.Add<SetCameraViewport>("SetCameraViewport");
  types.Add<UICameraBar>("UICameraBar");
  types.Add<UILiveTimeItem>("UILiveTimeItem");
  types.Add<UILiveTimes>("UILiveTimes");
  types.Add<UIMessageManager>("UIMessageManager");
  types.Add<UIOnboardView>("UIOnboardView");
  types.Add<UIOptionBar>("UIOptionBar");
  types.Add<UIOrderBox>("UIOrderBox");
  types.Add<UIOrderDetails>("UIOrderDetails");
  types.Add<UIPitViewsManager>("UIPitViewsManager");
  types.Add<UIQualiLapRow>("UIQualiLapRow");
  types.Add<UIQualiOverlayManager>("UIQualiOverlayManager");
  types.Add<UIQualiTutor>("UIQualiTutor");
  types.Add<UIRadioSlot>("UIRadioSlot");
  types.Add<UIRaceFinished>("UIRaceFinished");
  types.Add<UIRaceHud>("UIRaceHud");
  types.Add<UISetupDetails>("UISetupDetails");
  types.Add<UIShowCarInfo>("UIShowCarInfo");
  types.Add<UIShowWeatherInfo>("UIShowWeatherInfo");
}

}  // namespace pitwall
