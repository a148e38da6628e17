// Drivers, managers, research, staff and sponsors.

#include <algorithm>

#include "support/career_test.h"

namespace pitwall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

class TeamTest : public CareerTest {
 protected:
  // The base fixture is set up first because StartSeason needs a working career. The tests below
  // can then count on a running season at turn 0.
  void SetUp() override {
    CareerTest::SetUp();
    StartSeason();
  }

  static DriversData& Drivers() { return ManagementData::Drivers(); }
  static ManagersData& Managers() { return ManagementData::Managers(); }
  static SponsorsData& Sponsors() { return ManagementData::Sponsors(); }
  static FacilitiesStaffData& Factory() { return ManagementData::FacilitiesStaff(); }

  static int Offered(auto list) {
    return std::ranges::count_if(list, [](auto* one) { return one->includeOffer; });
  }
  static std::string Export(auto list) {
    std::string text;
    for (const AbstractResource* resource : list) text += resource->JsonExport();
    return text;
  }
  // Returns the amounts in the order they were booked and with their sign, so a test can check the
  // sequence of payments as well as their number.
  static std::vector<int> Booked(FinancialRecordType type) {
    std::vector<int> amounts;
    for (const FinancialRecord& record : ManagementData::Finance().GetAllRecords()) {
      if (record.type == type) amounts.push_back(record.amount);
    }
    return amounts;
  }
};

TEST_F(TeamTest, ListsStayTheSameUntilTheyAreCleared) {
  const auto lists = [] {
    return std::array{Export(Drivers().ScoutDrivers()), Export(Managers().ScoutManagers(ManagerType::Commercial)),
                      Export(Sponsors().InterestedSponsors(false))};
  };
  const auto before = lists();
  ManagementData::CacheAll();
  // A new seed would produce other candidates, so equal lists after the restart must come from the
  // cache.
  ++seed;
  RestartAndLoad();
  EXPECT_EQ(lists(), before);

  // The reference outlives ClearScoutList: the candidate object is filled anew, and its block on
  // offers is lifted in the process.
  DriverResource& candidate = *Drivers().ScoutDrivers()[3];
  candidate.offerBlockedUntil = 2;
  Drivers().ClearScoutList();
  Managers().ClearManagersList(ManagerType::Commercial);
  Sponsors().ClearInterestedList();
  EXPECT_EQ(candidate.offerBlockedUntil, 0);
  EXPECT_THAT(lists(), testing::Pointwise(testing::Ne(), before));
}

TEST_F(TeamTest, ScoutingDependsOnTheScoutAndTheFinances) {
  Managers().DriverScout.Skill2.SetUnitAmount(0);
  // Skill 0 still finds two drivers willing to sign and skill 100 finds ten. The list isn't
  // cleared in between, so the offers are judged again on each call.
  EXPECT_EQ(Offered(Drivers().ScoutDrivers()), 2);
  Managers().DriverScout.Skill2.SetUnitAmount(100);
  const auto candidates = Drivers().ScoutDrivers();
  EXPECT_EQ(Offered(candidates), 10);
  // The first candidate asks 1.3 times the indicated salary, the second exactly that. The
  // indication is cut to a whole number before the factor is applied, and the comparison is exact,
  // so the order matters.
  EXPECT_EQ(candidates[0]->GetUnitAmount(), std::trunc(candidates[0]->GetSalaryIndication()) * 1.3f);
  EXPECT_EQ(candidates[1]->GetUnitAmount(), std::trunc(candidates[1]->GetSalaryIndication()));

  // With debts of this size, a single offer is left even for the best scout.
  Cash().SetUnitAmount(-100000);
  EXPECT_EQ(Offered(Drivers().ScoutDrivers()), 1);
  for (const auto* driver : candidates) EXPECT_LE(driver->SkillSpeed.GetUnitAmount(), 6.25f);
  for (const auto* manager : Managers().ScoutManagers(ManagerType::Technical)) {
    EXPECT_THAT(manager->Skill1.GetUnitAmount(), AllOf(Ge(2.5f), Le(7.5f)));
  }
}

