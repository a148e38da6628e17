// Where a season meets the world outside: the backend, the settings and analytics.

#include "framework/identity/user_identity.h"
#include "framework/settings/settings.h"
#include "services/analytics/analytics_service.h"
#include "services/backend/backend_connection.h"
#include "support/career_test.h"

namespace pitwall {
namespace {

// Only the tests that fetch something call Connect. The others need no backend and set the online
// settings or the player directly.
class SeasonSetupTest : public CareerTest {
 protected:
  static void Set(const std::string& name, std::string value) {
    Zephron::Settings::onlineSettings()[name] = std::move(value);
  }

  // Puts a real backend service, working in the test's data folder, behind the test's web layer.
  // The handler is installed before Authenticate, so that a request made while signing in gets an
  // answer. The service is kept in a member because tests also write documents straight into it.
  void Connect() {
    auto opened = backend::Service::Open(EmbeddedBackendConfig(dataFolder.Path()));
    service = std::move(std::get<0>(opened));
    Slot<Web>().Serve(std::string(kBackendOrigin), EmbeddedHandler(service));
    ZP::UserIdentity::API::zpUserIdentity::Authenticate("anonymous", {});
  }

  /// The error's code and text; empty after a success.
  std::string Outcome(auto fetch) {
    // An empty optional means that neither callback has run yet, which keeps a fetch without an
    // answer apart from a success, whose text is empty.
    std::optional<std::string> outcome;
    fetch([&](const auto&) { outcome = ""; },
          [&](const DataError& error) { outcome = fmt::format("{} {}", error.errorID, error.message); });
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }));
    return outcome.value_or("no answer");
  }

  std::shared_ptr<backend::Service> service;
};

TEST_F(SeasonSetupTest, ASeasonComesFromTheBackend) {
  Connect();
  SeasonData::FetchChampionships(
      [](const auto& list) {
        // Entry 5 is the sixth championship. The error callbacks are empty, so a failed fetch
        // shows up as a season that never becomes ready.
        Season().FetchChampionshipData(list.at(5), [](const auto& text) { StartSeason(text); }, {});
      },
      {});
  ASSERT_TRUE(RunUntil([] { return Season().IsSeasonDataReady(); }));
  EXPECT_EQ(Season().GetAllRaces().size(), 12);
}

TEST_F(SeasonSetupTest, FetchesSayWhatWentWrong) {
  Connect();
  // WriteGlobal returns something that tests false when the write worked.
  ASSERT_FALSE(service->WriteGlobal("empty", "{}"));
  ASSERT_FALSE(service->WriteGlobal("garbled", R"({"content": 3})"));
  const std::pair<const char*, const char*> kLists[] = {{"", "-1 Missing championshipList"},
                                                        {"empty", "-1001 Error deserializing championship list"},
                                                        {"garbled", "-1001 Exception deserializing championship list"}};
  for (const auto& [id, error] : kLists) {
    Set("championshipList", id);
    EXPECT_EQ(Outcome(SeasonData::FetchChampionships), error);
  }

  // This is the same stored document as in the list above, but read as championship data it gives
  // another code and text. Offline the fetch fails earlier, with the message about retrieval.
  const auto fetchEmpty = [](auto done, auto failed) {
    Season().FetchChampionshipData({.dataID = "empty"}, done, failed);
  };
  EXPECT_EQ(Outcome(fetchEmpty), "-1 Exception deserializing championship data");
  Slot<Web>().SetOnline(false);
  EXPECT_EQ(Outcome(fetchEmpty), "-1 Failed to retrieve championship detail data from cloud");
}

TEST_F(SeasonSetupTest, TheSettingSaysWhenTheNextRaceMustBeWaitedFor) {
  // An empty setting means the wait after a race, and only "off" gives none. Commas and spaces
  // both separate words, whose order is irrelevant. In the third case the season timer stays off
  // although it is named, as the player is at level 1.
  const std::tuple<const char*, int, const char*> kCases[] = {
      {"", 2, "race "}, {"off", 2, ""}, {"season,quit", 1, "quit "}, {"quit race season", 2, "season race quit "}};
  for (const auto& [setting, level, expected] : kCases) {
    Set("raceTimer", setting);
    ManagementData::Player().level = level;
    std::string waits;
    const auto note = [&](const char* occasion) {
      if (Season().GetNextRaceTimer().IsRunning()) waits += occasion;
      // Without this reset, a timer started on one occasion would still be running on the next and
      // be counted twice.
      Season().GetNextRaceTimer().Reset();
    };
    StartSeason();
    note("season ");
    Season().NextTurn();
    note("race ");
    Season().OnRaceQuit();
    note("quit ");
    EXPECT_EQ(waits, expected) << setting;
  }
}

TEST_F(SeasonSetupTest, ATitleIsReportedAtTheOldLevel) {
  StartSeason();
  ManagementData::Player().winIsLevelUp = true;
  while (!Season().IsSeasonCompleted()) FinishRace(1, 2);
  const Json events = Slot<AnalyticsService>().TakeEvents();
  // The title is the last event but one and the level-up follows it. Level holds the old level as
  // text, while NewLevel is a number.
  EXPECT_EQ(events.at(events.size() - 2)["data"]["Championship"], 1);
  EXPECT_EQ(events.back()["name"], "vmLevelUp");
  EXPECT_EQ(events.back()["data"]["Level"], "1");
  EXPECT_EQ(events.back()["data"]["NewLevel"], 2);
}

TEST_F(SeasonSetupTest, APaymentEndsAdsAndKeepsTheHighestTier) {
  PlayerData& player = ManagementData::Player();
  EXPECT_EQ(player.GetPaymentPrediction(), PlayerData::PaymentPrediction::None);
  // The tier is the number at the end of the id. The 10 after the 20 doesn't lower it, and neither
  // a number too large for an int nor an id without one changes it.
  for (const char* id : {"vm_offer_id20", "vm_cash_pack_id10", "id99999999999", "free"})
    player.OnTransaction({.iapID = id});
  EXPECT_EQ(player.highestPayment, 20);
  EXPECT_EQ(player.GetPaymentPrediction(), PlayerData::PaymentPrediction::High);
  EXPECT_FALSE(player.AreAdsEnabled());
}

}  // namespace
}  // namespace pitwall
