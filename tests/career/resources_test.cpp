/*
 * Checks the building blocks of the career one at a time: dates, resources and their registry,
 * timers, purchases, cost formulas and generated names. Most tests drive one object directly and
 * move the test clock or the current turn by hand, so the expected numbers can be worked out on
 * paper. The purchase tests go through ManagementData instead, because there the price, the
 * wallet, the season and the finance records have to agree.
 */
#include <limits>

#include "career/resources/calc_logic_util.h"
#include "career/resources/name_generator.h"
#include "engine/assets/localisation.h"
#include "engine/core/strings.h"
#include "support/career_test.h"

namespace pitwall {
namespace {

using ResourcesTest = CareerTest;
using testing::ElementsAre;

TEST_F(ResourcesTest, DatesKeepTheirKindAsTextAndAsStamps) {
  // The samples cover no zone, Z and offsets to both sides, with fractions of none, two and seven
  // digits. The text has to come back exactly, so a fraction is neither padded nor cut.
  for (const char* text : {"0001-01-01T00:00:00", "2030-03-01T10:20:30.05Z", "2030-01-01T00:15:00.1234567+05:30",
                           "1999-12-31T23:59:50-08:00"}) {
    EXPECT_EQ(DateTime::FromIso(text).value().ToIso(), text);
  }
  for (const char* text : {"", "2030-02-30T00:00:00", "2030-03-01T24:00:00", "2030-03-01T00:00:00+1", "yesterday"}) {
    EXPECT_FALSE(DateTime::FromIso(text)) << text;
  }
  // Equality compares the moment and not the spelling: two o'clock at +02:00 is midnight UTC.
  EXPECT_EQ(DateTime::FromIso("1970-01-01T02:00:00+02:00"), DateTime::Utc({}));
  // The kind shares the integer with the time. UTC adds bit 62, while a local stamp comes out
  // negative, so code that compares raw stamps of different kinds doesn't compare times.
  EXPECT_EQ(DateTime::Utc({}).ToBinary(), 621355968000000000 + (std::int64_t{1} << 62));
  EXPECT_LT(DateTime::Local({}).ToBinary(), 0);
  EXPECT_EQ(DateTime::FromBinary(DateTime::Local({}).ToBinary()), DateTime::Utc({}));
}

TEST_F(ResourcesTest, TheCallbackSeesChangesBeforeTheyAreClamped) {
  PerformanceResource& grip = ManagementData::CarDev().Grip;
  std::vector<float> seen;
  grip.OnChange = [&](float amount) { seen.push_back(amount); };
  // The callback gets the raw 150, though the amount kept is 100. Setting 100 next is therefore no
  // change and goes unreported, and Config brings the amount to 60 without calling back.
  grip.SetUnitAmount(150);
  grip.SetUnitAmount(100);
  grip.Config(0, 70, 60, false);
  EXPECT_THAT(seen, ElementsAre(150));
  EXPECT_EQ(grip.GetUnitAmount(), 60);
}

TEST_F(ResourcesTest, TheRegistryKeepsTheFirstOfAnId) {
  const std::size_t count = AbstractResource::GetAllResources().size();
  // A second resource under a used id can be constructed, but it is not registered: lookups still
  // find the first, the count stays the same and one error is logged.
  const CurrencyResource second("SoftCurrency");
  EXPECT_EQ(AbstractResource::FindResource("SoftCurrency"), &Cash());
  EXPECT_EQ(AbstractResource::GetAllResources().size(), count);
  EXPECT_EQ(AbstractResource::FindResource("Nothing"), nullptr);
  EXPECT_THAT(log.Lines(LogLevel::Error), testing::SizeIs(1));
}

TEST_F(ResourcesTest, EveryRatingHasALabelInEveryLanguage) {
  // Scouting comes first, so that any ratings it creates are in the registry before the loop over
  // the languages reads it.
  ManagementData::Drivers().ScoutDrivers();
  for (const ManagerResource* post : ManagementData::Managers().GetManagers()) {
    ManagementData::Managers().ScoutManagers(post->managementType);
  }
  for (const std::string& language : Localisation::Languages()) {
    ASSERT_TRUE(Slot<Localisation>().SetLanguage(language));
    for (const AbstractResource* resource : AbstractResource::GetAllResources()) {
      const auto* rating = dynamic_cast<const PerformanceResource*>(resource);
      EXPECT_TRUE(!rating || Slot<Localisation>().Find(rating->GetTranslationID())) << resource->GetResourceID();
    }
  }
}

TEST_F(ResourcesTest, AWallClockTimerRunsOutAndTheHurryPriceFallsWithIt) {
  TimedResource training("Test");
  training.Config(1, 0, 16, 20000);
  training.Purchase();
  // Each step is added to the time already passed, and the price is the remaining share of 16,
  // rounded up. After 18000 of 20000 seconds that is 1.6, so 2; after 19800 it is 0.16, which
  // still costs 1.
  const std::pair<double, int> kSteps[] = {{0, 16}, {10000, 8}, {8000, 2}, {1000, 1}, {800, 1}};
  for (const auto& [seconds, price] : kSteps) {
    TestClock().Advance(seconds);
    EXPECT_EQ(training.GetQuickCompletePrice(), price);
  }

  // 200 seconds were still left here. Buying again starts a full new term, or the timer would have
  // run out during the next step. The remaining 5.6 seconds are shown as 5.
  training.Purchase();
  TestClock().Advance(20000 - (3 * 3600 + 4 * 60 + 5.6));
  EXPECT_EQ(training.GetTimer().GetRemainingTimeFormatted(), "3:04:05");
  std::string reports;
  const auto validate = [&] {
    training.ValidateCompletedTransaction([&](auto&) { reports += '+'; }, [&](auto&) { reports += '-'; });
  };
  // The first callback stands for a completed purchase and the second for none. A completion is
  // handed out once: the call after it reports '-' again, so the amount rises by 1 and not by 2.
  validate();
  TestClock().Advance(20000);
  validate();
  validate();
  EXPECT_EQ(reports, "-+-");
  EXPECT_EQ(training.GetUnitAmount(), 1);
}

TEST_F(ResourcesTest, ATurnTimerCountsRaces) {
  SecureTimer timer("Test");
  timer.SetTurnBased(true, "Race(s)");
  // The turn has to be set before StartTimer, which takes it as the start: 10 plus 3 races ends at
  // 13. At turn 11, one race of three is done and two are left. In this mode the stored timestamps
  // hold turn numbers.
  timer.SetCurrentTurn(10);
  timer.StartTimer(3);
  timer.SetCurrentTurn(11);
  EXPECT_EQ(timer.GetRemainingTimeFormatted(), "2 Race(s)");
  EXPECT_FLOAT_EQ(timer.GetPercentageComplete(), 1.0f / 3);
  EXPECT_EQ(StoredFields::Export(timer), R"({"startTimestamp":10,"endTimestamp":13,"turnBased":true})");
  timer.SetCurrentTurn(13);
  EXPECT_TRUE(timer.IsCompleted());
}

TEST_F(ResourcesTest, BuyingAndHurryingNeedTheMoneyAndARunningSeason) {
  TimedResource& facilities = ManagementData::FacilitiesStaff().Facilities;
  facilities.Purchase();
  EXPECT_TRUE(facilities.IsIdle()) << "there is no season yet";
  EXPECT_EQ(Cash().GetUnitAmount(), 250000);

  StartSeason();
  // One unit below the price of 100000 nothing happens, while the exact price is enough and leaves
  // zero. The expense is booked as a negative amount.
  Cash().SetUnitAmount(99999);
  facilities.Purchase();
  EXPECT_TRUE(facilities.IsIdle());
  Cash().SetUnitAmount(100000);
  facilities.Purchase();
  EXPECT_EQ(Cash().GetUnitAmount(), 0);
  EXPECT_EQ(StoredFields::Export(ManagementData::Finance().GetRecords(0)[0]), R"({"amount":-100000,"type":5})");

  // Hurrying has the same kind of edge: 23 tokens leave the timer running, and 24 finish it and
  // are used up. UpdateLogic runs before the effects of the new level are read.
  Tokens().SetUnitAmount(23);
  facilities.QuickComplete();
  EXPECT_TRUE(facilities.IsRunning());
  Tokens().SetUnitAmount(24);
  facilities.QuickComplete();
  ManagementData::UpdateLogic();
  EXPECT_EQ(Tokens().GetUnitAmount(), 0);
  EXPECT_EQ(facilities.GetPurchasePrice(), 200000);
  EXPECT_EQ(ManagementData::FacilitiesStaff().Staff.GetMaxRange(), 20);
}

TEST_F(ResourcesTest, CostsFollowTheLevel) {
  // The scarce multiplier doubles with each level up to 8 at level 4, jumps to 21.6 at level 5 and
  // doubles again from there. Level 0 counts as 1 here, whereas the plain multiplier is the level
  // itself and so gives 0.
  const std::pair<int, float> kScarce[] = {{0, 1}, {1, 1}, {2, 2}, {4, 8}, {5, 21.6f}, {6, 43.2f}, {7, 86.4f}};
  for (const auto& [level, multiplier] : kScarce) {
    ManagementData::Player().level = level;
    EXPECT_FLOAT_EQ(CalcLogicUtil::GetCostMultiplier(true), multiplier);
    EXPECT_EQ(CalcLogicUtil::GetCostMultiplier(false), level);
  }
  // At 90 a tenth of the way to 100 is left, and 20 shrinks to 2. At 99 the large 200 yields just
  // 1, which lands exactly on 100.
  EXPECT_FLOAT_EQ(CalcLogicUtil::CalcNormalizedResourceGrowth(90, 20), 2);
  EXPECT_FLOAT_EQ(CalcLogicUtil::CalcNormalizedResourceGrowth(99, 200), 1);
}

TEST_F(ResourcesTest, HugeAmountsSaturate) {
  Json definition = *ParseJson(Entity("season.ignition-cup"));
  // With such prizes and levels up to the largest 64-bit integer, a product that wrapped around
  // would turn negative or small. The lower bound of 1e8 catches that, and the booked prize has to
  // stop at the largest int.
  for (Json& race : definition["races"]) race["prizeMoneyPerPoint"] = 1e12;
  StartSeason(ToText(definition));
  for (const std::int64_t level : {std::int64_t{18}, std::int64_t{300}, std::numeric_limits<std::int64_t>::max()}) {
    ManagementData::Player().level = level;
    ManagementData::CarDev().GenerateNewProjects();
    for (const auto* project : ManagementData::CarDev().GetProjects()) EXPECT_GT(project->GetPurchasePrice(), 1e8);
    for (const auto* driver : ManagementData::Drivers().ScoutDrivers()) EXPECT_GT(driver->GetExpenses(), 1e8);
    for (const auto* offer : ManagementData::Sponsors().InterestedSponsors(true)) EXPECT_GT(offer->bonusSeason, 1e8);
  }
  FinishRace(1, 2);
  EXPECT_EQ(ManagementData::Finance().GetRecords(0)[0].amount, std::numeric_limits<int>::max());
}

TEST_F(ResourcesTest, NamesHaveTwoWordsFromTablesOfTheRightSize) {
  const std::pair<const char*, int> kTables[] = {{"first-names-male", 926},
                                                 {"first-names-female", 307},
                                                 {"last-names", 469},
                                                 {"company-names", 20},
                                                 {"company-endings", 36}};
  for (const auto& [table, size] : kTables) {
    EXPECT_EQ(Words(*Slot<Resources>().Read(fmt::format("names/{}.txt", table))).size(), size) << table;
  }
  int doubled = 0;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(Split(NameGenerator::GenerateHumanName(i % 2 == 0), ' ').size(), 2);
    const std::string company = NameGenerator::GenerateCompanyName();
    EXPECT_EQ(Split(company, ' ').size(), 2);
    if (Contains(company, "-")) {
      // A hyphenated company name has at most four characters before its hyphen. The counter
      // afterwards makes sure that the 2000 draws produced such names at all, as this check would
      // otherwise pass without running.
      EXPECT_LE(company.find('-'), 4) << company;
      ++doubled;
    }
  }
  EXPECT_GT(doubled, 0);
}

}  // namespace
}  // namespace pitwall
