// What sponsors offer follows from the season's prize money, the team's strength and the commercial director.

#include <algorithm>
#include <cmath>

#include "career/career.h"
#include "career/resources/calc_logic_util.h"
#include "career/resources/draws.h"
#include "career/resources/name_generator.h"
#include "career/resources/saturating.h"
#include "engine/core/log.h"

namespace pitwall {
namespace {

// The sum of six ratings. The player's car is rated by its development data, so the ratings in the
// player's own TeamInfo have no effect here.
float GetCarScore(const TeamInfo& team) {
  if (!team.isPlayer) {
    return team.perfAcceleration + team.perfBreaking + team.perfGrip + team.perfReliability + team.perfTireEndurance +
           team.perfTopSpeed;
  }
  const CarDevData& car = ManagementData::CarDev();
  return car.Acceleration.GetUnitAmount() + car.Breaking.GetUnitAmount() + car.Grip.GetUnitAmount() +
         car.Reliability.GetUnitAmount() + car.TireEndurance.GetUnitAmount() + car.TopSpeed.GetUnitAmount();
}

float GetDriverScore(const DriverInfo& driver) {
  // Keeps the car decisive: five skills of 80 add 40 points, while six car ratings of 80 make 480.
  constexpr float kSkillWeight = 0.1f;
  const float skills =
      driver.skillOvertaking + driver.skillReliability + driver.skillSmoothness + driver.skillSpeed + driver.skillStart;
  const float score = GetCarScore(driver.GetTeam()) + kSkillWeight * skills;
  LogInfo("{}: {}", driver.name, score);
  return score;
}

// Turns a driver's place into a team's, at two drivers per team: 1 to 3 give 1, 4 and 5 give 2, 20
// gives 10.
int TeamPosOf(int driverPos) { return std::max(driverPos / 2, 1); }

int IncreaseScaled(int orig, float modifier, float modifierRange, float weight) {
  return Saturate(CalcLogicUtil::IncreaseScaledModifier(static_cast<float>(orig), modifier, modifierRange, weight));
}

int IncreasePct(int orig, float pct) {
  return Saturate(CalcLogicUtil::IncreasePercentage(static_cast<float>(orig), pct));
}

/// The places that a sponsor may ask for.
struct Objectives {
  int best;
  int expected;
  int worst;

  /// Two places either side of `position`, but none behind `limit`: nobody pays for the back of the field.
  static Objectives Around(int position, int limit) {
    // With a limit of 15, position 5 gives 3, 5, 7. Position 14 would reach past the limit and
    // gives 12, 14, 15; position 20 gives 13, 14, 15. The clamps keep 1 <= best <= worst, so the
    // objective is drawn from a range in the right order.
    const int best = std::max(position - 2, 1);
    if (position + 2 <= limit) return {best, position, position + 2};
    return {std::max(best < limit ? best : limit - 2, 1), limit - 1, std::max(limit, 1)};
  }

