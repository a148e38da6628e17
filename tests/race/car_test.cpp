/*
 * Drives a few cars through short races and checks the outcome: grip, speed, lap counting, pit
 * stops, damage, retirement, fights for position and rain. The two tire tests work on a bare
 * TireClass; the others build on a fixture that opens a small dry grid and removes chance
 * failures. They place the cars, start the race, run it until a condition holds and then compare.
 * Positions along the track are fractions of a lap, so a small negative one lies just before the
 * line, and offsets are measured sideways from the racing line.
 */
#include "engine/physics/rigid_body.h"
#include "race/sim/car/car_looks.h"
#include "race/sim/events/ai_event.h"
#include "services/analytics/analytics_service.h"
#include "support/race_test.h"

namespace pitwall {
namespace {

using enum DriverAI::Strategy;
using enum WeatherSystem::WeatherType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Two teams of the test field, all cars alike and faultless. Cars 2 and 3 are the player's.
class SmallRace : public RaceTest {
 protected:
  // The view that limits the field goes in before the grid is opened, and the cars are adjusted
  // after it, once they exist. Tests with several cases call this again to begin each case with a
  // fresh race.
  void SetUp() override {
    RaceTest::SetUp();
    AddFile("prefabs/race/view.xml", R"(<Prefab><Object><PitWall/><SimDebug testTeamCount="2"/></Object></Prefab>)");
    OpenDryGrid("zahrat");
    for (RacingAI* car : Race().cars) {
      car->genericMistakeChance = 0;
      car->reliability = 100;
    }
  }

  // Waits until car 0 is under way, since starting the race does not set the cars moving at once.
  // A failed ASSERT leaves only this helper, not the test that called it.
  void StartRace() {
    Race().StartRace();
    ASSERT_TRUE(RaceUntil([] { return Car(0).started; }));
  }

  /// Starts with the cars far apart.
  void StartSpreadOut() {
    // Slot 0 stands at -0.01 and slot 3 at -0.16, a twentieth of a lap between neighbours.
    for (RacingAI* car : Race().cars) car->PlaceAt(-0.01f - 0.05f * car->pitsSlot, 0);
    StartRace();
  }

  static float CarLengths(float count) { return count * Track().trackPositionCarLength; }

  /// Leaves cars 2 and 3 under way, with the track to themselves.
  void StartDuel(DriverAI::Strategy attack, DriverAI::Strategy defence) {
    StartSpreadOut();
    RaceFor(2);
    // The other team goes to 0.5 and 0.6 of the lap, far from the start of the lap where the duels
    // are staged.
    for (const int bystander : {0, 1}) Car(bystander).PlaceAt(0.5f + 0.1f * bystander, 0);
    Car(2).Driver().attackingStrategy = attack;
    Car(3).Driver().defensiveStrategy = defence;
  }

