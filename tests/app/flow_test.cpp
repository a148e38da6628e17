#include "backend/service.h"
#include "career/career.h"
#include "career/cloud/cloud_data_helper.h"
#include "engine/assets/localisation.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/encrypted_store.h"
#include "engine/ui/text.h"
#include "framework/bundles/zp_asset_bundles.h"
#include "framework/identity/user_identity.h"
#include "game_test.h"
#include "screens/flow/ui_email_signin.h"
#include "services/backend/backend_connection.h"
#include "uikit/audio/background_music_manager.h"

namespace pitwall {
namespace {

using Integrity = ManagementData::DataIntegrityState;

std::string Scene() { return Slot<Scenes>().Current(); }
std::int64_t Turn() { return ManagementData::Season().GetCurrentTurn(); }

/// The player's drivers' season points, as the career holds them.
int PlayerPoints() {
  int points = 0;
  for (const DriverInfo* driver : ManagementData::Season().GetAllDriverInfo()) {
    if (driver->IsPlayerDriver()) points += driver->seasonPoints;
  }
  return points;
}

class GameFlow : public GameTest {
 protected:
  /// Before `Start`: the backend offers these championships, as the entity that the setting names.
  void OfferChampionships(const Json& list, const std::map<std::string, Json>& seasons = {}) {
    auto opened = backend::Service::Open(EmbeddedBackendConfig(dataFolder.Path()));
    auto* service = std::get_if<std::unique_ptr<backend::Service>>(&opened);
    ASSERT_TRUE(service) << std::get<backend::Service::Problem>(opened);
    ASSERT_FALSE((*service)->WriteGlobal("test-championships", Json{{"content", list}}.dump()));
    for (const auto& [id, season] : seasons) ASSERT_FALSE((*service)->WriteGlobal(id, season.dump()));
    options.app.launch.variables = {{"championshipList", "test-championships"}};
  }

  /// The first championship, cut down to its first `races` races.
  void OfferShortSeason(int races) {
    Json season = Json::parse(*ReadFile(InstallFolder() / "content/backend/entities/season.ignition-cup.json"));
    season["races"].erase(season["races"].begin() + races, season["races"].end());
    OfferChampionships(
        Json::array(
            {{{"name", "Sprint Cup"}, {"requiredLevel", 1}, {"dataVersion", 4}, {"dataID", "season.sprint-cup"}}}),
        {{"season.sprint-cup", season}});
  }

  /// From the hub through a race, with `beforeLeaving` called at the flag, to the podium's first frame.
  void RaceToPodium(const std::function<void()>& beforeLeaving = [] {}) {
    Do({"play grid", "click #startRace", "click #speed3"});
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanClick("#endRace"); }, "the flag"));
    beforeLeaving();
    Do("click #endRace");
    ASSERT_TRUE(game->WaitUntil([] { return Scene() == "race-completed"; }, "the podium"));
  }

  /// From the main menu to the sync scene as a guest, agreeing first on a new install.
  void StartFromMenu() {
    Do({"wait scene main_menu", "wait 0.1"});
    if (game->CanClick("#agree")) Do({"click #agree", "click #ok"});
    Do({"wait 1", "click #guest", "wait scene sync"});
  }
};

TEST_F(GameFlow, ASeasonIsPlayedByClicksIntoTheNext) {
  OfferShortSeason(3);
  Start();
  Do("play races 3 idle");
  SeasonData& season = ManagementData::Season();
  EXPECT_TRUE(season.IsSeasonCompleted());
  EXPECT_EQ(Turn(), 3);
  EXPECT_GT(PlayerPoints() + ManagementData::Season().GetSortedTeamInfo(false).front()->seasonPoints, 0);

  Do({"click #main/race", "wait scene new-season", "play hub"});
  EXPECT_FALSE(season.IsSeasonCompleted());
  EXPECT_EQ(season.GetNextRaceNumber(), 0);
  EXPECT_EQ(Turn(), 3);
  EXPECT_EQ(PlayerPoints(), 0);
  EXPECT_EQ(ManagementData::Player().seasonCount, 1);
}

TEST_F(GameFlow, AGuestCanTellSupportWhoTheyAre) {
  Start();
  Do({"play hub", "click #account", "wait 0.5"});
  const std::string profile = CloudDataHelper::GetStoreProfileID();
  ASSERT_FALSE(profile.empty());
  EXPECT_TRUE(IsTextShown(Translate("Player ID") + profile)) << "the panel shows the profile that the game plays on";
}

