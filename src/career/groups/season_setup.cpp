// A season is not invented on the device: the backend holds the championships and a definition of each.

#include <nlohmann/json.hpp>

#include <set>

#include "career/cloud/cloud_data_helper.h"
#include "career/groups/player_data.h"
#include "career/groups/season_data.h"
#include "career/management_data.h"
#include "engine/core/callbacks.h"
#include "engine/core/log.h"
#include "framework/settings/zp_settings.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

// Shared by the failures of setting up a season; the message tells them apart.
constexpr int kSetupFailed = -1;
// Only for a list of championships that arrived but could not be read.
constexpr int kUnreadableList = -1001;

// A throwaway copy of the parts of a definition that need checking, so that a bad one is found
// before the season is touched.
struct SeasonDefinition {
  std::deque<TeamInfo> teams;
  std::vector<RaceInfo> races;

  void ListFields(StoredFields& field) {
    field("teams", teams);
    field("races", races);
  }

  // The size check must come before the loop, which starts at the second team. The first team's
  // style is not compared: styles 3, 3, 5 pass, while 3, 5, 5 fail.
  Result<> CheckCanBeRaced() const {
    if (races.empty()) return Fail("it has no races");
    if (teams.size() < 2 || teams.size() > UIUtil::kCarStyleCount) return Fail("it has {} teams", teams.size());
    std::set<std::int64_t> styles;
    for (auto rival = teams.begin() + 1; rival != teams.end(); ++rival) {
      if (!styles.insert(rival->color).second) return Fail("two teams have the style {}", rival->color);
    }
    return {};
  }
};

void Report(const DataError::Callback& failed, int id, std::string message) {
  CallIfSet(failed, DataError::Create(id, std::move(message)));
}

// The exact reason goes to the log only; the caller gets a general message.
void ReportUnfit(const DataError::Callback& failed, const Error& reason) {
  LogWarning("Unfit season definition: {}", reason.message);
  Report(failed, kSetupFailed, "Exception deserializing championship data");
}

}  // namespace

// Without a configured entity no request is made and `failed` is called at once. A backend failure
// keeps the backend's own reason code, unlike in FetchChampionshipData.
void SeasonData::FetchChampionships(std::function<void(const std::vector<ChampionshipInfo>&)> succeeded,
                                    DataError::Callback failed) {
  const std::string entityId = zpSettings::GetVariable("championshipList", "");
  if (entityId.empty()) return Report(failed, kSetupFailed, "Missing championshipList");

  const auto received = [succeeded, failed](const std::string& reply) {
    Result<std::vector<ChampionshipInfo>> list = ReadChampionships(reply);
    if (!list) return Report(failed, kUnreadableList, list.error().message);
    CallIfSet(succeeded, *list);
  };
  CloudDataHelper::FetchGlobalJson(entityId, received, [failed](const BackendFailure& failure) {
    Report(failed, failure.reasonCode, failure.error);
  });
}

Result<std::vector<ChampionshipInfo>> SeasonData::ReadChampionships(std::string_view reply) {
  SerializationWrapper<std::vector<ChampionshipInfo>> list;
  if (!StoredFields::Import(list, CloudDataHelper::EntityIn(reply))) {
    return Fail("Exception deserializing championship list");
  }
  // An import can succeed and still leave no content, which would make the dereference below
  // invalid.
  if (!list.content) return Fail("Error deserializing championship list");
  return *std::move(list.content);
}

// Hands on the definition as text and leaves the season unchanged; InitSeasonData does the
// loading. The reply handler uses this object, which must therefore still exist when the reply
// arrives.
void SeasonData::FetchChampionshipData(const ChampionshipInfo& championship, TextCallback succeeded,
                                       DataError::Callback failed) {
  const auto received = [this, succeeded, failed](const std::string& reply) {
    const Json entity = CloudDataHelper::EntityIn(reply);
    if (entity.is_null()) return Report(failed, kSetupFailed, "Error deserializing championship data");
    const std::string definition = ToText(entity);
    if (const Result<> fit = CheckDefinition(definition); !fit) return ReportUnfit(failed, fit.error());
    CallIfSet(succeeded, definition);
  };
  CloudDataHelper::FetchGlobalJson(championship.dataID, received, [failed](const BackendFailure&) {
    Report(failed, kSetupFailed, "Failed to retrieve championship detail data from cloud");
  });
}

// Goes from form to meaning: the text must parse, then suit the stored fields of this group, then
// import as teams and races, and only then are the rules for racing applied. The first failure is
// returned, and being const it changes nothing here.
Result<> SeasonData::CheckDefinition(std::string_view text) const {
  const Result<Json> json = ParseJson(text);
  PITWALL_TRY(json);
  PITWALL_TRY(StoredFields::Check(*this, *json));
  SeasonDefinition definition;
  PITWALL_TRY(StoredFields::Import(definition, *json));
  return definition.CheckCanBeRaced();
}

void SeasonData::ClearSeasonData() {
  OnClear();
  _nextRaceTimer.Reset();
}

void SeasonData::InitSeasonData(std::string_view jsonChampionship, const TextCallback& succeeded,
                                const DataError::Callback& failed) {
  constexpr int kFirstLevelThatWaits = 2;

  // The check runs first even if the text was checked when fetched, so an unfit definition never
  // reaches JsonImport and the current season stays.
  Result<> loaded = CheckDefinition(jsonChampionship);
  if (loaded) loaded = JsonImport(jsonChampionship);
  if (!loaded) return ReportUnfit(failed, loaded.error());

  _seasonStartTurn = _currentTurn;
  // The wait before the first race starts at level 2; a player at level 1 can race at once.
  if (WaitsFor("season") && ManagementData::Player().level >= kFirstLevelThatWaits) _nextRaceTimer.Purchase();
  // The callback gets this fixed word, not the definition.
  CallIfSet(succeeded, "succeeded");
}

}  // namespace pitwall
