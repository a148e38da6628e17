/*
 * Plays whole seasons and checks that standings, money, levels and saved state agree at the end.
 * PlayTurn is the engine of the long tests: it starts a season when needed, tends contracts and
 * research, runs one race and balances the cash against the finance records. The other tests feed
 * edited or shipped season definitions to the career and look at the teams that result. Chance
 * comes from Random::Game, which the restart test seeds anew so that a turn can be replayed.
 */
#include <functional>
#include <set>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "support/career_test.h"

namespace pitwall {
namespace {

class SeasonTest : public CareerTest {
 protected:
  static Json Definition() { return *ParseJson(Entity("season.ignition-cup")); }

  // The offer is assigned before the list is cleared, because it lives in that list. Clearing then
  // gives the next slot fresh offers instead of the same first one.
  static void Sign(SponsorResource& slot, bool isMain) {
    if (slot.contracted) return;
    slot.Assign(*ManagementData::Sponsors().InterestedSponsors(isMain)[0]);
    slot.contracted = true;
    ManagementData::Sponsors().ClearInterestedList();
  }

  // Finished projects pay their first change into the rating it belongs to. New ones are generated
  // only once the whole set is idle, since replacing the set earlier would drop research that is
  // still running.
  static void Research() {
    CarDevData& car = ManagementData::CarDev();
    for (CarResearchProject* project : car.GetProjects()) {
      project->ValidateCompletedTransaction([&](TimedResource&) {
        AbstractResource::FindResource(project->ProjectInfo.resourceID1.Get())
            ->IncreaseUnitAmount(project->GetFinalChange1());
      });
    }
    if (!std::ranges::all_of(car.GetProjects(), &CarResearchProject::IsIdle)) return;
    car.GenerateNewProjects();
    for (CarResearchProject* project : car.GetProjects()) project->Purchase();
  }