TEST_F(TeamTest, AHiredDriverMovesUpIntoAFreeRaceSeat) {
  DriverResource& candidate = *Drivers().ScoutDrivers()[1];
  // Assign copies what the export shows but not the block on offers. The post also keeps its own
  // resource ids, which would otherwise clash with the candidate's.
  candidate.offerBlockedUntil = 9;
  Drivers().Driver3.Assign(candidate);
  EXPECT_EQ(Drivers().Driver3.JsonExport(), candidate.JsonExport());
  EXPECT_EQ(Drivers().Driver3.SkillStart.GetResourceID(), "Driver3.Start");
  EXPECT_EQ(Drivers().Driver3.offerBlockedUntil, 0);

  Drivers().Driver1.seat = -1;
  ManagementData::UpdateLogic();
  // Driver2 is the only one left with a race seat and isn't moved while nobody can take his place.
  EXPECT_EQ(Drivers().GetDriverBySeat(0), nullptr) << "one driver alone keeps his seat";
  EXPECT_TRUE(Drivers().Driver1.IsAlerted());
  // Once Driver3 is available, Driver2 moves up to the first seat and the newcomer takes the
  // second, which the season's driver list shows at once. The test calls no UpdateLogic in
  // between.
  Drivers().Driver3.seat = 3;
  EXPECT_EQ(Drivers().GetDriverBySeat(0), &Drivers().Driver2);
  EXPECT_EQ(Season().GetAllDriverInfo()[1]->name, candidate.name);
}

TEST_F(TeamTest, ADriverOutstaysAManagerAtTheEndOfASeason) {
  Drivers().Driver1.SetExpiresInTurn(8);
  Drivers().Driver2.SetExpiresInTurn(11);
  Managers().DriverScout.SetExpiresInTurn(8);
  const int age = Drivers().Driver1.age;
  // Leaving early costs half the salary of the remaining turns: 11 times 500, halved, is 2750.
  EXPECT_EQ(Drivers().Driver2.GetEarlyReleasePenalty(), 11 * 500 / 2);
  while (!Season().IsSeasonCompleted()) FinishRace(3, 4);
  // Both contracts end at turn 8, the last race. The manager's post is vacant straight away, while
  // the driver stays under contract until the next season starts.
  EXPECT_TRUE(Drivers().Driver1.IsUnderContract());
  EXPECT_TRUE(Managers().DriverScout.vacancy);
  // The scout is paid for his eight races, which leaves six for each of the other two managers.
  EXPECT_EQ(Booked(FinancialRecordType::Management).size(), 6 + 6 + 8);

  StartSeason();
  EXPECT_FALSE(Drivers().Driver1.IsUnderContract());
  // The driver who leaves doesn't age, and the one who stays gains a year and loses last season's
  // points.
  EXPECT_EQ(Drivers().Driver1.age, age);
  EXPECT_EQ(Drivers().Driver2.age, age + 1);
  EXPECT_EQ(Drivers().Driver2.seasonPoints, 0);
}

TEST_F(TeamTest, TrainingHelpsTheYoungAndHarmsTheOld) {
  Managers().DriverScout.Skill1.SetUnitAmount(99);
  // The growth falls by 0.08 with each year of age and is zero at 35, so 25 gives 0.8 and 36
  // already costs 0.08.
  for (const auto& [age, growth] : {std::pair{25, 0.8f}, {35, 0.0f}, {36, -0.08f}}) {
    Drivers().Driver1.age = age;
    EXPECT_FLOAT_EQ(Drivers().Driver1.GetTrainingGrowth(50), growth);
  }
}

TEST_F(TeamTest, ResearchOffersKeepToTheirRanges) {
  // The offers are random, so a single round would prove little about the ranges.
  for (int round = 0; round < 100; ++round) {
    ManagementData::CarDev().GenerateNewProjects();
    const auto& cheap = ManagementData::CarDev().GetProject(0).ProjectInfo;
    const auto& full = ManagementData::CarDev().GetProject(4).ProjectInfo;
    EXPECT_THAT(cheap.devTurns.Get(), AllOf(Ge(1), Le(3)));
    EXPECT_THAT(cheap.price / cheap.devTurns, AllOf(Ge(899), Le(1650)));
    // The full project costs ten times as much per turn as the cheap one. Its second change may
    // help or harm, but stays within a tenth of the first, and it always concerns another rating.
    EXPECT_THAT(full.price / full.devTurns, AllOf(Ge(8999), Le(16500)));
    EXPECT_THAT(full.change1.Get(), AllOf(Ge(0.38f), Le(0.43f)));
    EXPECT_LE(std::abs(full.change2), 0.043f);
    EXPECT_NE(full.resourceID1.Get(), full.resourceID2.Get());
    EXPECT_EQ(full.priceHurry, 10 * full.devTurns);
  }
}

