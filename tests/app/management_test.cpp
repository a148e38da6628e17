#include <cstdlib>

#include "career/career.h"
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "game_test.h"

namespace pitwall {
namespace {

/// The hub of a new career in its first season, set up directly on the career.
class ManagementTest : public GameTest {
 protected:
  void OpenHub() {
    options.app.launch = {.startScene = "showcase"};
    Start();
    Do("wait scene showcase");
    ASSERT_TRUE(ManagementData::ResetFromCache());
    if (!ManagementData::Season().IsSeasonDataReady()) {
      const std::string definition = *Slot<Resources>().Read("backend/entities/season.ignition-cup.json");
      ManagementData::Season().InitSeasonData(definition, {}, [](const DataError& error) { FAIL() << error.message; });
      ManagementData::UpdateSeasonLogic();
      ManagementData::CacheAll();
    }
    Slot<Scenes>().Load("main-management");
    Do({"wait scene main-management", "wait 1"});
  }

  void Shot(std::string_view name) {
    if (const char* folder = std::getenv("PITWALL_LOOK")) Do(fmt::format("screenshot {}/{}.png", folder, name));
  }
};

TEST_F(ManagementTest, Looks) {
  OpenHub();
  Shot("hub");
  for (const char* screen : {"Drivers", "Managers", "Sponsors"}) {
    Do({fmt::format("click {}", screen), "wait 1"});
    Shot(screen);
    EXPECT_THAT(LayoutProblems(), testing::IsEmpty()) << screen;
    if (game->CanClick("Scout")) Do("click Scout");
    if (game->CanClick("Find sponsor")) Do("click Find sponsor");
    Do("wait 3");
    Shot(fmt::format("{}-scouting", screen));
    EXPECT_THAT(LayoutProblems(), testing::IsEmpty()) << screen;
    // Closing the list of candidates goes back to the team's own.
    Do({"click Close", "wait 1"});
    if (game->CanClick("Close")) Do({"click Close", "wait 1"});
  }
  for (const char* screen : {"Car Research", "Facilities & Staff", "Finance", "Standings", "#calendar"}) {
    Do({fmt::format("click {}", screen), "wait 2"});
    Shot(std::string(screen).substr(screen[0] == '#'));
    EXPECT_THAT(LayoutProblems(), testing::IsEmpty()) << screen;
    Do({"click Close", "wait 1"});
  }
}

}  // namespace
}  // namespace pitwall
