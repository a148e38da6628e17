#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/groups/season_records.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "framework/bundles/progress.h"

namespace pitwall {

class UIStandardBackground;

/// One championship of the new-season list. Its start button calls `ClickStart`.
class UIChampionshipRow : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtLevel;
  Ref<Text> txtName;
  Ref<Text> txtLevelUp;
  Ref<Image> imgLogo;
  Ref<Object> rootButtons;
  Ref<Object> rootLocked;
  ChampionshipInfo info;
  int requiredLevel = 0;

  void ClickStart();
};

/// Starts a career or its next season: the player picks a championship, the season is built from it, its tracks are
/// fetched, and the team is named.
class UINewSeasonManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// The championship data this game reads; later ones are not offered.
  static constexpr int GetAppDataVersion() { return ChampionshipInfo::kSupportedDataVersion; }

  /// The template: further rows are copies of it under the same parent.
  Ref<UIChampionshipRow> row0;
  Ref<Object> uiRoot;
  Ref<Object> uiLoadTracks;
  Ref<Object> uiErrorRoot;
  Ref<Object> uiConfigRoot;
  /// Shown instead of the list when no championship can be played.
  Ref<Object> uiNoChampionships;
  Ref<Image> imgProgress;
  Ref<TextInput> textTeamName;
  Ref<Text> textError;
  /// None after a failed fetch.
  std::optional<std::vector<ChampionshipInfo>> championships;

  void StartSeason(UIChampionshipRow& row);
  void ClickStartSeason();
  void OnUpdateTeamName();
  void ClickRetry();
  void ClickCancel();
  static std::int64_t GetPlayerLevel();

  void PopulateList();
  void ClearList();
  static void UpdateProgressIndicator(Image* bar, float completed, float total, float itemProgress);

 private:
  void OnCreate() override;
  void Start() override { StartRoutine(Prepare()); }
  void Update() override;

  Routine Prepare();
  void FillRow(UIChampionshipRow& row, const ChampionshipInfo& championship) const;
  void OnSeasonDefinition(int requiredLevel, const std::string& json);
  void ShowError(const std::string& suffix);
  Routine PreloadTracks();
  Routine TryLoadBundle(std::string trackID);

  Ref<UIStandardBackground> _standardUI;
  int _levelIncludedInBuild = 0;
  std::shared_ptr<const ZP::AssetBundles::API::Progress> _currentBundleProgress;
  float _completed = 0;
  float _nrOfRaces = 0;
};

}  // namespace pitwall
