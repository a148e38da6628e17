/*
 * Keeps the calendar tiles in step with the season. PopulateList pairs each tile with the race at
 * the same index, and SetTileInfo hides the tile or writes its state, title and track outline.
 * Since this runs every frame, the outline is loaded only when the track changes.
 */
#include "screens/management/ui_calendar_manager.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/strings.h"
#include "engine/scene/describe.h"
#include "uikit/track_outline.h"

namespace pitwall {

void UIRaceCalendarTile::Describe(TypeInfo& type) {
  type.Field("txtTitle", &UIRaceCalendarTile::txtTitle);
  type.Field("txtRaceNR", &UIRaceCalendarTile::txtRaceNR);
  type.Field("txtTimeTillRace", &UIRaceCalendarTile::txtTimeTillRace);
  type.Field("txtRaceWinner", &UIRaceCalendarTile::txtRaceWinner);
  type.Field("imgCountry", &UIRaceCalendarTile::imgCountry);
  type.Field("imgTrack", &UIRaceCalendarTile::imgTrack);
  type.Field("rootCompleted", &UIRaceCalendarTile::rootCompleted);
  type.Field("rootNext", &UIRaceCalendarTile::rootNext);
}

void UICalendarManager::Describe(TypeInfo& type) { type.Field("calendarTiles", &UICalendarManager::calendarTiles); }

void UICalendarManager::PopulateList() {
  const std::vector<RaceInfo>& races = ManagementData::Season().GetAllRaces();
  for (int i = 0; i < std::ssize(calendarTiles); ++i) {
    // Empty references are skipped. With 24 tiles and 22 races, tiles 22 and 23 get a null race
    // and are hidden.
    if (calendarTiles[i]) SetTileInfo(i, i < std::ssize(races) ? &races[i] : nullptr, *calendarTiles[i]);
  }
}

void UICalendarManager::SetTileInfo(int race, const RaceInfo* info, UIRaceCalendarTile& tile) {
  tile.GetObject().SetActive(info != nullptr);
  if (!info) return;
  SeasonData& season = ManagementData::Season();
  const int next = season.GetNextRaceNumber();
  tile.txtRaceNR->SetText(std::to_string(race + 1));
  // Race indices count from 0, so with next at 3 the tiles 0 to 2 are done and tile 3 is next. A
  // completed season marks every race as done, whatever the next number is.
  if (race < next || season.IsSeasonCompleted()) {
    if (tile.txtRaceWinner) tile.txtRaceWinner->SetText("");
    tile.rootCompleted->Show(true);
    tile.rootNext->Show(false);
  } else {
    tile.rootCompleted->Show(false);
    tile.rootNext->Show(race == next);
    if (race == next) {
      const TimedResource& timer = season.GetNextRaceTimer();
      // Without a running timer there is no time to count down, so a fixed label takes its place.
      tile.txtTimeTillRace->SetText(timer.IsRunning() ? timer.GetTimer().GetRemainingTimeFormatted()
                                                      : ToUpper(Translate("NEXT RACE")));
    }
  }
  tile.txtTitle->SetText(info->name);
  const std::string track = info->trackID;
  // Comparing with the track shown last avoids loading the same outline again each frame.
  if (tile.imgTrack && track != tile.shownTrack) {
    tile.shownTrack = track;
    tile.imgTrack->texture = LoadTrackOutline(track);
  }
}

}  // namespace pitwall