TEST_F(TeamTest, ResearchGathersRaceByRaceOrAllAtOnceWhenHurried) {
  CarResearchProject& project = ManagementData::CarDev().GetProject(2);
  // The values are set before Purchase, so the timer starts with four turns.
  project.ProjectInfo.change1 = 1;
  project.ProjectInfo.change2 = -0.1f;
  project.ProjectInfo.devTurns = 4;
  Managers().TechnicalDirector.Skill1.SetUnitAmount(16);
  EXPECT_NEAR(project.GetTurnChange1(), 1.3615f, 1e-5f);
  // Without a director and staff the first change is worth 0.4 per race instead of 1.
  Managers().TechnicalDirector.vacancy = true;
  Factory().Staff.SetUnitAmount(0);
  ManagementData::UpdateLogic();
  EXPECT_TRUE(ManagementData::CarDev().GetProject(0).IsAlerted());

  project.Purchase();
  FinishRace();
  FinishRace();
  // Project 0 was flagged while no research was running. Buying project 2 is enough to clear that.
  EXPECT_FALSE(ManagementData::CarDev().GetProject(0).IsAlerted());
  // Two races at 0.4 have gathered 0.8 of the estimated 1.6, and hurrying grants the remainder at
  // once. The second change is a loss and isn't reduced by the weak team: four turns at -0.1 give
  // the full -0.4.
  EXPECT_FLOAT_EQ(project.GetFinalChange1(), 0.8f);
  EXPECT_FLOAT_EQ(project.GetEstimatedChange1(), 1.6f);
  project.QuickComplete();
  EXPECT_FLOAT_EQ(project.GetFinalChange1(), 1.6f);
  EXPECT_FLOAT_EQ(project.GetFinalChange2(), -0.4f);
}

TEST_F(TeamTest, ResearchBoughtRightAfterALoadTakesItsTime) {
  for (int race = 0; race < 7; ++race) FinishRace();
  ManagementData::CacheAll();
  RestartAndLoad();
  ManagementData::UpdateLogic();
  CarResearchProject& project = ManagementData::CarDev().GetProject(2);
  project.Purchase();
  // The timer has to know the restored turn 7 when it starts. Counting from turn 0, the project
  // would be finished almost as soon as it was bought.
  EXPECT_EQ(project.GetTimer().GetEndTurn(), 7 + project.ProjectInfo.devTurns);
}

TEST_F(TeamTest, StaffExperienceFollowsTheHeadCount) {
  Managers().TechnicalDirector.Skill2.SetUnitAmount(20);
  // While the flag is set, a drop to one employee doesn't shorten the list, so the five with skill
  // 25 are still there afterwards. The two who join then start at 5 under a director with a skill
  // of 20.
  Factory().blockStaffSkillProcessing = true;
  Factory().Staff.SetUnitAmount(1);
  ManagementData::UpdateLogic();
  Factory().Staff.SetUnitAmount(7);
  Factory().blockStaffSkillProcessing = false;
  ManagementData::UpdateLogic();
  EXPECT_THAT(Factory().staffSkill, ElementsAre(25, 25, 25, 25, 25, 5, 5));

  ASSERT_TRUE(Factory().JsonImport(R"({"Staff": {"amount": 2}, "staffSkill": [50, 100]})"));
  Managers().TechnicalDirector.Skill2.SetUnitAmount(100);
  ManagementData::Player().level = 4;
  ManagementData::UpdateLogic();
  FinishRace();
  // One race adds 6 to the first employee, while the second is already at the limit of 100. Two
  // employees at level 4 cost 8000 in a single record.
  EXPECT_THAT(Factory().staffSkill, ElementsAre(56, 100));
  EXPECT_THAT(Booked(FinancialRecordType::Staff), ElementsAre(-8000));
}

