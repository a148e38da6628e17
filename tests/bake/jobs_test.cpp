#include "bake/jobs.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"

namespace pitwall::bake {
namespace {

using testing::HasSubstr;

// Caches compare checksums, so a bake that differed from the last would make every device download it again.
TEST(BakeJobs, ATrackBakesToTheSameBytesEveryTime) {
  const Result<Files> files = RunJob("tracks/novaport", InstallFolder() / "content");
  ASSERT_TRUE(files) << files.error().message;
  EXPECT_EQ(files->size(), 3);
  for (const auto& [path, bytes] : *files) EXPECT_TRUE(*ReadFile(InstallFolder() / "baked" / path) == bytes) << path;
}

TEST(BakeJobs, AFailureNamesItsSource) {
  const TempFolder content;
  ASSERT_TRUE(WriteFile(content.Path() / "tracks/torn.json", "{\"name\":"));
  for (const std::string job : {"tracks/torn", "tracks/missing", "nonsense"}) {
    const Result<Files> files = RunJob(job, content.Path());
    ASSERT_FALSE(files) << job;
    EXPECT_THAT(files.error().message, HasSubstr(job));
  }
}

}  // namespace
}  // namespace pitwall::bake
