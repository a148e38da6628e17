/*
 * Checks the rules behind the management screens without drawing them: contract offers, research
 * figures, finance sums, seats, renewals, sponsor goals and the season summary. The plain tests
 * pass every input as an argument. The ManagementRules tests start a season first and then change
 * the shared career data, which the screens' static functions read. FinanceSums links the two
 * groups, as the season summary's profit must equal its own.
 */
#include <gmock/gmock.h>

#include "engine/assets/localisation.h"
#include "screens/management/contract_offer.h"
#include "screens/management/finance_sums.h"
#include "screens/management/ui_car_dev_manager.h"
#include "screens/management/ui_drivers_manager.h"
#include "screens/management/ui_season_summary.h"
#include "screens/management/ui_sponsors_manager.h"
#include "support/career_test.h"

namespace pitwall {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(ContractOffer, RefusesByTheStatedRoll) {
  const struct {
    int salary;
    int roll;
    bool refused;
  } cases[] = {
      {99, 33, false},  {99, 34, true},   // below the indication: refused above 33
      {100, 60, false}, {100, 61, true},  // at it: above 60
      {101, 99, false},                   // above it: never
  };
  for (const auto& [salary, roll, refused] : cases) {
    // The indicated salary is 100. Both thresholds are tried on either side, with the last roll
    // that is accepted and the first that is refused.
    EXPECT_EQ(RefusesOffer(salary, 100, roll), refused) << salary << " " << roll;
  }
}

TEST(ContractOffer, OffersThreeSalariesAroundTheIndication) {
  EXPECT_THAT(SalaryOptions(1000, 0.2f), testing::ElementsAre(800, 1000, 1200));
  // Fractions are cut, not rounded: 999.9 * 0.75 = 749.925 gives 749, and 999.9 * 1.25 = 1249.875
  // gives 1249.
  EXPECT_THAT(SalaryOptions(999.9f, 0.25f), testing::ElementsAre(749, 999, 1249));
}

TEST(ResearchValue, IsCutAfterTwoDecimalsOfTheNudgedValue) {
  // RoundF moves a value by 0.005 away from zero and leaves zero alone. It does not round by
  // itself; that comes from the cut in FormatChange.
  EXPECT_FLOAT_EQ(UICarDevManager::RoundF(1.5f), 1.505f);
  EXPECT_FLOAT_EQ(UICarDevManager::RoundF(-0.5f), -0.505f);
  EXPECT_EQ(UICarDevManager::RoundF(0), 0);
  // Nudge and cut together round: 0.237 becomes 0.242 and reads 0.24, 2.994 becomes 2.999 and
  // reads 2.99, and -1.996 becomes -2.001 and reads -2.00.
  const std::pair<float, const char*> cases[] = {{1.5f, "1.50"},   {-0.5f, "-0.50"}, {0, "0.00"},
                                                 {0.237f, "0.24"}, {2.994f, "2.99"}, {-1.996f, "-2.00"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(UICarDevManager::FormatChange(value), text) << value;
}

TEST(FinanceSums, CountEachKindAndLeaveOtherOut) {
  const auto record = [](int amount, FinancialRecordType type) {
    FinancialRecord entry;
    entry.amount = amount;
    entry.type = type;
    return entry;
  };
  const std::vector<FinancialRecord> records{record(900000000, FinancialRecordType::PrizeMoney),
                                             record(800000000, FinancialRecordType::SponsorsFixed),
                                             record(700000000, FinancialRecordType::SponsorsVariable),
                                             record(-50, FinancialRecordType::Staff),
                                             record(-60, FinancialRecordType::Management),
                                             record(-70, FinancialRecordType::Drivers),
                                             record(-80, FinancialRecordType::Research),
                                             record(-90, FinancialRecordType::Building),
                                             record(12345, FinancialRecordType::Other)};
  const FinanceSums sums = FinanceSums::Of(records);
  // Staff, management and drivers are summed as wages, 50 + 60 + 70. Costs are recorded as
  // negative amounts, but the sums hold them as positive ones.
  EXPECT_EQ(sums.wages, 180);
  EXPECT_EQ(sums.carDev, 80);
  EXPECT_EQ(sums.facilities, 90);
  // Beyond what an int holds, which a season of nine-digit sums reaches.
  EXPECT_EQ(sums.Profit(), 2400000000LL - 350);
}

class ManagementRules : public CareerTest {
 protected:
  void SetUp() override {
    // The override replaces the base version, so that one has to be called by hand before the
    // season starts.
    CareerTest::SetUp();
    StartSeason();
  }
};

TEST_F(ManagementRules, SortsDriversBySeatWithTheUnseatedLast) {
  DriversData& drivers = ManagementData::Drivers();
  drivers.Driver1.seat = DriverResource::kNoSeat;
  drivers.Driver2.seat = 3;
  drivers.Driver3.seat = 0;
  drivers.Driver4.seat = 3;
  const std::vector<DriverResource*> order = UIDriversManager::SortDrivers(drivers.GetDrivers());
  // Drivers 2 and 4 share seat 3 and keep their list order, so the sort has to be stable.
  EXPECT_THAT(order, testing::ElementsAre(&drivers.Driver3, &drivers.Driver2, &drivers.Driver4, &drivers.Driver1));
  // Closes gaps and splits shared seats in sorted order: 0, 3, 3 become 0, 1, 2. A driver without
  // a seat does not gain one.
  UIDriversManager::NormalizeSeats();
  EXPECT_EQ(drivers.Driver3.seat, 0);
  EXPECT_EQ(drivers.Driver2.seat, 1);
  EXPECT_EQ(drivers.Driver4.seat, 2);
  EXPECT_EQ(drivers.Driver1.seat, DriverResource::kNoSeat);
}

TEST_F(ManagementRules, OffersRenewalOnlyNearTheEndAndNeverPastRetirement) {
  DriverResource& driver = ManagementData::Drivers().Driver1;
  const std::int64_t turn = Season().GetCurrentTurn();
  // One year short of retirement, so that age does not decide the first three states.
  driver.age = driver.retirementAge - 1;
  // Four turns before the end is still too early for a renewal; three is the first turn that
  // offers it.
  driver.SetExpiresInTurn(turn + 4);
  EXPECT_EQ(GetRenewState(driver, turn), RenewState::Hidden);
  driver.SetExpiresInTurn(turn + 3);
  EXPECT_EQ(GetRenewState(driver, turn), RenewState::Renew);
  driver.offerBlockedUntil = turn + 1;
  EXPECT_EQ(GetRenewState(driver, turn), RenewState::NotInterested);
  driver.age = driver.retirementAge;
  // The block set above is still in force, so this also shows that retirement outranks it.
  EXPECT_EQ(GetRenewState(driver, turn), RenewState::Retiring);
}

TEST_F(ManagementRules, NamesTheSponsorsGoals) {
  EXPECT_EQ(UISponsorsManager::GetRaceGoalText(1), Translate("Win race"));
  // Only place 1 has a phrase of its own. Other goals are joined from translated parts, and the
  // spaces around the number are added outside the translations.
  EXPECT_EQ(UISponsorsManager::GetRaceGoalText(4), Translate("Finish in top") + " 4");
  EXPECT_EQ(UISponsorsManager::GetSeasonGoalText(1), Translate("Win the constructors championship"));
  EXPECT_EQ(UISponsorsManager::GetSeasonGoalText(3),
            Translate("Finish in top") + " 3 " + Translate("of the constructors championship"));
}

TEST_F(ManagementRules, SumsUpTheSeason) {
  SponsorResource& sponsor = ManagementData::Sponsors().MainSponsor;
  sponsor.contracted = false;
  while (!Season().IsSeasonCompleted()) FinishRace(1, 2);
  EXPECT_EQ(UISeasonSummary::GetTeamPos(), 1);
  // The value -1 means no sponsor, as opposed to 0, which means that the objective was missed.
  EXPECT_EQ(UISeasonSummary::CalcObjectivesCompleted(), -1);
  // Without a main sponsor the summary begins with the title.
  EXPECT_THAT(UISeasonSummary::GenerateSummary(), StartsWith("Great job!"));

  sponsor.contracted = true;
  sponsor.bonusSeason = 5000;
  sponsor.bonusSeasonObjective = 1;
  EXPECT_EQ(UISeasonSummary::CalcObjectivesCompleted(), 5000);
  EXPECT_THAT(UISeasonSummary::GenerateSummary(), HasSubstr("<color=#2BC26EFF><b>$ 5,000</b></color>\n\n"));
  // The sign picks the colour: the 5,000 above is green and a loss is red, with the minus sign
  // after the currency sign.
  EXPECT_EQ(UISeasonSummary::FormatAmount(-1500), "<color=#FD7371FF><b>$ -1,500</b></color>");
  EXPECT_EQ(UISeasonSummary::CalcProfit(), FinanceSums::Of(ManagementData::Finance().GetAllRecords()).Profit());
}

TEST_F(ManagementRules, MissesTheSponsorObjectiveBelowThePlaceAsked) {
  while (!Season().IsSeasonCompleted()) FinishRace(11, 12);
  SponsorResource& sponsor = ManagementData::Sponsors().MainSponsor;
  sponsor.contracted = true;
  sponsor.bonusSeason = 5000;
  // Asks for one place better than the team reached. Finishing 11th and 12th keeps the team off
  // first place, where this would become 0.
  sponsor.bonusSeasonObjective = UISeasonSummary::GetTeamPos() - 1;
  EXPECT_EQ(UISeasonSummary::CalcObjectivesCompleted(), 0);
  EXPECT_THAT(UISeasonSummary::GenerateSummary(), StartsWith("You <color=#FD7371FF> <b> failed </b>"));
  // Reaching exactly the place asked for is enough.
  sponsor.bonusSeasonObjective = UISeasonSummary::GetTeamPos();
  EXPECT_EQ(UISeasonSummary::CalcObjectivesCompleted(), 5000);
  // The objective is met but the championship is not won, and the text must keep the two apart.
  EXPECT_THAT(UISeasonSummary::GenerateSummary(), Not(HasSubstr("won")));
}

}  // namespace
}  // namespace pitwall
