/*
 * Runs the career's cached groups through export, import, caching and restarts. Each test changes
 * state through ManagementData, writes entries with Cache or CacheAll, and then compares the JSON
 * text or the stored entries with an earlier snapshot. Comparing whole texts keeps member order
 * and number format under test along with the values. The restart tests must cache before they
 * call Restart or RestartAndLoad, since only the stored entries carry the career over.
 */
#include "career/career_components.h"
#include "engine/storage/encrypted_store.h"
#include "engine/ui/text.h"
#include "support/career_test.h"

namespace pitwall {
namespace {

using LocalCacheTest = CareerTest;

TEST_F(LocalCacheTest, TheStoredFormStaysReadableByOlderSaves) {
  EXPECT_EQ(ManagementData::Currencies().JsonExport(),
            R"({"timestampLastChange":"0001-01-01T00:00:00","committed":false,)"
            R"("SoftCurrency":{"amount":250000,"markAsNew":false},"HardCurrency":{"amount":100,"markAsNew":false}})");
  // The names are listed in stored order, which is not alphabetical, so renaming or reordering a
  // member fails here even if the values survive.
  const std::pair<const CloudDataGroup*, std::string_view> kMembers[] = {
      {&Season(), "teams races currentTurn seasonStartTurn nextRaceTimer"},
      {&ManagementData::Drivers(), "Driver1 Driver2 Driver3 Driver4 seedScoutDrivers"},
      {&ManagementData::Managers(),
       "TechnicalDirector CommercialDirector DriverScout seedScoutTC seedScoutCD seedScoutSC"},
      {&ManagementData::Sponsors(), "MainSponsor SecondarySponsor1 SecondarySponsor2 seedGenSponsors"},
      {&ManagementData::FacilitiesStaff(), "Facilities Staff staffSkill"},
  };
  for (const auto& [group, members] : kMembers) {
    const Json json = *ParseJson(group->JsonExport());
    std::string names;
    for (const auto& member : json.items()) names += " " + member.key();
    EXPECT_EQ(names, fmt::format(" timestampLastChange committed {}", members));
  }
}

TEST_F(LocalCacheTest, AnImportFillsInPlaceOrChangesNothing) {
  StartSeason();
  FinishRace();
  PlayerData& player = ManagementData::Player();
  // An unknown key and a null are both tolerated, and raceCount, which the text doesn't mention,
  // keeps the 1 it got from FinishRace.
  ASSERT_TRUE(player.JsonImport(R"({"teamName": "\"Ü\"\n", "unknown": [1], "timerOffer": null})"));
  EXPECT_EQ(player.teamName, "\"Ü\"\n");
  EXPECT_EQ(player.raceCount, 1);

  const std::vector<std::string> before = ExportAll();
  // The player texts put a valid raceCount of 7 before the bad member. An importer that wrote
  // fields as it read them would leave that 7 behind, and the final comparison would show it.
  const std::pair<CloudDataGroup*, const char*> kUnreadable[] = {
      {&player, R"({"raceCount": 7, "level": "high"})"},
      {&player, R"({"raceCount": 7, "installDate": "today"})"},
      {&Season(), R"({"teams": [{}, 3]})"},
      {&Season(), "null"},
      {&Season(), R"({"teams": [)"},
      {&ManagementData::Finance(), R"({"financialRecords": [[{"amount": 1, "type": 9}]]})"},
  };
  for (const auto& [group, text] : kUnreadable) EXPECT_FALSE(group->JsonImport(text)) << text;
  // Importing a group's own export must also be free of side effects, as the same snapshot covers
  // it.
  for (CloudDataGroup* group : CloudDataGroup::GetAllDataGroups()) EXPECT_TRUE(group->JsonImport(group->JsonExport()));
  EXPECT_EQ(ExportAll(), before);
}

TEST_F(LocalCacheTest, OnlyAChangeRewritesAnEntryAndClearsItsMark) {
  CurrenciesData& wallet = ManagementData::Currencies();
  EXPECT_FALSE(wallet.IsCached());
  wallet.Cache(true);
  const std::string written = wallet.GetCache();
  // With the clock a minute further on, an entry written again with a new time stamp would differ
  // from the first text.
  TestClock().Advance(60);
  wallet.Cache();
  EXPECT_EQ(wallet.GetCache(), written);
  EXPECT_TRUE(wallet.IsCommitted());

  Cash().IncreaseUnitAmount(1);
  EXPECT_FALSE(wallet.IsCommitted());
  wallet.Cache();
  EXPECT_TRUE(wallet.IsCached());
  EXPECT_FALSE(wallet.IsCommitted());
}

TEST_F(LocalCacheTest, TheStampOnlyMovesForward) {
  // The saved stamp lies nine days ahead of the clock, so CacheAll can't simply store the current
  // time: the new stamp has to be later than the old one as well.
  const DateTime future = DateTime::Utc(TestClock().TrustedNow() + std::chrono::days(9));
  ManagementData::SaveCacheTimestamp(future.ToBinary());
  ManagementData::CacheAll();
  EXPECT_GT(ManagementData::LoadCacheTimestamp(), future);
  ManagementData::DeleteCacheAll();
  EXPECT_FALSE(ManagementData::HasCache());
  EXPECT_EQ(ManagementData::LoadCacheTimestamp(), DateTime());
}

TEST_F(LocalCacheTest, ACareerWithAnUnreadableEntryIsNeitherLoadedNorReplaced) {
  Cash().SetUnitAmount(777);
  ManagementData::CacheAll();
  const std::string wallet = ManagementData::Currencies().GetCache();
  // This is valid JSON of the wrong shape, a number where the teams belong. The wallet entry next
  // to it stays readable.
  Slot<EncryptedStore>().SetString("SeasonData", R"({"teams": 5})");

  // The second start shows that the first one repaired and overwrote nothing. The wallet is back
  // at its initial 250000 rather than the cached 777, because one bad entry keeps the good ones
  // from loading too, and CacheAll must not replace the stored 777 with that 250000.
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_FALSE(ManagementData::ResetFromCache());
    EXPECT_FALSE(ManagementData::IsDataLoaded());
    EXPECT_EQ(ManagementData::GetDataIntegrity(), ManagementData::DataIntegrityState::INVALID_MUSTSYNC);
    EXPECT_TRUE(Season().WasCacheSetAside());
    EXPECT_EQ(Cash().GetUnitAmount(), 250000);
    ManagementData::CacheAll();
    EXPECT_EQ(ManagementData::Currencies().GetCache(), wallet);
  }
}

TEST_F(LocalCacheTest, TheDebugPanelBuysAndCachesALevel) {
  StartSeason();
  AddCareerComponents(Slot<ComponentTypes>());
  LoadScene(R"(<Canvas name="panel"><DataTest txtTimer="#timer" txtCash="#cash"/>
                 <Text name="timer"/><Text name="cash"/></Canvas>)");
  Named("panel").SendMessage("OnPurchase");
  TestClock().Advance(1800.5);
  RunFrames();
  // A day less 1800.5 seconds leaves 84599.5, and the half second is dropped: 23:29:59. The cash
  // is 250000 less the price of 100000.
  EXPECT_EQ(Named("timer").Get<Text>()->GetText(), "23:29:59");
  EXPECT_EQ(Named("cash").Get<Text>()->GetText(), "150000");
  TestClock().Advance(86400);
  RunFrames();
  // The test never calls CacheAll itself, so level 2 can only survive the restart if the running
  // panel had it cached.
  RestartAndLoad();
  EXPECT_EQ(ManagementData::FacilitiesStaff().Facilities.GetUnitAmount(), 2);
}

}  // namespace
}  // namespace pitwall