  /// A weekend of a team that keeps its drivers and sponsors, lets its managers go and wins now and then.
  static void PlayTurn() {
    // This also starts the very first season. Only a season begun at level 1 can raise the level,
    // so the title of the third season leaves it at 2.
    if (Season().IsSeasonCompleted()) {
      StartSeason();
      ManagementData::Player().winIsLevelUp = ManagementData::Player().level == 1;
    }
    ManagementData::UpdateLogic();
    // The race number and the cash are read before anything is spent: FinishRace moves on to the
    // next race, and research and sponsors bought this turn must fall between the two cash
    // readings.
    const int race = Season().GetNextRaceNumber();
    const float cashBefore = Cash().GetUnitAmount();
    for (const int seat : {0, 1}) {
      // Two turns from now is always beyond the coming race, so neither driver's contract runs
      // out.
      ManagementData::Drivers().GetDriverBySeat(seat)->SetExpiresInTurn(Season().GetCurrentTurn() + 2);
    }
    Research();
    for (const int slot : {0, 1, 2}) Sign(ManagementData::Sponsors().GetSponsor(slot), slot == 0);
    // The first season is driven in seventh place, the later ones are won. The partner's place is
    // drawn from Random::Game and so follows its seed.
    const bool winning = ManagementData::Player().seasonCount >= 1;
    FinishRace(winning ? 1 : 7, Random::Game().Range(8, 21));

    float booked = 0;
    for (const FinancialRecord& record : ManagementData::Finance().GetRecords(race)) booked += record.amount;
    EXPECT_EQ(Cash().GetUnitAmount() - cashBefore, booked);
  }
};

TEST_F(SeasonTest, ACareerRunsForThreeSeasons) {
  for (int turn = 0; turn < 24; ++turn) PlayTurn();
  const PlayerData& player = ManagementData::Player();
  EXPECT_EQ(Season().GetCurrentTurn(), 24);
  EXPECT_EQ(player.seasonCount, 3);
  // Three seasons of eight races with the last two won make 16 wins. Driver1's 200 points are
  // eight wins at 25, so points start from zero each season.
  EXPECT_EQ(player.racesWonCount, 16);
  EXPECT_EQ(player.seasonsDriverWonCount, 2);
  EXPECT_EQ(player.level, 2) << "the second title was won below the player's level";
  EXPECT_EQ(ManagementData::Drivers().Driver1.age, 25);
  EXPECT_EQ(ManagementData::Drivers().Driver1.seasonPoints, 200);
  EXPECT_TRUE(ManagementData::Managers().TechnicalDirector.vacancy);
  EXPECT_GT(ManagementData::FacilitiesStaff().staffSkill[0], 50);
  float ratings = 0;
  for (const auto* attribute : ManagementData::CarDev().GetAttributes()) ratings += attribute->GetUnitAmount();
  EXPECT_GT(ratings, 35);
  EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
}

TEST_F(SeasonTest, ARestartAtAnyTurnChangesNothing) {
  // Each turn is played twice from the same cached state, once straight on and once after a
  // restart, with the same random seed. Eighteen turns cross two season ends, where most of the
  // state changes hands. The fractional clock step shows up times that lose their fraction when
  // stored.
  for (int turn = 0; turn < 18; ++turn) {
    TestClock().Advance(4000.25);
    ManagementData::CacheAll();
    const std::vector<std::string> before = ExportAll();
    Random::Game().Seed(turn);
    PlayTurn();
    const std::vector<std::string> after = ExportAll();

    // Changing this seed before the restart proves that the restored career doesn't depend on it.
    ++seed;
    RestartAndLoad();
    ASSERT_EQ(ExportAll(), before) << "turn " << turn;
    Random::Game().Seed(turn);
    PlayTurn();
    ASSERT_EQ(ExportAll(), after) << "turn " << turn;
  }
}

TEST_F(SeasonTest, BothTitlesRaiseTheLevelByOne) {
  StartSeason();
  ManagementData::Player().winIsLevelUp = true;
  ManagementData::Drivers().Driver1.SetExpiresInTurn(99);
  ManagementData::Drivers().Driver2.SetExpiresInTurn(99);
  while (!Season().IsSeasonCompleted()) FinishRace(2, 1);
  EXPECT_EQ(ManagementData::Player().seasonsWonCount, 1);
  EXPECT_EQ(ManagementData::Player().seasonsDriverWonCount, 1);
  EXPECT_EQ(ManagementData::Player().level, 2);
  EXPECT_EQ(Season().GetNextRace(), nullptr);
}

TEST_F(SeasonTest, TiesKeepTheOrderOfTheTeamsAndPointsPayPrizeMoney) {
  StartSeason();
  const std::vector<DriverInfo*> drivers = Season().GetAllDriverInfo();
  // Nobody has points yet, so the sorting must leave equal drivers in their original order.
  EXPECT_EQ(Season().GetSortedDriverInfo(), drivers);
  const int perPoint = Season().GetNextRace()->prizeMoneyPerPoint;
  FinishRace(4, 10);
  EXPECT_EQ(Season().GetResultSortedDriverInfo()[3], drivers[0]);
  EXPECT_EQ(Season().GetSortedTeamInfo(true)[3], drivers[0]->team);
  // Fourth and tenth place bring 12 and 1 points, and the 13 are paid as one record.
  EXPECT_EQ(ManagementData::Finance().GetRecords(0)[0].amount, 13 * perPoint);
}

TEST_F(SeasonTest, ARivalInThePlayersStyleTakesAFreeOne) {
  for (int rival = 1; rival < 10; ++rival) {
    Json definition = Definition();
    // Style 1 is the player's, who must keep it. A set drops duplicates, so finding the ten values
    // 0 to 9 proves that no two teams share one.
    definition["teams"][rival]["color"] = 1;
    StartSeason(ToText(definition));
    std::set<std::int64_t> styles;
    for (const TeamInfo* team : Season().GetSortedTeamInfo(false)) styles.insert(team->color);
    EXPECT_THAT(styles, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(Season().GetAllDriverInfo()[0]->team->color, 1);
  }
}

TEST_F(SeasonTest, AnUnfitDefinitionLeavesTheCareerAsItWas) {
  StartSeason();
  FinishRace();
  const std::vector<std::string> before = ExportAll();
  // The flaws range from a wrong document to one bad field deep inside the last team. A field of
  // one team is refused, as are two rivals with the same color, whereas a clash with the player's
  // color is resolved. The error is the same each time, and the running season must remain
  // untouched.
  const std::function<void(Json&)> kFlaws[] = {
      [](Json& json) { json = "not a season"; },
      [](Json& json) { json.erase("races"); },
      [](Json& json) { json["teams"] = Json::array({json["teams"][0]}); },
      [](Json& json) { json["teams"].push_back({{"color", 10}}); },
      [](Json& json) { json["teams"][3]["color"] = json["teams"][7]["color"]; },
      [](Json& json) { json["teams"][9]["driver2"]["skillSpeed"] = "fast"; },
      [](Json& json) { json["nextRaceTimer"] = 3; },
  };
  for (const auto& spoil : kFlaws) {
    Json definition = Definition();
    spoil(definition);
    DataError error;
    Season().InitSeasonData(ToText(definition), [](auto&) { FAIL(); }, [&](const DataError& e) { error = e; });
    EXPECT_EQ(error.errorID, -1);
    EXPECT_EQ(error.message, "Exception deserializing championship data");
    EXPECT_EQ(ExportAll(), before);
  }
}

TEST_F(SeasonTest, EachChampionshipIsHarderAndRicherThanTheLast) {
  SerializationWrapper<std::vector<ChampionshipInfo>> list;
  ASSERT_TRUE(StoredFields::Import(list, *ParseJson(Entity("championships"))));
  ASSERT_EQ(list.content.value().size(), 6);
  float lastRating = 0;
  int lastPrize = 0;
  for (int level = 1; const ChampionshipInfo& championship : *list.content) {
    SCOPED_TRACE(championship.name);
    EXPECT_EQ(championship.requiredLevel, level++);
    StartSeason(Entity(championship.dataID.Get()));
    std::set<std::string> names;
    float rating = 0;
    for (const DriverInfo* driver : Season().GetAllDriverInfo()) {
      // Drivers and teams go into one set: 20 drivers and 10 teams make 30 names only if none is
      // used twice. The grip is added once per driver and so counts each team twice, which doesn't
      // matter for comparing championships.
      names.insert({driver->name, driver->team->name});
      rating += driver->team->perfGrip;
    }
    EXPECT_EQ(names.size(), 30);
    EXPECT_THAT(Season().GetAllRaces().size(), testing::AllOf(testing::Ge(8), testing::Le(12)));
    for (const RaceInfo& race : Season().GetAllRaces()) EXPECT_EQ(race.trackID.Get(), ToLower(race.trackID.Get()));
    // The exchange hands out the previous championship's value and stores the new one in the same
    // step, so both rating and prize have to grow strictly along the list.
    EXPECT_GT(rating, std::exchange(lastRating, rating));
    const int prize = SponsorsData::CalcAggregatedPrizeMoneyPP();
    EXPECT_GT(prize, std::exchange(lastPrize, prize));
  }
}

}  // namespace
}  // namespace pitwall