  /// Asking for more than is expected pays up to the share `spread` more; asking for less, that much less.
  int DrawBonus(int objective, int money, float spread) const {
    constexpr float kFairSpread = 0.1f;
    // A smaller place is the harder one. For 1000 and a spread of 0.5, the expected place pays 900
    // to 1100, a harder one 1100 to 1500 and an easier one 500 to 900.
    if (objective == expected) return IncreasePct(money, DrawFloat(-kFairSpread, kFairSpread));
    return IncreasePct(money, objective < expected ? DrawFloat(kFairSpread, spread) : DrawFloat(-spread, -kFairSpread));
  }
};

/// What the team is worth to sponsors.
struct Appeal {
  // Stays 0 while there is no commercial director.
  int offers = 0;
  int moneyPerRace = 0;
  int racesLeft = 0;
  Objectives race;
  Objectives season;
};

// Ranks the team first, which also rewrites the sort key of the drivers, and derives places, money
// and the number of offers from that rank.
Appeal AssessTeam() {
  constexpr int kPointsForWin = 25;
  SeasonData& season = ManagementData::Season();
  const int races = static_cast<int>(season.GetAllRaces().size());
  const int drivers = static_cast<int>(season.GetAllDriverInfo().size());
  const int position = SponsorsData::CalcDriverStrenghtPos();
  // Turns the place round so that more is better: of 20 drivers, the first gets 20 and the third
  // 18.
  const int standing = drivers - position + 1;
  const ManagerResource& director = ManagementData::Managers().CommercialDirector;

  Appeal appeal{.racesLeft = races - season.GetNextRaceNumber(),
                .race = Objectives::Around(position, drivers - 5),
                .season = Objectives::Around(TeamPosOf(position), drivers / 2 - 3)};
  if (races > 0) {
    // The average prize for a win. With 20 races at 1000 per point, 25 * 20000 / 20 gives 25000.
    // The check above keeps an empty calendar from dividing by zero.
    const int prizeForWin = SaturatingMultiply(kPointsForWin, SponsorsData::CalcAggregatedPrizeMoneyPP()) / races;
    const int money = IncreaseScaled(SaturatingMultiply(2, prizeForWin), standing, drivers, 0.2f);
    appeal.moneyPerRace = IncreaseScaled(money, director.Skill1.GetUnitAmount(), 100, 0.75f);
  }
  if (!director.vacancy) {
    const int leads = IncreaseScaled(10, director.Skill2.GetUnitAmount(), 100, 3) / 4;
    // A director brings at least one offer: if neither scaling added anything, 10 / 4 would give 2
    // and 2 / 3 would give 0, which is raised to 1.
    appeal.offers = std::max(IncreaseScaled(leads, standing, drivers, 2) / 3, 1);
  }
  return appeal;
}

/// Beginners get easy objectives; an established team must score.
void FitObjectivesToLevel(SponsorResource& offer) {
  constexpr int kLastPointsPlace = 10;
  constexpr int kWorstSeasonOfEstablished = 6;
  const std::int64_t level = ManagementData::Player().level;
  if (level <= 1) {
    offer.bonusRaceObjective = std::min(offer.bonusRaceObjective * 2, kLastPointsPlace);
    offer.bonusSeasonObjective = std::min(offer.bonusSeasonObjective * 2, kLastPointsPlace);
  } else if (level >= 3) {
    offer.bonusRaceObjective = std::min(offer.bonusRaceObjective, kLastPointsPlace);
    offer.bonusSeasonObjective = std::min(offer.bonusSeasonObjective, kWorstSeasonOfEstablished);
  }
}

/// One main sponsor in four pays mostly for results, and another mostly regardless of them.
void ShiftRisk(SponsorResource& offer, int temper) {
  if (temper == 0) {
    offer.bonusRace = SaturatingMultiply(offer.bonusRace, 2);
    offer.SetUnitAmount(offer.GetUnitAmount() * 0.5f);
  } else if (temper == 1) {
    offer.bonusRace /= 4;
    offer.SetUnitAmount(offer.GetUnitAmount() * 1.7f);
  }
}

// Draws come from a seeded sequence, so adding, removing or moving one changes the offers that
// follow for the same seed.
void GenerateOffer(SponsorResource& offer, const Appeal& appeal, bool isMain) {
  constexpr int kLongestSecondaryContract = 24;
  const int seasonMoney = SaturatingMultiply(appeal.racesLeft, appeal.moneyPerRace);

  offer.name = NameGenerator::GenerateCompanyName();
  offer.contracted = false;
  offer.bonusRaceObjective = DrawInt(appeal.race.best, appeal.race.worst);
  offer.bonusRace = appeal.race.DrawBonus(offer.bonusRaceObjective, appeal.moneyPerRace, 0.5f);
  offer.bonusSeasonObjective = DrawInt(appeal.season.best, appeal.season.worst);
  offer.bonusSeason = appeal.season.DrawBonus(offer.bonusSeasonObjective, seasonMoney, 0.3f);
  // The fixed amount: for 1000 per race, a main sponsor starts from 500 and ends between 375 and
  // 625.
  offer.SetUnitAmount(
      static_cast<float>(IncreasePct(appeal.moneyPerRace / (isMain ? 2 : 4), DrawFloat(-0.25f, 0.25f))));
  // A main contract covers the rest of the season, while a secondary one can outlast it.
  const int races = isMain ? appeal.racesLeft : DrawInt(1, kLongestSecondaryContract);
  offer.SetExpiresInTurn(SaturatingAdd(ManagementData::Season().GetCurrentTurn(), races));

  // Drawn for secondary sponsors too, although only main ones use it; skipping it would shift the
  // later draws.
  const int temper = DrawInt(0, 3);
  if (isMain) {
    FitObjectivesToLevel(offer);
    ShiftRisk(offer, temper);
  } else {
    // Places start at 1, so no finish can meet this objective.
    offer.bonusSeasonObjective = -1;
    offer.bonusSeason = 0;
  }
}

}  // namespace

int SponsorsData::CalcAggregatedPrizeMoneyPP() {
  int sum = 0;
  for (const RaceInfo& race : ManagementData::Season().GetAllRaces()) Increase(sum, race.prizeMoneyPerPoint);
  return sum;
}

int SponsorsData::CalcDriverStrenghtPos() {
  SeasonData& season = ManagementData::Season();
  // The scores of all drivers must be fresh before the sort, which goes by them. If the player is
  // not in the ranking, the last place is assumed.
  for (DriverInfo* driver : season.GetAllDriverInfo()) driver->customFloat = GetDriverScore(*driver);
  const std::vector<DriverInfo*> ranking = season.GetCustomSortedDriverInfo();
  return PlayerPosition(ranking).value_or(ranking.size());
}

int SponsorsData::CalcSeasonStrenghtPos() { return TeamPosOf(CalcDriverStrenghtPos()); }

std::span<SponsorResource* const> SponsorsData::InterestedSponsors(bool isMain) {
  // Seeding on entry makes the list repeatable: while seed, team and season stay the same,
  // reopening it shows the same offers.
  Random::Game().Seed(_seedGenSponsors);
  const Appeal appeal = AssessTeam();
  for (int index = 0; SponsorResource * offer : _interestedSponsors.Make()) {
    // All the offers are filled in, but with `offers` at 3 only indexes 0 to 2 are marked as
    // included.
    offer->includeOffer = index++ < appeal.offers;
    GenerateOffer(*offer, appeal, isMain);
  }
  return _interestedSponsors.Existing();
}

}  // namespace pitwall
