#pragma once

#include <cstdlib>
#include <map>
#include <string>

#include "career/career.h"
#include "support/career_test.h"

namespace pitwall {

/// The career that each input starts from: one season begun and one race run.
class StartedCareer final : public CareerTest {
 public:
  StartedCareer() {
    SetUp();
    StartSeason();
    FinishRace();
    for (CloudDataGroup* group : CloudDataGroup::GetAllDataGroups()) _start[group] = group->JsonExport();
  }
  void TestBody() override {}

  /// Puts every group back as it was at the start.
  void Reset() {
    for (const auto& [group, text] : _start) Reset(*group);
  }
  void Reset(CloudDataGroup& group) {
    if (!group.JsonImport(_start.at(&group))) std::abort();
    log.Clear();
  }
  void ClearLog() { log.Clear(); }

  using CareerTest::FinishRace;

 private:
  std::map<CloudDataGroup*, std::string> _start;
};

}  // namespace pitwall
