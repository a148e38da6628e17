// Whole weekends, watched frame by frame. PITWALL_SOAK_RACES sets how many; scripts/soak runs the long version.

#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>

#include "race/sim/events/ai_battle_clean_overtake.h"
#include "services/analytics/analytics_service.h"
#include "support/race_test.h"

namespace pitwall {
namespace {

using Tally = std::map<std::string, int, std::less<>>;

// With nothing added, Value divides 0 by 0 and gives NaN, so a caller that may have no samples has
// to look at count first.
struct Mean {
  void Add(double value) { sum += value, ++count; }
  double Value() const { return sum / count; }

  double sum = 0;
  int count = 0;
};

/// Follows one car through a race, independently of the car's own counting.
class CarWatch {
 public:
  // The lap count starts from the signed distance to the line, negative for a car on the grid. The
  // watch keeps a reference, so the car must outlive it.
  explicit CarWatch(const RacingAI& car) : _car(car), _position(car.GetTrackPosition()), _laps(PathGap(0, _position)) {}

  // Has to run after each frame, since it adds up the small steps between looks and counts a
  // condition when it first sees it.
  void Look(Tally& tally, Mean& boxError) {
    const float step = PathGap(_position, _car.GetTrackPosition());
    _position = _car.GetTrackPosition();
    _laps += step;
    // One sum tests four values at once: a NaN or infinity in one of them leaves the total not
    // finite.
    ASSERT_TRUE(std::isfinite(_car.raw_speed + _car.Offset() + _car.lapTimeProgress + _car.GetObject().Position().x));
    // Compares the car's own lap with the distance added up here: a quarter into lap 2, both sides
    // give 1.25.
    if (!_car.finished) ASSERT_NEAR(_car.LapOnTrack() - 1 + _position, _laps, 0.01) << "car " << _car.pitsSlot;

    if (_car.aii_event != _event) {
      // Holding the shared pointer keeps the old event alive, so a new one cannot reuse its
      // address and pass for the same.
      _event = _car.aii_event;
      const auto* overtake = dynamic_cast<const AIBattleCleanOvertake*>(_event.get());
      // An overtake that the defender blocks at the moment it is first seen is counted as "block"
      // and not under its own name.
      if (_event) ++tally[overtake && overtake->DefenderBlocks() ? "block" : std::string(_event->Name())];
    }
    // Counts beginnings, not frames: a stop that lasts 200 frames adds one. The map compares the
    // addresses of the names, which works because each call passes the same literal every time.
    const auto count = [&](const char* what, bool now) {
      const bool began = now && !_was[what];
      if (began) ++tally[what];
      _was[what] = now;
      return began;
    };
    count("mistake", _car.calcMistake);
    count("puncture", std::ranges::any_of(_car.wheels, [](const WheelToGround* wheel) { return wheel->puncture; }));
    count("failure", _car.engineSmoking);
    count("lost wing", _car.frontWingLost);
    count("retirement", _car.dnf);
    count("off the road", !_car.inTrouble && _car.wheels[0]->IsWheelSlowGround());
    // The stop is required so that cars which began the race on wets are not counted as having
    // changed.
    count("change to wets", _car.stopsMade > 0 && _car.currentTires == kWetTires);
    // The error is measured on the first frame of work, as a distance from the car's own box in
    // car lengths.
    if (count("pit stop", _car.pitsAtWork)) {
      const TrackInfo& track = _car.Track();
      boxError.Add(std::abs(PathGap(track.PitBoxPosition(_car.pitsSlot), _position)) / track.trackPositionCarLength);
    }
  }

 private:
  const RacingAI& _car;
  float _position;
  double _laps;
  std::shared_ptr<AIEvent> _event;
  std::map<const char*, bool> _was;
};

class Soak : public RaceTest {
 protected:
  static constexpr std::array kFrameRates{30, 60, 144};

  // Falls back to the usual number when the variable is unset or does not parse.
  static int Races(int usual) {
    const char* setting = std::getenv("PITWALL_SOAK_RACES");
    return setting ? ParseNumber<int>(setting).value_or(usual) : usual;
  }

