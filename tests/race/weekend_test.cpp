/*
 * Plays whole race weekends on real track scenes and checks what they leave in the season, the
 * log, the analytics events and the time scale. PlayWeekend takes one track through qualifying,
 * race and return to the manager, and the parameterised suite runs it for each listed track. The
 * other tests drive single steps through the RaceTest helpers. A track opened after Prepare takes
 * its field from the career, while one opened directly can run a test field that must leave the
 * career alone. Scene changes and speed choices are checked after RunFrames, as they need a frame
 * to show.
 */
#include "engine/device/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "race/sim/track/object_performance_manager.h"
#include "services/analytics/analytics_service.h"
#include "support/race_test.h"

namespace pitwall {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Weekend : public RaceTest {
 protected:
  /// Qualifying and a short race; gives each season driver's result.
  std::vector<int> PlayWeekend(const std::string& track) {
    Prepare(track);
    Open(track);
    Qualify();
    const std::vector<RacingAI*> qualified = Race().GetCarsByRacePosition();
    EXPECT_TRUE(std::ranges::is_sorted(qualified, {}, [](const RacingAI* car) { return car->GetFastestLapTime(); }));
    // A list of all-zero lap times would pass the sort check too, so the best lap must also be a
    // plausible length.
    EXPECT_GT(qualified[0]->GetFastestLapTime(), 25);
    // The slot number is kept because the car is looked up again by slot after LoadRace; the
    // pointers in qualified are not used past that point.
    const int poleSitter = qualified[0]->pitsSlot;
    float wings = 0;
    float gears = 0;
    // This overload also writes to its two arguments. The wings value is compared after LoadRace,
    // so the setup has to carry over from qualifying to the race.
    qualified[0]->GetFastestLapTime(wings, gears);

    Race().LoadRace();
    RunFrames(3);
    EXPECT_TRUE(Race().CanStartRace());
    EXPECT_EQ(Car(poleSitter).startGridPosition, 1);
    EXPECT_EQ(Car(poleSitter).setup_wings, wings);
    // The lap count is cut before the start so that the race ends within the limit of 200 given to
    // RaceUntil.
    Track().laps = 2;
    Race().StartRace();
    EXPECT_TRUE(RaceUntil([] { return Race().IsRaceFinished(); }, 200));
    const int winner = Race().GetCarsByRacePosition()[0]->pitsSlot;
    EXPECT_THAT(Radio().heard, Contains(fmt::format("car {} wins the race!", winner)));

    Race().CompleteRaceBackToManager();
    RunFrames();
    EXPECT_EQ(Slot<Scenes>().Current(), "race-completed");
    std::vector<int> results;
    for (const DriverInfo* driver : Season().GetAllDriverInfo()) results.push_back(driver->lastRaceResult);
    // The winner's pits slot serves as an index here, so the season must list its drivers in slot
    // order.
    EXPECT_EQ(results[winner], 1);
    return results;
  }
};

// Carries the track name as parameter. Tests on Weekend itself stay outside it and run once
// instead of once per track.
class EveryTrack : public Weekend, public testing::WithParamInterface<const char*> {};

TEST_P(EveryTrack, HoldsAWholeWeekend) {
  const std::vector<int> results = PlayWeekend(GetParam());
  // With twenty drivers, finding each place from 1 to 20 also means that no place was given twice.
  for (int place = 1; place <= 20; ++place) EXPECT_THAT(results, Contains(place));
  // The weekend uses up the prepared race and the grid order, so neither leaks into the next track
  // that is opened.
  EXPECT_EQ(Slot<PreparedRace>().race, -1);
  EXPECT_TRUE(Slot<QualifyingResult>().gridOrderRace.empty());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());

  const std::string events = Slot<AnalyticsService>().TakeEvents().dump();
  for (const char* event : {"StartRace", "QualiComplete", "RaceComplete"}) EXPECT_THAT(events, HasSubstr(event));
}

INSTANTIATE_TEST_SUITE_P(Race, EveryTrack,
                         testing::Values("akimori", "harnwald", "kirevik", "monteluce", "novaport", "ombara", "selvane",
                                         "zahrat"),
                         [](const auto& info) { return info.param; });

TEST_F(Weekend, OneSeedGivesOneRaceHoweverLongItIsPaused) {
  // Plays 15 before the pause and 30 after it from a fresh start. The seed is set before
  // RestartAndLoad so that the whole run depends on it.
  const auto race = [this](std::uint64_t raceSeed, int pausedFrames) {
    seed = raceSeed;
    RestartAndLoad();
    OpenDryGrid("novaport");
    Race().StartRace();
    RaceFor(15);
    Race().SelectGameSpeed(0);
    RunFrames(pausedFrames);
    Race().SelectGameSpeed(1);
    RunFrames();
    RaceFor(30);
    std::vector<float> positions;
    for (const RacingAI* car : Race().cars) positions.push_back(car->GetTrackPosition());
    return positions;
  };
  const std::vector<float> first = race(7, 1);
  // The floats are compared exactly: 39 more paused frames may neither move a car nor use up a
  // random number.
  EXPECT_EQ(race(7, 40), first);
  // Without this check, a race that ignored its seed would pass the one above.
  EXPECT_NE(race(8, 1), first);
}

