#include <filesystem>

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/core/strings.h"
#include "engine/core/temp_folder.h"
#include "engine/scene/scenes.h"
#include "framework/identity/user_identity.h"
#include "game_test.h"
#include "support/server_process.h"

namespace pitwall {
namespace {

std::int64_t Turn() { return ManagementData::Season().GetCurrentTurn(); }

/// Two machines, each with a data folder of its own, and the one real server that they share. Nothing is set by hand:
/// the game signs in as it ships.
class SharedCareer : public GameTest {
 protected:
  void SetUp() override {
    server.emplace(serverData.Path());
    options.app.server = server->Url();
  }

  /// Ends the game on the first machine and starts the second.
  void StartSecondMachine() {
    game.reset();
    options.app.dataFolder = secondFolder.Path();
    auto started = Playtest::Start(options);
    ASSERT_TRUE(started) << started.error().message;
    game = *std::move(started);
  }

  /// From the main menu's e-mail button, through the form, to the sync.
  void SignInByEmail() {
    Do({"click #email", "wait 0.5"});
    FillInTheForm();
  }
  void FillInTheForm(bool toTheSync = true) {
    Do({"click #address", "type ada@example.org", "click #password", "type open sesame 2030", "click #submit"});
    if (toTheSync) Do("wait scene sync");
  }

  TempFolder serverData;
  TempFolder secondFolder;
  std::optional<ServerProcess> server;
};

TEST_F(SharedCareer, AGuestWhoSignsInByEmailFindsTheCareerOnAnotherMachine) {
  Start();
  Do({"wait scene main_menu", "click #agree", "click #ok", "wait 1"});
  EXPECT_TRUE(game->CanClick("#email"));
  EXPECT_TRUE(game->CanClick("#guest"));
  for (const char* hidden : {"#play", "#google", "#facebook", "#gamecenter"}) {
    EXPECT_FALSE(game->CanClick(hidden)) << hidden;
  }

  // A guest first, with a race behind them.
  Do({"click #guest", "play races 1 idle"});
  ASSERT_EQ(Turn(), 1);
  const std::string team = ManagementData::Player().teamName;

  // The account panel's way to sign in ends on the e-mail form, and the guest's career goes with the account.
  Do({"click #account", "wait 0.5", "click #signIn", "wait scene main_menu", "wait 1"});
  EXPECT_TRUE(game->CanClick("#address")) << Do("ui").dump();
  FillInTheForm();
  Do({"wait scene main-management", "wait 1"});
  EXPECT_EQ(zpUserIdentity::lastProvider(), "email");
  EXPECT_EQ(Turn(), 1);
  Do("play races 1 idle");
  ASSERT_EQ(Turn(), 2);

  // Another machine: the same account, the same career.
  StartSecondMachine();
  Do({"wait scene main_menu", "click #agree", "click #ok", "wait 1"});
  SignInByEmail();
  Do("play hub");
  EXPECT_EQ(Turn(), 2);
  EXPECT_EQ(ManagementData::Player().teamName, team);
  EXPECT_EQ(std::int64_t(ManagementData::Player().raceCount), 2);

  // And back on the first, which signs in by itself now.
  Start();
  Do({"wait scene main_menu", "wait 1"});
  EXPECT_TRUE(game->CanClick("#play")) << Do("ui").dump();
}

TEST_F(SharedCareer, AGuestIsAskedBeforeAnAccountsCareerReplacesTheirs) {
  Start();
  Do({"wait scene main_menu", "click #agree", "click #ok", "wait 1"});
  SignInByEmail();
  Do({"play races 2 idle"});
  ASSERT_EQ(Turn(), 2);

  // A guest with a race of their own on another machine signs in to that account, and is asked first.
  StartSecondMachine();
  Do({"wait scene main_menu", "click #agree", "click #ok", "wait 1", "click #guest", "play races 1 idle"});
  ASSERT_EQ(Turn(), 1);
  Do({"click #account", "wait 0.5", "click #signIn", "wait scene main_menu", "wait 1"});
  FillInTheForm(false);
  ASSERT_TRUE(game->WaitUntil([&] { return game->CanClick("#keepGuest"); }, "the question", 30));
  EXPECT_TRUE(IsTextShown(ReplaceAll(Translate("Msg guest career replaced"), "{0}", "1")));

  // Going back keeps the guest, with their career.
  Do({"click #keepGuest", "wait 1"});
  EXPECT_EQ(Slot<Scenes>().Current(), "main_menu");
  EXPECT_EQ(zpUserIdentity::lastProvider(), "anonymous");
  Do({"click #guest", "wait scene main-management", "wait 1"});
  EXPECT_EQ(Turn(), 1);

  // Asked again (the address is known now, so at once), the player lets the account's career replace the guest's.
  Do({"click #account", "wait 0.5", "click #signIn", "wait scene main_menu", "wait 1"});
  ASSERT_TRUE(game->WaitUntil([&] { return game->CanClick("#replaceGuest"); }, "the question", 30));
  Do({"click #replaceGuest", "wait scene sync", "play hub"});
  EXPECT_EQ(zpUserIdentity::lastProvider(), "email");
  EXPECT_EQ(Turn(), 2);
}

}  // namespace
}  // namespace pitwall