  /// Runs the race that stands on the grid to its end.
  void RunRace(int framesPerSecond, int speed) {
    std::vector<CarWatch> watches;
    // Made before the start, so that each watch begins from the car's place on the grid.
    for (const RacingAI* car : Race().cars) watches.emplace_back(*car);
    Race().SelectGameSpeed(speed);
    Race().StartRace();
    // A failed ASSERT inside Look returns from Look alone; this check is what ends the race.
    while (!Race().IsRaceFinished() && !HasFatalFailure()) {
      ASSERT_LT(Race().raceTimeSinceStart, 100 * Track().laps) << "the race does not end";
      engine->Frame(1.0f / framesPerSecond);
      for (CarWatch& watch : watches) watch.Look(tally, boxError);
    }

    std::vector<int> places;
    for (const RacingAI* car : Race().GetCarsByRacePosition()) places.push_back(car->finishPosition);
    std::vector<int> oneToN(places.size());
    std::iota(oneToN.begin(), oneToN.end(), 1);
    // In race order the places must read 1, 2, 3 and so on, which rules out gaps, duplicates and
    // an order that disagrees with them.
    ASSERT_EQ(places, oneToN);
    for (const Json& event : Slot<AnalyticsService>().TakeEvents()) {
      // Adds 1 for each event whose text contains the name. The entry is created even when nothing
      // matches, so the printed tally shows the zeros too.
      for (const char* report : {"RstPitStop", "UnxMv", "timeout"}) tally[report] += Contains(event.dump(), report);
    }
  }

  /// How the best-rated team of the season did against the worst-rated: whether its places add up to fewer, and,
  /// when each brought a car home, whether the cars that finished have the better mean place.
  struct Verdict {
    bool places;
    std::optional<bool> finishers;
  };
  static Verdict BestTeamAgainstWorst() {
    // The first car's ratings stand for the whole team.
    const auto rating = [](const RacingTeam* team) {
      return team->cars[0]->cornerSpeed + team->cars[0]->topSpeed + team->cars[0]->acceleration;
    };
    const auto places = [](const RacingTeam* team) {
      return team->cars[0]->finishPosition + team->cars[1]->finishPosition;
    };
    const auto finishers = [](const RacingTeam* team) {
      Mean place;
      for (const RacingAI* car : team->cars) {
        if (!car->dnf) place.Add(car->finishPosition);
      }
      return place;
    };
    std::vector<RacingTeam*> teams = Race().teams;
    // The player's team is left out, so only AI teams are compared.
    std::erase(teams, Race().playerTeam);
    const auto [worst, best] = std::ranges::minmax(teams, {}, rating);
    // A lower sum is better, and a tie does not count as a win: places 1 and 6 against 3 and 4
    // give false.
    Verdict verdict{places(best) < places(worst), std::nullopt};
    const Mean bestHome = finishers(best), worstHome = finishers(worst);
    if (bestHome.count && worstHome.count) verdict.finishers = bestHome.Value() < worstHome.Value();
    return verdict;
  }

  /// Races in which the best-rated team beat the worst-rated, of those counted.
  struct Share {
    void Add(bool beat) { beaten += beat, ++counted; }
    int beaten = 0;
    int counted = 0;
  };

