// A global entity from the backend, read both as the list of championships and as a season definition. A definition
// that is taken must give a season that can be raced.

#include "career.h"
#include "career/cloud/cloud_data_helper.h"
#include "engine/core/json.h"
#include "fixture.h"

using namespace pitwall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static StartedCareer& career = Once<StartedCareer>();
  const std::string reply = GlobalEntityReply(Bytes(data, size));
  (void)SeasonData::ReadChampionships(reply);

  const Json entity = CloudDataHelper::EntityIn(reply);
  if (entity.is_null()) return 0;
  SeasonData& season = ManagementData::Season();
  season.ClearSeasonData();
  bool taken = false;
  season.InitSeasonData(ToText(entity), [&](const std::string&) { taken = true; }, {});
  if (taken) {
    ManagementData::UpdateSeasonLogic();
    ManagementData::UpdateLogic();
    career.FinishRace();
    career.Reset();
  } else {
    career.Reset(season);
  }
  return 0;
}
