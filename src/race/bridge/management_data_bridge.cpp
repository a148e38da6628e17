/*
 * Builds the field of cars and teams when a track scene opens, and carries the finishing positions
 * back to the season after the race. The career first leaves its race in `Slot<PreparedRace>()`
 * through the static `PrepareSimulator`; `OnInit` then reads the slot and makes either the
 * season's field or a test field. Both ways copy the inactive templates, fill in style and slot,
 * and activate the copies. A season car's pit slot is its driver's index in `GetAllDriverInfo()`,
 * and by that index the results find their driver again.
 */
#include "race/bridge/management_data_bridge.h"

#include "career/career.h"
#include "career/resources/name_generator.h"
#include "engine/core/random.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/racing_team.h"
#include "race/sim/sim_debug.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

constexpr int kTestTeams = 10;
constexpr int kTestPlayerStyle = 1;
/// In the test field, cars from this style on are the slower the higher their pit slot.
constexpr int kFirstSlowerStyle = 3;
constexpr float kSlowerPerSlot = 0.003f;

/// Each from 0 to 100.
struct CarRatings {
  float acceleration, breaking, grip, topSpeed, tireEndurance, reliability;
};

struct DriverSkills {
  float overtaking, reliability, smoothness, speed, start;
};

CarRatings RatingsOf(const TeamInfo& team) {
  return {team.perfAcceleration, team.perfBreaking,      team.perfGrip,
          team.perfTopSpeed,     team.perfTireEndurance, team.perfReliability};
}

CarRatings RatingsOf(const CarDevData& car) {
  return {car.Acceleration.GetUnitAmount(), car.Breaking.GetUnitAmount(),      car.Grip.GetUnitAmount(),
          car.TopSpeed.GetUnitAmount(),     car.TireEndurance.GetUnitAmount(), car.Reliability.GetUnitAmount()};
}

DriverSkills SkillsOf(const DriverInfo& driver) {
  return {driver.skillOvertaking, driver.skillReliability, driver.skillSmoothness, driver.skillSpeed,
          driver.skillStart};
}

DriverSkills SkillsOf(const DriverResource& driver) {
  return {driver.SkillOvertaking.GetUnitAmount(), driver.SkillReliability.GetUnitAmount(),
          driver.SkillSmoothness.GetUnitAmount(), driver.SkillSpeed.GetUnitAmount(), driver.SkillStart.GetUnitAmount()};
}

// Adds to the object's name, so "3-7-" from `CreateCarAI` becomes "3-7-" and the driver's name. A
// second call for the same car would append a second name.
void NameDriver(RacingAI& ai, const std::string& name) {
  ai.Driver().driverName = ai.Driver().driverNameShort = name;
  ai.GetObject().name += name;
}

/// The same in every run; the game's generator goes on as if nothing had been drawn.
std::string TestDriverName(int pitSlot) {
  // The seed depends on the slot alone: slot 0 draws from seed 10, slot 7 from seed 17.
  const Random saved = std::exchange(Random::Game(), Random(pitSlot + 10));
  std::string name = NameGenerator::GenerateHumanName(true);
  Random::Game() = saved;
  return name;
}

}  // namespace

void ManagementDataBridge::Describe(TypeInfo& type) {
  type.Field("carTemplate", &ManagementDataBridge::carTemplate);
  type.Field("teamTemplate", &ManagementDataBridge::teamTemplate);
}

Result<> ManagementDataBridge::Validate() const {
  if (!carTemplate || !carTemplate->Get<RacingAI>() || !teamTemplate || !teamTemplate->Get<RacingTeam>()) {
    return Fail("the bridge needs the templates of a car and of a team");
  }
  return {};
}

// A later call replaces the race that was prepared before. `raceSeason` must not be -1, as
// `OnInit` takes that for no race and builds the test field.
std::string ManagementDataBridge::PrepareSimulator(int raceSeason, int, std::int64_t, const RaceInfo& raceInfo,
                                                   std::string_view) {
  Slot<PreparedRace>() = {raceSeason, raceInfo};
  return raceInfo.trackID;
}

void ManagementDataBridge::OnDestroy() {
  // A scene that is destroyed before the race is complete leaves the slot as it is, so that the
  // track, when loaded again, finds the same race.
  if (raceCompleted) Slot<PreparedRace>() = {};
}

Result<> ManagementDataBridge::OnInit() {
  Object& carsRoot = Object::Create("[RacingCars]");
  Object& teamsRoot = Object::Create("[RacingTeams]");
  inTrackTestMode = Slot<PreparedRace>().race == -1;
  if (!inTrackTestMode) return InitFromManager(carsRoot, teamsRoot);
  InitForTest(carsRoot, teamsRoot);
  return {};
}

Result<> ManagementDataBridge::InitFromManager(Object& carsRoot, Object& teamsRoot) {
  const std::vector<DriverInfo*> drivers = ManagementData::Season().GetAllDriverInfo();
  if (drivers.empty()) return Fail("no season is running");
  // Checked before any car is made, because `InitCar` looks the player's drivers up by seat and
  // takes a missing one for an AI driver.
  for (const int seat : {0, 1}) {
    if (!ManagementData::Drivers().GetDriverBySeat(seat))
      return Fail("the player's team has no driver in seat {}", seat + 1);
  }

  // Relies on the list holding the two drivers of each team side by side. Indices 6 and 7 are one
  // team: its object is made at 6, with the first seat, and 7 only adds the second car.
  for (int i = 0; i < std::ssize(drivers); ++i) {
    const TeamInfo& team = *drivers[i]->team;
    const int carStyle = Saturate(team.color);
    const bool firstSeat = i % 2 == 0;
    if (firstSeat) CreateTeamAI(teamsRoot, carStyle, team.isPlayer);
    // `InitCar` has to come second: it sets top speed and corner speed afresh, which also wipes
    // out the slowing by pit slot that `CreateCarAI` applies to later styles.
    InitCar(CreateCarAI(carsRoot, i, carStyle), *drivers[i], firstSeat);
  }
  return {};
}