TEST_F(Weekend, TheSpeedBarAndThePausePanelSetTheTimeScale) {
  Open("selvane");
  EXPECT_TRUE(Slot<Device>().neverSleep);
  for (const auto& [index, scale] : {std::pair{0, 0.0f}, {1, 0.75f}, {2, 1.5f}, {3, 3.0f}}) {
    Race().SelectGameSpeed(index);
    RunFrames();
    EXPECT_EQ(Time::Scale(), scale);
  }
  Race().ClickMenu();
  EXPECT_TRUE(Race().menuOpen);
  Race().ResumeRace();
  RunFrames();
  EXPECT_FALSE(Race().menuOpen);
  // Resuming closes the panel but does not bring back the 3.0 chosen last in the loop; the scale
  // is expected to be 0.
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Weekend, AQuitRaceOrAGridOfAnotherSizeLeadsToQualifying) {
  Prepare("selvane");
  OpenDryGrid("selvane");
  ASSERT_TRUE(Race().InRaceMode());
  Race().QuitRace();
  RunFrames();
  EXPECT_EQ(Slot<Scenes>().Current(), "main_menu");
  EXPECT_THAT(Slot<AnalyticsService>().TakeEvents().dump(), HasSubstr("QuitRace"));
  Open("selvane");
  EXPECT_TRUE(Race().InQualiMode());

  // Two entries cannot fill the grid of a twenty-car field, so the stored order is passed over and
  // the track opens in qualifying.
  Slot<QualifyingResult>().gridOrderRace = {2, 1};
  Open("selvane");
  EXPECT_TRUE(Race().InQualiMode());
}

TEST_F(Weekend, QualifyingWaitsForAFlyingLapAndRanksCarsWithoutOneLast) {
  Prepare("selvane");
  Open("selvane");
  HoldWeather(WeatherSystem::WeatherType::Sunny);
  Race().StartQuali();
  // Car 1 is sent out with less than 70 left, late enough that its flying lap is still running
  // when the clock reaches zero.
  ASSERT_TRUE(RaceUntil([] { return Race().GetRemainignQualiTime() < 70; }, 300));
  Car(1).doQuali = true;
  ASSERT_TRUE(RaceUntil([] { return Race().GetRemainignQualiTime() == 0; }));
  // If the car were still on its out lap here, the check that qualifying waits for a flying lap
  // would prove nothing.
  ASSERT_FALSE(Car(1).outLap);
  EXPECT_FALSE(Race().IsQualiDone());

  ASSERT_TRUE(RaceUntil([] { return Race().IsQualiDone(); }));
  EXPECT_GT(Car(1).GetFastestLapTime(), 0);
  EXPECT_TRUE(Car(1).doPitstop);
  // The test sends only car 1 out, so car 0 has no lap time and drops to the last of twenty
  // places.
  EXPECT_EQ(Car(0).startGridPosition, 20);
}

TEST_F(Weekend, TheFieldTakesItsValuesFromTheCareer) {
  StartSeason();
  ManagementData::CarDev().TopSpeed.SetUnitAmount(100);
  ManagementData::CarDev().Reliability.SetUnitAmount(40);
  DriverResource& second = *ManagementData::Drivers().GetDriverBySeat(1);
  second.SkillStart.SetUnitAmount(77);
  SponsorResource& sponsor = ManagementData::Sponsors().GetSponsor(0);
  sponsor.bonusRaceObjective = 5;
  sponsor.contracted = false;
  Prepare("selvane");
  Open("selvane");

  ASSERT_EQ(Race().cars.size(), 20u);
  EXPECT_THAT(Race().playerTeam->cars, testing::ElementsAre(&Car(0), &Car(1)));
  // The sponsor's goal of 5 does not count without a contract; -1 stands for no objective.
  EXPECT_EQ(Race().playerTeam->objective, -1);
  // The player's 100 units give the same as the rivals' corner speed formula below would: 0.95 +
  // 0.001 * 100 = 1.05.
  EXPECT_FLOAT_EQ(Car(1).topSpeed, 1.05f);
  EXPECT_EQ(Car(1).reliability, 40);
  EXPECT_EQ(Car(1).Driver().skillStart, 77);
  EXPECT_EQ(Car(1).Driver().driverIcon, second.iconID);
  const DriverInfo& rival = *Season().GetAllDriverInfo()[7];
  EXPECT_EQ(Car(7).Driver().driverName, rival.name);
  EXPECT_EQ(Car(7).Driver().skillSpeed, rival.skillSpeed);
  EXPECT_FLOAT_EQ(Car(7).cornerSpeed, 0.95f + 0.001f * rival.team->perfGrip);
  const auto paint = [](const Object* object) { return object->Get<MeshRenderer>()->primary; };
  EXPECT_EQ(paint(&Named("teamPit")), paint(Car(0).car->FindChild("chassis/model/body")));

  // The contract is read when the track opens, so opening it again is enough, without another
  // Prepare.
  sponsor.contracted = true;
  Open("selvane");
  EXPECT_EQ(Race().playerTeam->objective, 5);
}

