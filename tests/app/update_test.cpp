#include <filesystem>
#include <fstream>

#include "engine/assets/localisation.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "game_test.h"
#include "support/server_process.h"

namespace pitwall {
namespace {

/// The game against a real server whose online settings say that this version may no longer play.
class RequiredUpdate : public GameTest {
 protected:
  void SetUp() override {
    std::filesystem::copy(InstallFolder() / "content/backend", content.Path() / "backend",
                          std::filesystem::copy_options::recursive);
    std::ofstream(content.Path() / "backend/www/settings.xml") << R"(<settings><versions>
      <version version="99.0.0" min_version="99.0.0" store_url="https://pitwall.invalid/store"/>
    </versions></settings>)";
    server = std::make_unique<ServerProcess>(serverData.Path(),
                                             std::vector<std::string>{"--content", content.Path() / "backend"});
    options.app.server = server->Url();
  }

  TempFolder content;
  TempFolder serverData;
  std::unique_ptr<ServerProcess> server;
};

TEST_F(RequiredUpdate, StopsANewSeasonUntilThePlayerLeaves) {
  Start();
  Do({"wait scene main_menu", "wait 0.5", "click I agree", "click OK", "wait 0.5", "click Start",
      "wait scene app-update", "wait 0.5"});
  EXPECT_TRUE(IsTextShown(Translate("Update required")));
  Do({"click NOT NOW", "wait scene main_menu"});
}

}  // namespace
}  // namespace pitwall