TEST_F(TeamTest, SponsorsComeForAStrongCarAndAGoodDirector) {
  for (PerformanceResource* attribute : ManagementData::CarDev().GetAttributes()) attribute->SetUnitAmount(90);
  Managers().CommercialDirector.Skill2.SetUnitAmount(0);
  EXPECT_EQ(SponsorsData::CalcDriverStrenghtPos(), 1);
  EXPECT_EQ(Offered(Sponsors().InterestedSponsors(true)), 2);
  Managers().CommercialDirector.Skill2.SetUnitAmount(100);
  EXPECT_EQ(Offered(Sponsors().InterestedSponsors(true)), 10);
  // An empty post brings no offers at all, whatever skill the last director had.
  Managers().CommercialDirector.vacancy = true;
  EXPECT_EQ(Offered(Sponsors().InterestedSponsors(true)), 0);
}

TEST_F(TeamTest, ABackmarkersObjectivesDependOnTheLevel) {
  for (PerformanceResource* attribute : ManagementData::CarDev().GetAttributes()) attribute->SetUnitAmount(0);
  // Smaller places are better, so best and worst are the lower and upper bound of what a sponsor
  // may ask of the weakest car.
  const struct {
    int level, bestRace, worstRace, bestSeason, worstSeason;
  } kCases[] = {{1, 10, 10, 10, 10}, {2, 13, 15, 5, 7}, {3, 10, 10, 5, 6}};
  for (const auto& [level, bestRace, worstRace, bestSeason, worstSeason] : kCases) {
    ManagementData::Player().level = level;
    for (const SponsorResource* offer : Sponsors().InterestedSponsors(true)) {
      EXPECT_THAT(offer->bonusRaceObjective, AllOf(Ge(bestRace), Le(worstRace)));
      EXPECT_THAT(offer->bonusSeasonObjective, AllOf(Ge(bestSeason), Le(worstSeason)));
      // A main sponsor signs for the eight races of the season. Secondary sponsors may stay from 1
      // to 24 turns and set no season objective, which is stored as -1.
      EXPECT_EQ(offer->GetRemainingTurns(), 8);
    }
  }
  for (const SponsorResource* offer : Sponsors().InterestedSponsors(false)) {
    EXPECT_EQ(offer->bonusSeasonObjective, -1);
    EXPECT_THAT(offer->GetRemainingTurns(), AllOf(Ge(1), Le(24)));
  }
}

TEST_F(TeamTest, InAFieldOfTwoTeamsASponsorAsksForTheWin) {
  Json definition = Json::parse(Entity("season.ignition-cup"));
  // A backmarker at level 2 is asked for places 13 to 15 in the full field, but two teams have
  // just four cars. The objective must shrink with the field, down to first place.
  definition["teams"] = Json::array({definition["teams"][0], definition["teams"][1]});
  StartSeason(definition.dump());
  ManagementData::Player().level = 2;
  for (const bool isMain : {true, false}) {
    for (const SponsorResource* offer : Sponsors().InterestedSponsors(isMain)) {
      EXPECT_EQ(offer->bonusRaceObjective, 1);
      if (isMain) EXPECT_EQ(offer->bonusSeasonObjective, 1);
    }
  }
}

TEST_F(TeamTest, SponsorsPayForObjectivesThatAreMet) {
  ASSERT_TRUE(Sponsors().MainSponsor.JsonImport(R"({"amount": 10, "_expires": 8, "contracted": true,
      "bonusRace": 100, "bonusRaceObjective": 5, "bonusSeason": 1000, "bonusSeasonObjective": 10})"));
  ASSERT_TRUE(Sponsors().SecondarySponsor1.JsonImport(R"({"amount": 1, "_expires": 1, "contracted": true,
      "bonusRace": 7, "bonusRaceObjective": 20})"));
  // The better of the two cars counts, so fifth place meets the main sponsor's objective of 5.
  // Sixth and seventh miss it in the other races.
  FinishRace(20, 5);
  while (!Season().IsSeasonCompleted()) FinishRace(6, 7);
  // The main sponsor pays 10 in each of eight races and the secondary one pays 1 before its
  // contract ends. The only bonuses booked are the main sponsor's, 100 for the first race and 1000
  // for the season, the latter as the final record of the eighth race.
  EXPECT_THAT(Booked(FinancialRecordType::SponsorsFixed), ElementsAre(10, 1, 10, 10, 10, 10, 10, 10, 10));
  EXPECT_THAT(Booked(FinancialRecordType::SponsorsVariable), ElementsAre(100, 1000));
  EXPECT_EQ(ManagementData::Finance().GetRecords(7).back().amount, 1000);
  StartSeason();
  EXPECT_FALSE(Sponsors().MainSponsor.contracted);
}

}  // namespace
}  // namespace pitwall