TEST_F(Weekend, AnEmptySeatLeadsBackToTheHub) {
  Prepare("selvane");
  // The first driver keeps the seat, which leaves one of the player's two cars without a driver.
  for (DriverResource* driver : ManagementData::Drivers().GetDrivers().subspan(1))
    driver->seat = DriverResource::kNoSeat;
  Open("selvane");
  EXPECT_EQ(Slot<Scenes>().Current(), "main-management");
  EXPECT_TRUE(log.Contains("no driver in seat 2"));
}

TEST_F(Weekend, ATrackOpenedDirectlyRunsTheTestFieldAndLeavesTheCareerAlone) {
  StartSeason();
  const std::vector<std::string> career = ExportAll();
  // This view prefab makes the direct start small: four teams of two give the eight cars checked
  // below, and one lap ends the race within 60.
  AddFile("prefabs/race/view.xml",
          R"(<Prefab><Object><SimDebug debugEnabled="true" overrideLaps="1" testTeamCount="4"/></Object></Prefab>)");
  OpenDryGrid("zahrat");
  ASSERT_EQ(Race().cars.size(), 8u);
  EXPECT_EQ(Race().playerTeam->style, 1);
  EXPECT_FLOAT_EQ(Car(7).topSpeed, 1 - 0.021f);
  const std::string name = Car(7).Driver().driverName;

  Race().StartRace();
  ASSERT_TRUE(RaceUntil([] { return Race().IsRaceFinished(); }, 60));
  Race().CompleteRaceBackToManager();
  RunFrames(3);
  EXPECT_TRUE(Race().CanStartQuali());
  EXPECT_EQ(Car(7).Driver().driverName, name);
  EXPECT_EQ(ExportAll(), career);
}

TEST_F(Weekend, ATrackSetsUpItsCamerasAndLateMaterials) {
  AddFile("plain.json", "{}");
  AddFile("line.json", R"({"points": [0,0,0, 9,0,0, 9,0,9, 0,0,9], "waypoints": [0, 1, 2]})");
  // One wide and one narrower screen: the map camera's size depends on the aspect ratio and is
  // larger at 4:3 than at 16:9.
  for (const auto& [screen, mapSize] : {std::pair{IVec2(1280, 720), 400}, {IVec2(1024, 768), 492}}) {
    Slot<Device>().screenSize = screen;
    LoadScene(R"(<Object><PathFollower path="line.json"/>
                   <TrackInfo path="#" mapCam="#map" tvChopper="#chopper" tvCoverageAngle="90"><waypoints/><waypoints/><waypoints/></TrackInfo>
                 </Object>
                 <Camera name="map"/><Object name="chopper"/>
                 <Mesh><ObjectPerformanceManager patcher="plain.json"/></Mesh>)");
    // The patcher supplies the material during the first frame, so right after loading the mesh
    // has none.
    EXPECT_FALSE(Find<MeshRenderer>()->material);
    RunFrames();
    EXPECT_TRUE(Find<MeshRenderer>()->material);
    EXPECT_FLOAT_EQ(Find<Camera>()->orthographicSize, mapSize);
    EXPECT_NEAR(Named("chopper").Forward().x, 1, 1e-5f);
  }
}

TEST_F(Weekend, ABakedTracksBoardsShowTheirPicturesFromTheSecondFrame) {
  // The boards as the game's prefab draws them, without the ad placement.
  AddFile("prefabs/tracks/billboard.xml",
          R"(<Prefab art=""><Mesh material="materials/billboards/$(art).json"/></Prefab>)");
  ASSERT_TRUE(MountPackagedTrack("monteluce"));
  ASSERT_TRUE(Slot<Scenes>().LoadNow("monteluce"));
  const auto pictures = [] {
    return std::ranges::count_if(FindAll<MeshRenderer>(), [](const MeshRenderer* mesh) {
      return mesh->material && mesh->material->texture != nullptr;
    });
  };
  const std::size_t boards = FindAll<ObjectPerformanceManager>().size();
  // With no boards at all, the final comparison would pass as 0 == 0.
  ASSERT_GE(boards, 4u);
  EXPECT_EQ(pictures(), 0);
  RunFrames(2);
  // Equal counts also mean that no mesh beyond the boards has gained a picture.
  EXPECT_EQ(pictures(), boards);
}

TEST_F(Weekend, WaypointsThatDoNotMatchThePathRefuseTheScene) {
  AddFile("line.json", R"({"points": [0,0,0, 9,0,0, 9,0,9, 0,0,9], "waypoints": [0, 1, 2]})");
  // The path names three waypoints but TrackInfo has a single child, and the load must fail with
  // both counts in its message.
  const Result<> loaded =
      TryLoadScene(R"(<Object><PathFollower path="line.json"/><TrackInfo path="#"><waypoints/></TrackInfo></Object>)");
  ASSERT_FALSE(loaded);
  EXPECT_THAT(loaded.error().message, HasSubstr("1 waypoints, but its path has 3"));
}

}  // namespace
}  // namespace pitwall
