/*
 * Rewrites the tile each frame from the season data, so it follows the countdown and the change to
 * the next race without being told. A null race means that the season has ended, and the texts,
 * the button's term and the track picture all allow for it. The calendar opens through the hub.
 */
#include "screens/hub/ui_next_race_tile.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "uikit/career_hub.h"
#include "uikit/track_outline.h"

namespace pitwall {

void UINextRaceTile::Describe(TypeInfo& type) {
  type.Field("buttonRace", &UINextRaceTile::buttonRace);
  type.Field("txtRaceButton", &UINextRaceTile::txtRaceButton);
  type.Field("txtLabel", &UINextRaceTile::txtLabel);
  type.Field("txtName", &UINextRaceTile::txtName);
  type.Field("txtTimer", &UINextRaceTile::txtTimer);
  type.Field("imgTrack", &UINextRaceTile::imgTrack);
  type.Field("uiCalendar", &UINextRaceTile::uiCalendar);
  type.Action("ClickCalendar", &UINextRaceTile::ClickCalendar);
}

void UINextRaceTile::Update() {
  SeasonData& season = ManagementData::Season();
  const RaceInfo* race = season.GetNextRace();
  const SecureTimer& wait = season.GetNextRaceTimer().GetTimer();
  // A timer still running after the last race does not count, so the button then reads "NEXT
  // SEASON" and no countdown shows.
  const bool waiting = race && wait.IsRunning();

  // The race number counts from zero: number 4 of 20 races shows as (5/20).
  txtLabel->SetText(race ? fmt::format("{} ({}/{})", Translate("Next Race"), season.GetNextRaceNumber() + 1,
                                       season.GetAllRaces().size())
                         : "");
  txtName->SetText(race ? race->name : Translate("Season Ended"));
  txtRaceButton->SetTerm(!race ? "NEXT SEASON" : waiting ? "HURRY" : "RACE");
  txtTimer->SetText(waiting ? wait.GetRemainingTimeFormatted() : "");

  const std::string track = race ? race->trackID.Get() : "";
  // The exchange stores the new track and returns the old one, so the outline is loaded when the
  // track changes and not each frame.
  if (track != std::exchange(_shownTrack, track)) imgTrack->texture = LoadTrackOutline(track);
}

void UINextRaceTile::ClickCalendar() { Find<CareerHub>()->ActivateUI(uiCalendar); }

}  // namespace pitwall