  Tally tally;
  Share byPlaces, byFinishers;
  // For each season, the first share goes by places and the second by the cars that finished.
  std::map<std::string, std::pair<Share, Share>> bestBeatWorstBySeason;
  Mean boxError;
};

TEST_F(Soak, WeekendsEndSoundlyAndEverythingHappens) {
  const int races = Races(2);
  const std::vector<std::string> tracks = Tracks();
  std::vector<std::string> seasons = Slot<Resources>().List("backend/entities");
  std::erase_if(seasons, [](const std::string& path) { return !Contains(path, "/season."); });
  for (int race = 0; race < races && !HasFailure(); ++race) {
    const std::string& track = tracks[race % tracks.size()];
    // Set before the restart, so that the number in the trace is enough to run the same race
    // again.
    seed = race + 1;
    SCOPED_TRACE(fmt::format("{}, seed {}", track, seed));
    RestartAndLoad();
    // Moves to the next season after a full round of tracks: with 3 tracks, races 0 to 2 use the
    // first season and 3 to 5 the second.
    const std::string& season = seasons[race / tracks.size() % seasons.size()];
    StartSeason(*Slot<Resources>().Read(season));
    Prepare(track);
    Open(track);
    Qualify();
    Race().LoadRace();
    RunFrames(3);
    // Races 1, 6, 11 and so on are wet, so even the usual run of two includes rain and can show a
    // change to wets.
    if (race % 5 == 1) Weather().SetWeather(WeatherSystem::WeatherType::Rainy, false);
    // The frame rate changes with each race and the speed after every three, from 3 down to 1, so
    // nine races cover all nine pairs.
    RunRace(kFrameRates[race % 3], 3 - race / 3 % 3);
    const Verdict verdict = BestTeamAgainstWorst();
    auto& [places, finishers] = bestBeatWorstBySeason[season];
    for (Share* share : {&byPlaces, &places}) share->Add(verdict.places);
    if (verdict.finishers) {
      for (Share* share : {&byFinishers, &finishers}) share->Add(*verdict.finishers);
    }
  }

  for (const auto& [what, count] : tally) fmt::print("{:>24} {}\n", what, count);
  for (const auto& [season, shares] : bestBeatWorstBySeason) {
    const auto& [places, finishers] = shares;
    fmt::print("best team beat worst in {} of {} races of {}; by the cars that finished, in {} of {}\n", places.beaten,
               places.counted, season, finishers.beaten, finishers.counted);
  }
  fmt::print("best team beat worst in {} of {} races; by the cars that finished, in {} of {}\n", byPlaces.beaten,
             byPlaces.counted, byFinishers.beaten, byFinishers.counted);
  fmt::print("cars stop {:.2f} car lengths from their boxes, on average\n", boxError.Value());
  // Fewer than one stop in a hundred may need the watchdog. With no stops at all, 0 < 0 fails as
  // well.
  EXPECT_LT(100 * tally["RstPitStop"], tally["pit stop"]);
  EXPECT_LT(boxError.Value(), 1);
  for (const char* common : {"AIBattleCleanOvertake", "AIApexBattle", "mistake", "change to wets"})
    EXPECT_GT(tally[common], 0) << common;
  // The rare events and the share of wins mean something only over many races.
  if (races < 50) return;
  for (const char* rare : {"block", "AIPassTraffic", "AIOverrunBreakpoint", "puncture", "failure"})
    EXPECT_GT(tally[rare], 0) << rare;
  // In whole numbers, at least 85%: of 50 races, 43 wins pass (4300 against 4250) and 42 do not.
  EXPECT_GE(100 * byPlaces.beaten, 85 * byPlaces.counted);
}

TEST_F(Soak, LapTimesDoNotDependOnFrameRateOrSpeed) {
  // The long version tries every pair on every track; the short one the longest step against a far shorter one.
  const bool thorough = Races(0) > 0;
  std::vector<std::pair<int, int>> settings{{30, 3}, {144, 2}};
  if (thorough) settings = {{30, 1}, {30, 2}, {30, 3}, {60, 1}, {60, 2}, {60, 3}, {144, 1}, {144, 2}, {144, 3}};

  std::vector<double> means;
  for (const auto& [framesPerSecond, speed] : settings) {
    Mean lapTime;
    for (const std::string& track : thorough ? Tracks() : std::vector<std::string>{"selvane"}) {
      // Each race gets a new seed, so the settings are compared by their means and not race by
      // race.
      ++seed;
      RestartAndLoad();
      Prepare(track);
      OpenDryGrid(track);
      Track().laps = 4;
      // One failure holds up half the field, which would drown what is measured here.
      for (RacingAI* car : Race().cars) car->reliability = 100;
      RunRace(framesPerSecond, speed);
      for (const RacingAI* car : Race().cars) {
        for (const RaceSectorHistory& record : car->sectorHistory) {
          // Judged by the car's state at the end: one stop or lasting trouble drops all its laps,
          // including those before it.
          if (record.lapComplete && car->stopsMade == 0 && !car->inTrouble) lapTime.Add(record.lapTime);
        }
      }
    }
    // Stores the mean and prints it in one go, as emplace_back returns the new element.
    fmt::print("{:>3} frames a second at speed {}: {:.3f} s a lap\n", framesPerSecond, speed,
               means.emplace_back(lapTime.Value()));
  }
  // The slowest setting may be at most 1% off the fastest: with a best mean of 80 s, the worst has
  // to stay under 80.8 s.
  EXPECT_LT(std::ranges::max(means) / std::ranges::min(means), 1.01);
}

}  // namespace
}  // namespace pitwall
