/*
 * Checks how finishing places turn into championship points, how a sponsor's race goal is judged
 * and how a typed team name is tidied. Finish sets the places of the player's two drivers and
 * returns the sorted field, which AwardRacePoints then takes; it writes the points and returns the
 * player's best place. The team name test needs no season and stands outside the fixture.
 */
#include "screens/flow/race_points.h"

#include <gmock/gmock.h>

#include "screens/flow/team_name.h"
#include "support/career_test.h"

namespace pitwall {
namespace {

using testing::ElementsAre;

class RacePoints : public CareerTest {
 protected:
  /// The championship's first `teams` teams, the player's first among them.
  static std::string SmallField(int teams) {
    Json definition = Json::parse(Entity("season.ignition-cup"));
    // Drops all teams from index `teams` on. The definition must hold at least that many, since an
    // iterator past the end is undefined.
    definition["teams"].erase(definition["teams"].begin() + teams, definition["teams"].end());
    return definition.dump();
  }

  /// The drivers in finishing order.
  static std::vector<DriverInfo*> Finish(int first, int second) {
    PlaceDrivers(first, second);
    return Season().GetResultSortedDriverInfo();
  }

  static std::vector<int> LastRacePoints(const std::vector<DriverInfo*>& drivers) {
    std::vector<int> points;
    points.reserve(drivers.size());
    for (const DriverInfo* driver : drivers) points.push_back(driver->lastRacePoints);
    return points;
  }
};

TEST_F(RacePoints, GoToTheTopTenAndTheBestPlayerPlaceIsKept) {
  StartSeason();
  const std::vector<DriverInfo*> results = Finish(1, 14);
  ASSERT_EQ(results.size(), 20u);
  EXPECT_EQ(AwardRacePoints(results), 1);
  EXPECT_THAT(LastRacePoints(results), ElementsAre(25, 18, 15, 12, 10, 8, 6, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(results[0]->GetTeam().seasonPoints, 25);
  // The points go to the season's driver, to the team and to the career's own driver resource, and
  // all three must agree.
  EXPECT_EQ(ManagementData::Drivers().GetDriverBySeat(0)->seasonPoints, 25);

  // Place 11 earns no points but is still returned as the best player place.
  EXPECT_EQ(AwardRacePoints(Finish(11, 20)), 11);
}

TEST_F(RacePoints, GoOnlyToTheDriversPresentInASmallField) {
  StartSeason(SmallField(3));
  const std::vector<DriverInfo*> results = Finish(5, 6);
  ASSERT_EQ(results.size(), 6u);
  EXPECT_EQ(AwardRacePoints(results), 5);
  // Three teams of two leave six drivers, so the points list simply stops after its sixth value.
  EXPECT_THAT(LastRacePoints(results), ElementsAre(25, 18, 15, 12, 10, 8));
}

TEST_F(RacePoints, TheMainSponsorsObjectiveReadsAsItCameOut) {
  StartSeason();
  SponsorResource& sponsor = ManagementData::Sponsors().GetSponsor(0);
  sponsor.contracted = false;
  // Without a contract there is no objective even for a win, and -1 marks that.
  EXPECT_EQ(RaceObjective::Of(sponsor, 1).objective, -1);
  EXPECT_EQ(RaceObjective::Of(sponsor, 1).Describe(), "You need a main sponsor to complete objectives.");

  sponsor.contracted = true;
  sponsor.bonusRaceObjective = 3;
  sponsor.bonusRace = 50000;
  EXPECT_EQ(RaceObjective::Of(sponsor, 1).Describe(),
            "Finish in the top 3\n<b><color=#2BC26EFF>SUCCEEDED</color></b>\n"
            "BONUS: <color=#2BC26EFF>$ 50,000</color>");
  const struct {
    int bonus, bestPlace;
    // Place 3 just meets a top 3 goal and 4 misses it. A place of -1 must not pass as better than
    // 3, and a bonus of 0 counts as failed even after a win.
    bool reached;
  } cases[] = {{50000, 3, true}, {50000, 4, false}, {50000, -1, false}, {0, 1, false}};
  for (const auto& [bonus, bestPlace, reached] : cases) {
    SCOPED_TRACE(testing::Message() << bonus << " for place " << bestPlace);
    sponsor.bonusRace = bonus;
    const RaceObjective outcome = RaceObjective::Of(sponsor, bestPlace);
    EXPECT_EQ(outcome.reached, reached);
    EXPECT_EQ(outcome.bonus, reached ? bonus : 0);
    EXPECT_THAT(outcome.Describe(), testing::HasSubstr(reached ? "SUCCEEDED" : "FAILED"));
  }
}

TEST(TeamName, IsOneLineOfBoundedPlainTextOrTheDefault) {
  const struct {
    std::string_view typed, kept;
  } cases[] = {
      {"  Vortex Racing ", "Vortex Racing"},
      {"", PlayerData::kDefaultTeamName},
      {" \t\n ", PlayerData::kDefaultTeamName},
      {"Two\nLines\x7F", "TwoLines"},
      {"<color=red>Red</color>", "<color=red>Red</color>"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWX"},
      {"Équipe Größe Überholmanöver", "Équipe Größe Überholmanö"},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(CleanTeamName(typed), kept) << typed;
}

}  // namespace
}  // namespace pitwall
