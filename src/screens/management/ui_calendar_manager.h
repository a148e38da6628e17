#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

struct RaceInfo;

/// A race of the calendar: done, next with its countdown, or to come.
class UIRaceCalendarTile : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtTitle;
  Ref<Text> txtRaceNR;
  Ref<Text> txtTimeTillRace;
  Ref<Text> txtRaceWinner;
  Ref<Image> imgCountry;
  /// The drawing of the circuit.
  Ref<Image> imgTrack;
  Ref<Widget> rootCompleted;
  Ref<Widget> rootNext;

  /// The track that `imgTrack` shows.
  std::string shownTrack;
};

/// The calendar of the running season. It follows the season every frame, so the countdown is live.
class UICalendarManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// In calendar order; those beyond the last race are hidden.
  std::vector<Ref<UIRaceCalendarTile>> calendarTiles;

  void PopulateList();
  void SetTileInfo(int race, const RaceInfo* info, UIRaceCalendarTile& tile);

 private:
  void Update() override { PopulateList(); }
};

}  // namespace pitwall
