#include "engine/assets/localisation.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game_test.h"
#include "race/sim/race_manager.h"
#include "screens/hub/ui_career_menu_manager.h"

namespace pitwall {
namespace {

std::string Scene() { return Slot<Scenes>().Current(); }

class PadGame : public GameTest {
 protected:
  void SetUp() override {
    options.app.launch = {.profile = "tv"};
    Start();
  }

  /// Lets the screen settle, then presses there by pad.
  void Press(std::string_view target) {
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanClick(target); }, target, 600)) << Do("ui").dump();
    game->Wait(0.6f);
    ExpectFocusShown();
    PadPress(target);
  }

  /// Every control of the screen can be reached from where the focus is.
  void Walk(std::string_view screen) {
    game->Wait(0.6f);
    ExpectFocusShown();
    EXPECT_THAT(UnreachedByPad(), testing::IsEmpty()) << screen;
  }

  /// Opens a screen of the hub by pad, walks it, and goes back by pad to the idle hub.
  void WalkHubScreen(std::string_view button) {
    Press(button);
    Walk(button);
    Do("pad B");
    game->Wait(0.6f);
    EXPECT_TRUE(Find<UICareerMenuManager>()->IsMainViewIdle()) << button << ": " << Do("ui").dump();
    ExpectFocusShown();
  }

  /// Once the control shows, the focus is on it: the screen's first selection.
  void ExpectFocusOn(std::string_view target) {
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanClick(target); }, target, 3600));
    game->Wait(0.6f);
    EXPECT_EQ(Slot<EventSystem>().Focus(), *FindControl(target)) << Do("ui").dump();
  }

  void WaitFor(const std::function<bool()>& condition, std::string_view what) {
    ASSERT_TRUE(game->WaitUntil(condition, what, 3600));
  }
};

TEST_F(PadGame, APadAlonePlaysARaceWeekend) {
  Do("wait scene main_menu");
  Press("#agree");
  Press("#ok");
  Press("#play");
  WaitFor([] { return Scene() == "new-season"; }, "the new season");
  Press("#row0/start");
  Press("#begin");
  WaitFor([] { return Scene() == "main-management"; }, "the hub");
  Press("#main/race");
  WaitFor([] { return Find<RaceManager>() != nullptr; }, "the track");
  Press("#startQuali");
  Press("#speed3");
  Press("#endQuali");
  Press("#startRace");
  Press("#speed3");
  Press("#endRace");
  WaitFor([] { return Scene() == "race-completed"; }, "the podium");
  Press("#continue");
  WaitFor([] { return Scene() == "main-management"; }, "the hub again");
  // The race's reward is picked by pad too.
  Press("#card3");
  Press("#done");
  game->Wait(1);
  EXPECT_TRUE(Find<UICareerMenuManager>()->IsMainViewIdle()) << Do("ui").dump();
  ExpectFocusShown();
}