void ManagementDataBridge::InitForTest(Object& carsRoot, Object& teamsRoot) {
  const SimDebug* debug = Find<SimDebug>();
  const int teams = debug ? debug->SettTestTeamCount() : kTestTeams;
  for (int style = 0; style < teams; ++style) {
    CreateTeamAI(teamsRoot, style, style == kTestPlayerStyle);
    // Slots pair up as in the season: style 0 has 0 and 1, style 3 has 6 and 7, and ten teams fill
    // slots 0 to 19.
    for (const int slot : {2 * style, 2 * style + 1}) {
      RacingAI& ai = CreateCarAI(carsRoot, slot, style);
      NameDriver(ai, TestDriverName(slot));
      // A face of its own, from the name, as the race result gives a driver who has none.
      ai.Driver().driverIcon = UIUtil::CreateIconID(true, ai.Driver().driverName);
    }
  }
}

// The copy is activated last, so that whatever runs on activation finds the style and the side
// already set. The same holds for `CreateCarAI`.
RacingTeam& ManagementDataBridge::CreateTeamAI(Object& root, int carStyle, bool isPlayer) const {
  Object& object = teamTemplate->Copy(&root);
  object.name = fmt::format("{}-{}", isPlayer ? "PlayerTeam" : "AITeam", carStyle);
  RacingTeam& team = *object.Get<RacingTeam>();
  team.style = carStyle;
  team.aiTeam = !isPlayer;
  if (isPlayer) {
    const SponsorResource& sponsor = ManagementData::Sponsors().GetSponsor(0);
    // Only the sponsor at index 0 sets an objective for the race; -1 means that there is none.
    team.objective = sponsor.contracted ? sponsor.bonusRaceObjective : -1;
  }
  object.SetActive(true);
  return team;
}

RacingAI& ManagementDataBridge::CreateCarAI(Object& root, int pitSlot, int carStyle) const {
  Object& object = carTemplate->Copy(&root);
  object.name = fmt::format("{}-{}-", carStyle, pitSlot);
  RacingAI& ai = *object.Get<RacingAI>();
  ai.startGridPosition = ai.pitsSlot = pitSlot;
  ai.style_body = carStyle;
  if (carStyle >= kFirstSlowerStyle) {
    // Slot 6 loses 0.018 and slot 19 loses 0.057, from factors that lie around 1.
    ai.topSpeed -= kSlowerPerSlot * pitSlot;
    ai.cornerSpeed -= kSlowerPerSlot * pitSlot;
  }
  object.SetActive(true);
  return ai;
}

// Cars of the player's team take their ratings from the car's development and their skills from
// the driver contracted for that seat. All others take both from the season's records.
void ManagementDataBridge::InitCar(RacingAI& ai, const DriverInfo& di, bool firstSeat) {
  const DriverResource* contracted =
      di.team->isPlayer ? ManagementData::Drivers().GetDriverBySeat(firstSeat ? 0 : 1) : nullptr;

  const CarRatings car = contracted ? RatingsOf(ManagementData::CarDev()) : RatingsOf(*di.team);
  // The conversion squeezes a rating into a narrow band: 0 gives 0.95, 50 gives 1 and 100 gives
  // 1.05.
  ai.acceleration = CalcMgtToAI(car.acceleration);
  ai.breaking = CalcMgtToAI(car.breaking);
  ai.cornerSpeed = CalcMgtToAI(car.grip);
  ai.topSpeed = CalcMgtToAI(car.topSpeed);
  ai.tireEndurance = CalcMgtToAI(car.tireEndurance);
  // Kept on the scale of 0 to 100, unlike the factors above. The driver's skills stay on it too,
  // as `DriverAI` scales them in its own formulas.
  ai.reliability = car.reliability;

  const DriverSkills skills = contracted ? SkillsOf(*contracted) : SkillsOf(di);
  DriverAI& driver = ai.Driver();
  driver.skillOvertaking = skills.overtaking;
  driver.skillReliability = skills.reliability;
  driver.skillSmoothness = skills.smoothness;
  driver.skillSpeed = skills.speed;
  driver.skillStart = skills.start;

  NameDriver(ai, di.name);
  // Other drivers keep the icon that came with the template.
  if (contracted) driver.driverIcon = contracted->iconID;
}

void ManagementDataBridge::OnRaceComplete(std::span<RacingAI* const> results) {
  raceCompleted = true;
  // The test field's cars are not the season's.
  if (!inTrackTestMode) RaceResultToManagement(results);
}

// The order of `results` does not matter, but the season's list must still be in the order it had
// when the field was built. If the car of slot 4 finished second, `drivers[4]` gets 2. A driver
// whose car is not in `results` keeps the earlier value.
void ManagementDataBridge::RaceResultToManagement(std::span<RacingAI* const> results) {
  const std::vector<DriverInfo*> drivers = ManagementData::Season().GetAllDriverInfo();
  for (int i = 0; i < std::ssize(drivers); ++i) {
    const auto car = std::ranges::find(results, i, &RacingAI::pitsSlot);
    if (car != results.end()) drivers[i]->lastRaceResult = (*car)->finishPosition;
  }
}

void ManagementDataBridge::OnRaceQuit() { ManagementData::Season().OnRaceQuit(); }

}  // namespace pitwall