  static void Put(RacingAI& car, float position, float offset, float speed) {
    car.PlaceAt(position, offset);
    // Set directly, so that the car has this speed at once and need not accelerate to it.
    car.raw_speed = speed;
  }
};

TEST(Tires, GripFallsWithWearAndWater) {
  // Grip peaks slightly after new: 0.99 at no wear, 1 at 0.07, and back down to 0.8 at 0.9.
  // Against a wet reference of 0.6, a wetness of 0.2 costs nothing but 0.5 brings grip down to
  // 0.8.
  const struct {
    float wear, wetness, grip;
  } cases[] = {{0, 0, 0.99f}, {0.07f, 0, 1}, {0.3f, 0.2f, 1}, {0.3f, 0.5f, 0.8f}, {0.65f, 0, 0.99f}, {0.9f, 0, 0.8f}};
  for (const auto& [wear, wetness, grip] : cases) {
    EXPECT_NEAR((TireClass{.gripWetReference = 0.6f, .wear = wear}.GripAt(wetness)), grip, 1e-5f)
        << wear << " " << wetness;
  }
}

TEST(Tires, AreWrongWhenTheWeatherHasTurned) {
  // The rows sit on both sides of each limit. Dry tires become wrong above 0.18 in rain but only
  // from 0.7 once it has stopped; wets become wrong at 0.3 and below, except while it rains, when
  // even a dry track suits them.
  const struct {
    bool wets;
    float wetness;
    bool raining, wrong;
  } cases[] = {{false, 0.18f, true, false}, {false, 0.19f, true, true},  {false, 0.69f, false, false},
               {false, 0.7f, false, true},  {true, 0.31f, false, false}, {true, 0.3f, false, true},
               {true, 0, true, false}};
  for (const auto& [wets, wetness, raining, wrong] : cases) {
    EXPECT_EQ(TireClass{.wetTires = wets}.IsWrongFor(wetness, raining), wrong) << wets << " " << wetness;
  }
}

TEST_F(SmallRace, SetUpAndGroundDecideACarsSpeed) {
  RacingAI& car = Car(0);
  // With this modifier and lightly worn tires the reference speed comes out unchanged, so what
  // follows shows the setup and the ground alone. A reference of 0 still gives 0.15, the least
  // speed.
  car.calc_driverCornerModifier = 1;
  car.GetCurrentTires() = {.wear = 0.2f};
  EXPECT_FLOAT_EQ(car.CalcCarSpeedFromReference(1), 1);
  EXPECT_FLOAT_EQ(car.CalcCarSpeedFromReference(0.6f), 0.6f);
  EXPECT_FLOAT_EQ(car.CalcCarSpeedFromReference(0), 0.15f);
  // Full wings trade 5% of top speed for 5% in corners: 1 becomes 0.95 and 0.6 becomes 0.63.
  car.setup_wings = 1;
  EXPECT_FLOAT_EQ(car.CalcCarSpeedFromReference(1), 0.95f);
  EXPECT_FLOAT_EQ(car.CalcCarSpeedFromReference(0.6f), 0.63f);

  // Outward from the racing line at the first turn-in, and in the pit lane.
  const auto surface = [&](float position, float offset) {
    car.PlaceAt(position, offset);
    // The surface is read from a wheel, which learns of the new place only when a frame has run.
    RunFrames();
    return car.wheels[0]->surfaceName;
  };
  const auto turnIn =
      std::ranges::find(Track().waypoints, TrackWaypointInfo::TrackType::TURNIN, &TrackWaypointInfo::type);
  // The waypoints of the path run parallel to those of the track, so an index into one serves for
  // the other.
  const float corner = car.path->path->Waypoints()[turnIn - Track().waypoints.begin()];
  std::vector<std::string_view> surfaces;
  for (float offset = 0; offset > -40; offset -= 0.5f) surfaces.push_back(surface(corner, offset));
  // Merges only neighbouring repeats, so a surface that came back further out would appear twice
  // and fail the check.
  surfaces.erase(std::unique(surfaces.begin(), surfaces.end()), surfaces.end());
  EXPECT_THAT(surfaces, ElementsAre("road", "curb", "gravel", "sand"));
  // The car still stands on the outermost sample, in the sand, which takes its own factor of 0.7
  // on top of the wings. This has to come before the next call moves the car.
  EXPECT_FLOAT_EQ(car.CalcCarSpeedFromReference(1), 0.7f * 0.95f);
  EXPECT_EQ(surface(Track().PitBoxPosition(0), Track().pitOffset), "road");
}

TEST_F(SmallRace, PushingIsFasterAndWearsTheTiresMore) {
  Car(2).Driver().tireStrategy = Ease;
  Car(3).Driver().tireStrategy = Risky;
  // The car that pushes starts ahead, so it never has to pass the slower one and lose time there.
  Car(2).PlaceAt(-0.2f, 0);
  Car(3).PlaceAt(-0.19f, 0);
  StartRace();
  // On lap 3 the last lap time belongs to a lap begun at speed, without the standing start.
  ASSERT_TRUE(RaceUntil([] { return Car(2).lap == 3; }));
  EXPECT_LT(Car(3).GetLastLapTime(), 0.98f * Car(2).GetLastLapTime());
  EXPECT_GT(Car(3).GetCurrentTires().wear, 1.3f * Car(2).GetCurrentTires().wear);
}

TEST_F(SmallRace, ACarPushedBackOverTheLineKeepsItsLapAndItsLog) {
  StartSpreadOut();
  ASSERT_TRUE(RaceUntil([] { return Car(0).lap == 2; }));
  const std::size_t records = Car(0).sectorHistory.size();
  // One completed lap leaves one record for each waypoint.
  EXPECT_EQ(records, Track().waypoints.size());
  const float before = Race().GetRaceSortPosition(Car(0));

  // Puts the car one length behind the line it has already crossed. It must lose ground in the
  // order but not a whole lap, and the second crossing must add neither a lap nor records.
  Car(0).path->SetPosition(CarLengths(-1));
  EXPECT_LT(Race().GetRaceSortPosition(Car(0)), before);
  EXPECT_GT(Race().GetRaceSortPosition(Car(0)), Race().GetRaceSortPosition(Car(1)));
  RaceFor(0.3f);
  EXPECT_EQ(Car(0).lap, 2);
  EXPECT_EQ(Car(0).sectorHistory.size(), records);
}

TEST_F(SmallRace, OverlappingCarsArePushedApartAcrossTheLineToo) {
  // Called directly, without waiting for the cars to move off, so that the push alone explains the
  // change in their gap.
  Race().StartRace();
  Put(Car(0), CarLengths(0.6f), 0, 0);
  Put(Car(1), CarLengths(-0.6f), 0, 0);
  RunFrames(2);
  // Leaves 0.7 lengths between the cars, with the line in the middle. The car behind must be moved
  // back to a full length while the one in front stays where it is.
  Car(1).path->SetPosition(CarLengths(-0.1f));
  RunFrames();
  EXPECT_NEAR(Car(1).CarLengthsTo(Car(0)), 1, 0.02f);
  EXPECT_FLOAT_EQ(Car(0).GetTrackPosition(), CarLengths(0.6f));
}

TEST_F(SmallRace, TheOrderAtTheLineDecidesEvenWithinOneFrame) {
  Track().laps = 1;
  StartSpreadOut();
  ASSERT_TRUE(RaceUntil([] { return Car(0).GetTrackPosition() > 0.5f && Car(0).LapOnTrack() == 1; }));
  ASSERT_TRUE(RaceUntil([] { return Car(1).Waypoint().position == Track().waypoints[0].position; }));
  ASSERT_FALSE(Car(0).finished);
  // Car 0 leads as the frame begins, but car 1 is much faster.
  for (const auto& [slot, behind, speed] : {std::tuple{0, 0.2f, 0.3f}, {1, 0.3f, 1.0f}}) {
    // Car 0 needs 0.2 / 0.3, about 0.67 units of time, to reach the line and car 1 only 0.3 / 1.0
    // = 0.3. Car 1 therefore wins although it begins the frame behind.
    Car(slot).path->SetPosition(CarLengths(-behind));
    // Five to the side keeps car 1 from overlapping car 0 and being pushed back.
    Car(slot).SetOffset(5 * slot);
    Car(slot).raw_speed = speed;
  }
  // Dividing by the time scale makes the scaled step exactly kMaxStep, long enough for both cars
  // to cross in one frame.
  engine->Frame(Time::kMaxStep / Time::Scale());
  EXPECT_EQ(Car(1).finishPosition, 1);
  EXPECT_EQ(Car(0).finishPosition, 2);
}

TEST_F(SmallRace, APlayersDriverAsksOnceAndStopsOnlyWhenTold) {
  Radio().grantsStops = false;
  StartSpreadOut();
  RacingAI& car = Car(2);
  RaceFor(8);
  // Car 0 gets the same worn tires, to compare an AI car with one that waits for the player.
  car.GetCurrentTires().wear = Car(0).GetCurrentTires().wear = 0.64f;
  ASSERT_TRUE(RaceUntil([&] { return car.lap == 2 && Car(0).lap == 2; }));
  // ElementsAre allows exactly this one message, so a driver that kept asking would fail here.
  EXPECT_THAT(Radio().heard, ElementsAre("Losing grip on my tires"));
  EXPECT_EQ(Car(0).stopsMade, 1) << "an AI car stops by itself";
  EXPECT_EQ(car.stopsMade, 0);

  car.DoPitstopCommand(kHardTires);
  RaceFor(5);
  ASSERT_TRUE(car.doPitstop);
  // Withdrawn on the way, the order lapses; below, the same call comes when the crew is at work
  // and the stop is carried through.
  car.CancelPitstop();
  ASSERT_TRUE(RaceUntil([&] { return car.lap == 3; }));
  EXPECT_EQ(car.stopsMade, 0);

  car.DoPitstopCommand(kHardTires);
  ASSERT_TRUE(RaceUntil([&] { return car.pitsAtWork; }));
  car.CancelPitstop();
  EXPECT_EQ(car.Offset(), Track().pitOffset);
  // The car itself keeps to the pit lane offset; its chassis alone is moved the further
  // pitBoxInset into the box.
  const Vec3 box = car.path->path->At(Track().PitBoxPosition(2)).point +
                   car.GetObject().Right() * (Track().pitOffset + Track().pitBoxInset);
  EXPECT_LT(glm::distance(car.GetObject().Get<CarLooks>()->chassis->Position(), box), 0.1f);
  const double arrived = Time::Now();
  ASSERT_TRUE(RaceUntil([&] { return !car.pitsAtWork; }));
  EXPECT_NEAR(Time::Now() - arrived, 3.5, 0.6);
  ASSERT_TRUE(RaceUntil([&] { return !car.pitsEnter && car.Offset() == 0; }, 20));
  EXPECT_EQ(car.currentTires, kHardTires);
  EXPECT_LT(car.GetCurrentTires().wear, 0.05f);
}

TEST_F(SmallRace, TheWatchdogRestartsAStopThatMissedTheEntry) {
  StartSpreadOut();
  RacingAI& car = Car(2);
  ASSERT_TRUE(RaceUntil([&] { return car.LapOnTrack() == 1; }));
  car.DoPitstopCommand(kSoftTires);
  ASSERT_TRUE(RaceUntil([&] { return car.GetTrackPosition() > Track().pitStart - CarLengths(2); }));
  // Jumps over the entry while the order still stands. The next lap must begin without a stop but
  // with the restart reported, and the stop must follow on that lap.
  car.path->SetPosition(Track().pitStart + 0.03f);
  ASSERT_TRUE(RaceUntil([&] { return car.lap == 2; }));
  EXPECT_THAT(Slot<AnalyticsService>().TakeEvents().dump(), HasSubstr("RstPitStop"));
  EXPECT_EQ(car.stopsMade, 0);
  ASSERT_TRUE(RaceUntil([&] { return car.lap == 3; }));
  EXPECT_EQ(car.stopsMade, 1);
}

TEST_F(SmallRace, DamageShowsAndIsRepairedInTheBox) {
  StartSpreadOut();
  RaceFor(10);
  RacingAI& car = Car(0);
  const CarLooks& looks = *car.GetObject().Get<CarLooks>();
  car.SetTroublePuncture(true, true);
  car.SetTroubleFrontWing();
  RaceFor(0.1f);
  // The wing that has come off is a rigid body of its own, found here by that component. It must
  // fly clear of the spot without sinking through the ground.
  const Object& wing = Find<RigidBody>()->GetObject();
  const Vec3 lostAt = wing.Position();
  RaceFor(3);
  EXPECT_GT(glm::distance(wing.Position(), lostAt), 5);
  EXPECT_GT(wing.Position().y, -0.1f);
  EXPECT_FALSE(looks.body->IsEnabled());
  EXPECT_FALSE(car.GetObject().FindChild("car/chassis/model/tireLR")->Get<MeshRenderer>()->IsEnabled());
  EXPECT_TRUE(looks.partSmoke[static_cast<int>(Wheel::LR)]->emitting);
  EXPECT_LE(car.raw_speed, 0.7f);

  // Both conditions are needed: the stop has to be counted and the car has to be out of the pits
  // again.
  ASSERT_TRUE(RaceUntil([&] { return car.stopsMade == 1 && !car.pitsEnter; }));
  EXPECT_FALSE(car.inTrouble);
  EXPECT_TRUE(looks.body->IsEnabled());
  EXPECT_EQ(car.racePosition, 4) << "the others have gone around it";
}

TEST_F(SmallRace, FailedCarsRetireFromTheBackButThePlayerKeepsOne) {
  Track().laps = 3;
  StartSpreadOut();
  RaceFor(10);
  Car(2).SetTroubleEngineFailure();
  ASSERT_TRUE(RaceUntil([] { return Car(2).dnf; }));
  EXPECT_THAT(Radio().heard, Contains("car 2 retires (DNF)"));
  // Car 3 is the player's last car now, so its cap drops from 3 to 2, while car 0 keeps the full
  // 3.
  EXPECT_EQ(Car(3).ReturnCappedDNF(3), 2);
  EXPECT_EQ(Car(0).ReturnCappedDNF(3), 3);

  Car(0).SetTroubleEngineFailure();
  ASSERT_TRUE(RaceUntil([] { return Race().IsRaceFinished(); }));
  // Places are handed out from the back as cars drop out: the first to fail gets 4, the next 3.
  EXPECT_EQ(Car(2).finishPosition, 4);
  EXPECT_EQ(Car(0).finishPosition, 3);
  EXPECT_TRUE(RaceUntil([] { return std::ranges::all_of(Race().cars, &RacingAI::pitsAtWork); }))
      << "all end in their boxes";
}

TEST_F(SmallRace, AFasterCarPassesUnlessItIsBlockedOrTimid) {
  const struct {
    DriverAI::Strategy attack, defence;
    bool attacks, passes;
  } cases[] = {{Normal, Normal, true, true}, {Normal, Risky, true, false}, {Ease, Risky, false, false}};
  for (const auto& [attack, defence, attacks, passes] : cases) {
    SetUp();
    StartDuel(attack, defence);
    // Caps the defender below the attacker's top speed, so that car 2 has a reason to pass.
    Car(3).topSpeed = 0.93f;
    Put(Car(2), CarLengths(-60), 0, 0.93f);
    Put(Car(3), CarLengths(-58), 0, 0.93f);
    EXPECT_EQ(RaceUntil([] { return Car(2).aii_event != nullptr; }, 1), attacks);
    RaceFor(2);
    // A negative distance means that the other car is behind, so car 2 has gone by.
    EXPECT_EQ(Car(2).CarLengthsTo(Car(3)) < 0, passes);
  }
}

TEST_F(SmallRace, AnApexFightEndsInContactOnlyIfNeitherGivesWay) {
  for (const auto& [defence, touch] : {std::pair{Risky, true}, {Ease, false}}) {
    SetUp();
    StartDuel(Risky, defence);
    // Side by side into the first corner, a right-hander, with the attacker on the inside.
    const auto turnIn =
        std::ranges::find(Track().waypoints, TrackWaypointInfo::TrackType::TURNIN, &TrackWaypointInfo::type);
    const float position = Track().path->path->Waypoints()[turnIn - Track().waypoints.begin()] + CarLengths(0.1f);
    Put(Car(2), position, 2, turnIn->speed);
    Put(Car(3), position, 0, turnIn->speed);
    // Equal corner speeds leave the drivers' strategies as the difference between the two cases.
    Car(2).calc_driverCornerModifier = Car(3).calc_driverCornerModifier;
    RaceFor(0.2f);
    ASSERT_TRUE(Car(2).aii_event);
    EXPECT_EQ(Car(2).aii_event->Name(), "AIApexBattle");
    // Both cars hold the same event: the attacker as its owner, the defender as the one led by it.
    // The defender's release marks the end of the fight.
    EXPECT_EQ(Car(3).aii_slave, Car(2).aii_event);

    ASSERT_TRUE(RaceUntil([] { return !Car(3).aii_slave; }, 5));
    // Counts the whole radio log, so contact must cause exactly one message and a clean pass none.
    EXPECT_EQ(Radio().heard.size(), touch ? 1u : 0u);
    EXPECT_TRUE(Car(3).aii_autosteer && Car(3).aii_autothrottle);
    if (!touch) EXPECT_LT(Car(2).CarLengthsTo(Car(3)), 0);
  }
}

TEST_F(SmallRace, RainSoaksTheTrackAndTheFieldChangesTires) {
  const MeshRenderer& road = *Named("scenery").FindChild("road")->Get<MeshRenderer>();
  Weather().forecastWeather = Rainy;
  Weather().timeToForecast = 1;
  RaceFor(5);
  EXPECT_EQ(Weather().timeToForecast, 1) << "nothing moves before the start";

  StartSpreadOut();
  ASSERT_EQ(Weather().currentWeather, Rainy);
  EXPECT_NE(Weather().forecastWeather, Rainy);
  // The weather has changed but the scenery follows later, within the next four seconds.
  EXPECT_FALSE(Named("rainy").IsActive());
  RaceFor(4);
  EXPECT_TRUE(Named("rainy").IsActive());
  EXPECT_FALSE(Named("sunny").IsActive());
  EXPECT_EQ(Weather().overlayAlpha, WeatherSystem::kRainOverlayAlpha);

  ASSERT_TRUE(RaceUntil([] { return Weather().wet == 1; }));
  RaceFor(1);
  EXPECT_EQ(road.color.r, 0.5f);
  EXPECT_THAT(Radio().heard, Contains("These tires don't suit the conditions!"));
  // The player's cars change as well, because this test leaves the radio's grantsStops as it is
  // set by default.
  for (const RacingAI* car : Race().cars) EXPECT_EQ(car->currentTires, kWetTires);
  EXPECT_GT(Car(0).GetObject().FindChild("car/chassis/spray")->Get<ParticleSystem>()->ParticleCount(), 0);
}

}  // namespace
}  // namespace pitwall