TEST_F(PadGame, ThePadReachesEveryControlOfEveryScreen) {
  Do("wait scene main_menu");
  Walk("the consent");
  Press("#agree");
  Walk("the consent agreed");
  Press("#ok");
  Walk("the menu");
  Press("#openOptions");
  Walk("the options");
  Do("pad B");
  Walk("the menu again");
  Press("#play");
  WaitFor([&] { return game->CanClick("#row0/start"); }, "the championships");
  Walk("the championships");
  Press("#row0/start");
  Walk("the team's name");
  Press("#begin");
  WaitFor([] { return Scene() == "main-management"; }, "the hub");
  Walk("the hub");
  for (const std::string_view view : {"#drivers", "#managers", "#sponsors", "#research", "#facilities", "#finance",
                                      "#standings", "#calendar", "#account", "#main/cash", "#main/tokens"}) {
    WalkHubScreen(view);
  }
  // Back leaves the offer held, and the hub shows it again: only its own button lets it go.
  Press("#showOffer");
  Walk("#showOffer");
  Do({"pad B", "wait 0.6"});
  EXPECT_TRUE(game->CanClick("#Offer/cancel"));
  Press("#Offer/cancel");
  game->Wait(0.6f);
  EXPECT_TRUE(Find<UICareerMenuManager>()->IsMainViewIdle()) << Do("ui").dump();
  Press("#drivers");
  Press("#scout");
  Walk("the scouted drivers");
  // Back leads to the team's drivers, and on to the hub.
  Do({"pad B", "wait 0.6"});
  EXPECT_TRUE(game->CanClick("#scout"));
  Do({"pad B", "wait 0.6"});
  WalkHubScreen("#sponsors");
  // Back on the idle hub asks whether to quit; Back again leads to the menu.
  Do("pad B");
  WaitFor([] { return Scene() == "exit"; }, "the question whether to quit");
  Walk("the question whether to quit");
  Do("pad B");
  WaitFor([] { return Scene() == "main_menu"; }, "the menu");
  Press("#play");
  WaitFor([] { return Scene() == "main-management"; }, "the hub");
  Press("#main/race");
  WaitFor([] { return Find<RaceManager>() != nullptr; }, "the track");
  Walk("the track before qualifying");
  Press("#startQuali");
  Walk("qualifying");
  Press("#speed0");
  Walk("the pause");
  ExpectFocusOn("#resume");
  Press("#resume");
  Do("pad B");
  EXPECT_TRUE(game->CanClick("#resume")) << "Back pauses";
  Do("pad B");
  EXPECT_FALSE(game->CanClick("#resume")) << "Back again resumes";
  Press("#speed3");
  ExpectFocusOn("#endQuali");
  Press("#endQuali");
  Walk("the grid");
  ExpectFocusOn("#startRace");
  Press("#startRace");
  Walk("the race");
  Press("#speed3");
  ExpectFocusOn("#endRace");
  Press("#endRace");
  WaitFor([] { return Scene() == "race-completed"; }, "the podium");
  Walk("the podium");
  Press("#continue");
  WaitFor([] { return Scene() == "main-management"; }, "the hub after the race");
  Walk("the hub after the race");
}

TEST_F(PadGame, TheConnectionErrorIsWalkedAndLeftByPad) {
  Do({"wait scene main_menu", "network off"});
  Press("#agree");
  Press("#ok");
  Press("#play");
  WaitFor([&] { return game->CanClick("#retry"); }, "the connection error");
  Walk("the connection error");
  Do("pad B");
  WaitFor([] { return Scene() == "main_menu"; }, "the menu");
  Walk("the menu");
  Do("network on");
  Press("#play");
  WaitFor([&] { return game->CanClick("#row0/start"); }, "the championships");
  Walk("the championships");
}

TEST_F(PadGame, TheMessageBoxResetAndUpdateAreWalkedByPad) {
  Do("play hub");
  Find<UICareerMenuManager>()->ActivateMessageUI(Translate("WARNING"), Translate("Driver & Manager expires"), true);
  WaitFor([&] { return game->CanClick("#race") && game->CanClick("#back"); }, "the message box");
  Walk("the message box");
  for (const char* scene : {"reset-game", "app-update"}) {
    Slot<Scenes>().Load(scene);
    Do(fmt::format("wait scene {}", scene));
    WaitFor([&] { return game->CanClick("#exit") || game->CanClick("#cancel"); }, scene);
    Walk(scene);
  }
}

TEST_F(PadGame, TheFocusStartsOnTheWayOnAtEveryStartAndInTheUpdate) {
  Do("wait scene main_menu");
  Press("#agree");
  Press("#ok");
  ExpectFocusOn("#play");
  // Without the consent, START shows only once the sign-in is done: the focus goes to it then.
  game.reset();
  Start();
  Do("wait scene main_menu");
  ExpectFocusOn("#play");
  // Not on QUIT, which a player who presses at once would not mean.
  Slot<Scenes>().Load("app-update");
  Do("wait scene app-update");
  ExpectFocusOn("#skip");
}

TEST_F(PadGame, TheEmailFormIsWalkedAndLeftByPad) {
  options.app.launch.variables = {{"userIdentityProvider", "email"}};
  Start();
  Do("wait scene main_menu");
  Press("#agree");
  Press("#ok");
  Walk("the sign-in");
  Press("#email");
  Walk("the e-mail form");
  Do({"pad B", "wait 0.6"});
  EXPECT_FALSE(game->CanClick("#submit")) << "Back closes the form";
  ExpectFocusShown();
}

}  // namespace
}  // namespace pitwall
