// A data group's JSON as the local cache or the backend hands it over. The first line names the group, the rest is
// its text.

#include "career.h"
#include "fixture.h"

using namespace pitwall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static StartedCareer& career = Once<StartedCareer>();
  const std::string_view input = Bytes(data, size);
  const std::size_t lineEnd = input.find('\n');
  if (lineEnd == input.npos) return -1;
  for (CloudDataGroup* group : CloudDataGroup::GetAllDataGroups()) {
    if (group->GetDataID() != input.substr(0, lineEnd)) continue;
    const std::string before = group->JsonExport();
    if (!group->JsonImport(input.substr(lineEnd + 1))) {
      // A text that cannot be read changes nothing.
      if (group->JsonExport() != before) std::abort();
      career.ClearLog();
      return 0;
    }
    // What was taken must be playable, and must read back as it was written.
    ManagementData::UpdateLogic();
    const std::string exported = group->JsonExport();
    if (!group->JsonImport(exported) || group->JsonExport() != exported) std::abort();
    career.Reset();
  }
  return 0;
}