TEST_F(GameFlow, TheSyncOpensTheHubOnlyWithACareerItCanTrust) {
  Start();
  // Nothing loaded, nothing cached.
  Do("network off");
  StartFromMenu();
  Do("wait text The first start needs a connection");
  EXPECT_FALSE(ManagementData::IsDataLoaded());
  Do({"network on", "click #retry", "wait scene new-season", "play hub"});

  // Loaded and sound: the hub opens with what is in memory, here after a race offline.
  Do({"network off", "play races 1 idle"});
  EXPECT_EQ(Turn(), 1);

  // Not loaded, but cached: the cache is restored.
  Start();
  Do({"network off", "play hub"});
  EXPECT_EQ(Turn(), 1);

  // Loaded, but marked for fetching: only the backend may open the hub.
  ManagementData::SaveDataIntegrity(Integrity::INVALID_MUSTSYNC);
  Slot<Scenes>().Load("sync");
  Do({"wait scene sync", "wait text Can't connect to the server (", "wait 1"});
  EXPECT_EQ(Scene(), "sync");

  // Not loaded and marked: the same, after a restart.
  Start();
  Do("network off");
  StartFromMenu();
  Do({"wait text Can't connect to the server (", "network on", "click #retry", "wait scene main-management"});
  EXPECT_EQ(ManagementData::GetDataIntegrity(), Integrity::VALID);
  // The backend's copy, which never heard of the race run offline.
  EXPECT_EQ(Turn(), 0);

  // Not loaded, and the cache cannot be read: nothing to play with until the backend answers, and the player is told
  // why, also after a restart.
  Start();
  Slot<EncryptedStore>().SetString("SeasonData", R"({"teams": 5})");
  Do("network off");
  StartFromMenu();
  Do({"wait text The save on this device was damaged", "wait 1"});
  Start();
  Do({"network off", "wait scene main_menu", "wait 1"});
  EXPECT_TRUE(game->CanClick("#understood"));
  EXPECT_FALSE(game->CanClick("#guest")) << "the damage is told first";
  Do("click #understood");
  StartFromMenu();
  Do({"wait text The save on this device was damaged", "wait 1"});
  EXPECT_EQ(Scene(), "sync");
  Do({"network on", "click #retry", "wait scene main-management"});
  EXPECT_TRUE(ManagementData::Season().IsSeasonDataReady());
}

TEST_F(GameFlow, ASyncWithNobodySignedInSendsThePlayerToSignIn) {
  // A first start straight into the sync, with the network up but nobody signed in: the backend has no career to give.
  options.app.launch.startScene = "sync";
  Start();
  ASSERT_TRUE(game->WaitForScene("main_menu", 30)) << Do("ui").dump();
  Do({"wait 0.1", "click #agree", "click #ok", "wait 1"});
  EXPECT_TRUE(game->CanClick("#email"));
  EXPECT_FALSE(game->CanClick("#play"));
  Do({"click #guest", "wait scene new-season", "play hub"});
}

TEST_F(GameFlow, TheGameRacesOnItsOwnTracksWithoutAConnection) {
  Start();
  Do("play hub");
  zpAssetBundles::ClearCache();
  Do({"network off", "click #main/race", "play grid"});
  EXPECT_EQ(Turn(), 0);
}

TEST_F(GameFlow, ANewSeasonTakesTheTracksThatTheGameShipsFromTheGame) {
  options.app.launch.variables = {{"levelTracksIncluded", "0"}};  // so that the season preloads its tracks
  Start();
  Do("play hub");
  const std::vector<RaceInfo>& races = ManagementData::Season().GetAllRaces();
  ASSERT_FALSE(races.empty());
  for (const RaceInfo& race : races) {
    const std::string track = race.trackID;
    EXPECT_FALSE(zpAssetBundles::IsBundleCached(ToLower(track))) << track;
  }
  EXPECT_FALSE(zpAssetBundles::IsBundleCached("shared"));
}

TEST_F(GameFlow, AFailedTrackDownloadIsRetriedOrLeftForTheHubAndItsMusic) {
  options.app.launch.variables = {{"levelTracksIncluded", "0"}};  // the game's own tracks are not tried
  Start();
  Do("play hub");
  zpAssetBundles::ClearCache();
  const AudioSource& music = Find<BackgroundMusicManager>()->Source();
  Do({"network off", "click #main/race", "wait scene race", "wait text Track not loaded", "wait 1.5"});
  EXPECT_FALSE(music.IsPlaying()) << "faded out for the race";
  Do({"click Cancel", "wait scene main-management", "wait 0.5"});
  EXPECT_TRUE(music.IsPlaying());

  Do({"click #main/race", "wait scene race", "wait text Track not loaded"});
  Do({"network on", "click #retry", "play grid"});
  EXPECT_EQ(Turn(), 0);
}

