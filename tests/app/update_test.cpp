#include <filesystem>
#include <fstream>

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/net/url_opener.h"
#include "engine/scene/scenes.h"
#include "game_test.h"
#include "support/server_process.h"

namespace pitwall {
namespace {

constexpr std::string_view kStore = "https://pitwall.invalid/store/pitwall-2";

/// The game against a real server, whose online settings can come to say that this version may no longer play.
class RequiredUpdate : public GameTest {
 protected:
  void SetUp() override {
    std::filesystem::copy(InstallFolder() / "content/backend", content.Path() / "backend",
                          std::filesystem::copy_options::recursive);
    server = std::make_unique<ServerProcess>(serverData.Path(),
                                             std::vector<std::string>{"--content", content.Path() / "backend"});
    options.app.server = server->Url();
  }

  /// From now on the server serves a version that this one must update to.
  void RequireUpdate() const {
    const std::string entry = fmt::format(R"(<version version="99.0.0" min_version="99.0.0" store_url="{}"/>)", kStore);
    std::ofstream(content.Path() / "backend/www/settings.xml")
        << "<settings><versions>" << entry << "</versions></settings>";
  }

  /// On the app-update scene: the store button leads to the version's store page.
  void ExpectTheStore() {
    Do({"wait scene app-update", "wait 0.5"});
    EXPECT_TRUE(IsTextShown(Translate("Update required")));
    // Once the scene's own check has found the version.
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanClick("#store"); }, "the store button", 5));
    Do("click #store");
    EXPECT_THAT(Slot<UrlOpener>().Opened(), testing::ElementsAre(kStore));
  }

  TempFolder content;
  TempFolder serverData;
  std::unique_ptr<ServerProcess> server;
};

TEST_F(RequiredUpdate, StopsANewSeasonUntilThePlayerLeaves) {
  RequireUpdate();
  Start();
  Do({"wait scene main_menu", "wait 0.5", "click I agree", "click OK", "wait 0.5", "click Play as guest"});
  ExpectTheStore();
  Do({"click NOT NOW", "wait scene main_menu"});
}

TEST_F(RequiredUpdate, ATrackThatThisVersionCannotLoadLeadsToTheUpdate) {
  Start();
  Do("play hub");
  // The backend's season has moved on to a track that only a later version ships.
  const_cast<RaceInfo*>(ManagementData::Season().GetNextRace())->trackID = "Track-Of-Version-99";
  RequireUpdate();
  Do({"click #main/race", "wait scene race", "wait text Track not loaded", "wait 2", "click #failed/update"});
  ExpectTheStore();
}

TEST_F(RequiredUpdate, AFailedTrackLoadOffersNoUpdateWhileThisVersionIsCurrent) {
  Start();
  Do("play hub");
  const_cast<RaceInfo*>(ManagementData::Season().GetNextRace())->trackID = "Track-Of-Version-99";
  Do({"click #main/race", "wait scene race", "wait text Track not loaded", "wait 2"});
  EXPECT_FALSE(game->CanClick("#failed/update"));
  EXPECT_TRUE(game->CanClick("#retry"));

  // The scene also answers a player who came by another way: no store button without a version to go to.
  Slot<Scenes>().Load("app-update");
  Do({"wait scene app-update", "wait 3"});
  EXPECT_FALSE(game->CanClick("#store"));
}

}  // namespace
}  // namespace pitwall
