#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

/// A line of a standings table. The name's animation marks the player's own.
class UIStandingsRow : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> textRank;
  Ref<Text> textName;
  Ref<Text> textPoints;
  /// Tinted with the team's colour.
  Ref<Image> icon;
};

/// The drivers' or the constructors' standings, of the season or of the last race alone.
class UIStandingsTablesManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Last race points instead of the season's; a setting of each table.
  bool lastRaceOnly = false;
  Ref<Button> buttonDrivers;
  Ref<Button> buttonConstructors;
  /// Its parent holds rows only.
  Ref<UIStandingsRow> row0;

  void OnUIAnimationBegin() { ClickDrivers(); }
  void OnUIAnimationDone() {}
  void ClickDrivers();
  void ClickConstructors();
  void ClearList() const;

 private:
  Routine PopulateDrivers();
  Routine PopulateTeams();
  void SelectTab(bool drivers) const;
  void ShowRow(int position, std::string_view name, int points, bool player, std::int64_t color) const;

  RoutineHandle _filling;
};

}  // namespace pitwall