TEST_F(GameFlow, TheMainMenuOffersTheConfiguredSignIn) {
  options.app.launch.variables = {{"userIdentityProvider", "facebook"}};
  Start();
  Do({"wait scene main_menu", "click #agree", "click #ok", "wait 1"});
  EXPECT_TRUE(game->CanClick("#facebook"));
  EXPECT_TRUE(game->CanClick("#guest"));
  for (const char* hidden : {"#google", "#gamecenter", "#email", "#play"})
    EXPECT_FALSE(game->CanClick(hidden)) << hidden;

  // Withdrawing consent asks for it again.
  Do({"click #guest", "wait scene sync", "wait scene main-management"});
  // As the game ships.
  options.app.launch.variables.clear();
  Start();
  Do({"wait scene main_menu", "wait 1", "click #openOptions", "click Withdraw consent", "wait 0.5"});
  EXPECT_TRUE(game->CanClick("#agree"));
  EXPECT_FALSE(game->CanClick("#ok"));

  // The e-mail form signs in, and the game goes on.
  Do({"click #agree", "click #ok", "wait 1", "click #email", "click #address", "type racer@example.org",
      "click #password", "type pit-stop-2030", "click #submit", "wait scene sync"});
  EXPECT_EQ(zpUserIdentity::lastProvider(), "email");
}

TEST_F(GameFlow, ARefusedEmailSignInSaysWhyAndTheFormComesBack) {
  Start();
  Do({"wait scene main_menu", "click #agree", "click #ok", "wait 1"});
  const auto status = [] {
    const auto* form = Find<UIEmailSignin>();
    return form ? std::string(form->txtStatus->GetText()) : std::string();
  };
  const auto submit = [&](std::string_view address, std::string_view password) {
    Do({"click #address", fmt::format("type {}", address), "click #password", fmt::format("type {}", password),
        "click #submit", "wait 1"});
  };
  // Neither an address nor one too long is sent, or kept for the next sign-in; the form says why.
  Do("click #email");
  submit("not-an-email", "pit-stop-2030");
  EXPECT_EQ(status(), "Please enter a valid Email address.");
  Do({"click #cancel", "wait 0.5", "click #email", "wait 0.5"});
  ASSERT_TRUE(game->CanClick("#submit")) << "the button opens the form again";
  submit(std::string(5000, 'a') + "@example.org", "pit-stop-2030");
  EXPECT_EQ(status(), "This Email address is too long.");
  Do({"click #cancel", "wait 0.5"});

  // One that an earlier version kept: the button's sign-in fails, and opens the form with the reason.
  Slot<EncryptedStore>().SetString("vm_uidem", "not-an-email");
  Slot<EncryptedStore>().SetString("vm_uidpw", "pit-stop-2030");
  Do({"click #email", "wait 1"});
  ASSERT_TRUE(game->CanClick("#submit"));
  EXPECT_EQ(status(), "Please enter a valid Email address.");
  Do({"click #cancel", "wait 0.5"});

  Slot<EncryptedStore>().SetString("vm_uidem", "");
  Do({"network off", "click #email", "wait 0.5"});
  submit("racer@example.org", "pit-stop-2030");
  EXPECT_EQ(status(), "No connection. Please make sure you are online and try again.");
  Do({"network on", "click #submit", "wait scene sync"});

  // A wrong password on the next start, again and again, until the backend holds the address back for a while.
  Slot<EncryptedStore>().SetString("vm_uidpw", "a guess");
  Slot<EncryptedStore>().Save();
  Start();
  Do({"wait scene main_menu", "wait 2"});
  ASSERT_TRUE(game->CanClick("#submit"));
  EXPECT_EQ(status(), "The password does not match this Email address.");
  for (int attempt = 0; attempt < 10 && !status().starts_with("Too many"); ++attempt) {
    Do({"click #password", "type x", "click #submit", "wait 1"});
  }
  EXPECT_THAT(status(), testing::MatchesRegex("Too many attempts. Please try again in [0-9]+ seconds."));
}

TEST_F(GameFlow, BackLeadsSomewhereSensible) {
  options.app.launch.variables = {{"levelTracksIncluded", "0"}};  // the race's track stays away
  Start();
  Do({"wait scene main_menu", "click #agree", "click #ok", "wait 1", "click #openOptions", "key Escape", "wait 0.5"});
  EXPECT_FALSE(game->CanClick("#closeOptions"));
  EXPECT_EQ(Scene(), "main_menu");
  Do({"click #guest", "wait scene new-season", "wait text Ignition Cup", "key Escape", "wait scene main_menu"});

  Do("play hub");
  zpAssetBundles::ClearCache();
  Do({"network off", "click #main/race", "wait scene race", "wait 3", "key Escape", "wait scene main-management"});
  Do("network on");
  RaceToPodium();
  Do({"wait 0.5", "key Escape", "wait scene sync", "wait scene main-management"});
  EXPECT_EQ(Turn(), 1);
  // The race's reward is offered once the hub is idle.
  Do({"wait 1", "wait text RACE REWARD"});
}

TEST_F(GameFlow, LeavingOnThePodiumNeitherLosesNorRepeatsTheTurn) {
  Start();
  // The hub's commit of an earlier change may still be on its way when the race ends.
  RaceToPodium([] {
    ManagementData::SyncAll({}, {});
    ASSERT_EQ(ManagementData::GetDataState(), ManagementData::DataProcessingState::SYNC);
  });
  ASSERT_EQ(Turn(), 1);
  const int points = PlayerPoints();

  // What a kill leaves behind is what the files hold now, with the commit still on its way.
  ASSERT_EQ(ManagementData::GetDataState(), ManagementData::DataProcessingState::SYNC);
  KillLeavingTheFiles();

  // Offline, so that only the local cache can know of the race.
  Start();
  Do({"network off", "play hub"});
  EXPECT_EQ(Turn(), 1);
  EXPECT_EQ(PlayerPoints(), points);
  Do("network on");
  Do("play races 1 idle");
  EXPECT_EQ(Turn(), 2);
}

TEST_F(GameFlow, ANewSeasonIsCachedWhileACommitIsStillOnItsWay) {
  Start();
  StartFromMenu();
  Do({"wait scene new-season", "wait 1"});
  ManagementData::SyncAll({}, {});
  ASSERT_EQ(ManagementData::GetDataState(), ManagementData::DataProcessingState::SYNC);
  Do("click #row0/start");
  ASSERT_TRUE(game->WaitUntil([] { return !ManagementData::Season().GetAllRaces().empty(); }, "the season", 60));
  ASSERT_EQ(ManagementData::GetDataState(), ManagementData::DataProcessingState::SYNC) << "the commit ended first";
  const Json career = Do("career");
  EXPECT_EQ(career["cached"], career["groups"]);
}

TEST_F(GameFlow, ANewSeasonWithoutChampionshipsSaysWhyAndLetsThePlayerTryAgain) {
  options.app.launch.variables = {{"championshipList", ""}};
  Start();
  StartFromMenu();
  Do({"wait scene new-season", "wait text The championships could not be loaded"});
  EXPECT_TRUE(IsTextShown("["));
  Do({"click #retry", "wait scene new-season", "wait text The championships could not be loaded", "click CANCEL",
      "wait scene main_menu"});
}

TEST_F(GameFlow, ANewSeasonOffersOnlyWhatTheGameCanPlay) {
  const Json future = {{"name", "Future Cup"}, {"requiredLevel", 1}, {"dataVersion", 5}, {"dataID", "season.x"}};
  OfferChampionships(Json::array({future}));
  Start();
  StartFromMenu();
  Do({"wait scene new-season", "wait text No championship is open"});
  EXPECT_FALSE(game->CanClick("#row0/start"));
  EXPECT_FALSE(IsTextShown("Future Cup"));

  const Json ignition = {
      {"name", "Ignition Cup"}, {"requiredLevel", 1}, {"dataVersion", 4}, {"dataID", "season.ignition-cup"}};
  const Json elite = {{"name", "Elite Cup"}, {"requiredLevel", 3}, {"dataVersion", 4}, {"dataID", "season.x"}};
  OfferChampionships(Json::array({future, ignition, elite}));
  Start();
  StartFromMenu();
  Do({"wait scene new-season", "wait text Ignition Cup"});
  EXPECT_FALSE(IsTextShown("No championship is open"));
  EXPECT_TRUE(IsTextShown("Elite Cup"));
  EXPECT_TRUE(IsTextShown("Locked"));
  EXPECT_FALSE(game->CanClick("#row0/start @2"));
  Do({"click #row0/start", "wait text Name your team"});
  // The field holds the name of the last season; the player replaces it.
  Do("click #teamName");
  for (std::size_t i = 0; i < ManagementData::Player().teamName.size(); ++i) Do("key Backspace");
  Do({"type   Scuderia Lungonome del Lago Maggiore  ", "click #begin", "wait scene main-management"});
  EXPECT_EQ(ManagementData::Player().teamName, "Scuderia Lungonome del L");
}

}  // namespace
}  // namespace pitwall
