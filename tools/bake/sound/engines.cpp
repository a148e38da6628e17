#include "bake/sound/sounds.h"
#include "bake/sound/synth.h"

namespace pitwall::bake {
namespace {

/// One turn of the crankshaft. Three cylinders fire in it; the orders between are their unevenness.
const Wave kExhaust{0.25f, 0.3f,  1,     0.22f, 0.16f, 0.55f, 0.12f, 0.09f, 0.3f,
                    0.06f, 0.05f, 0.16f, 0.03f, 0.03f, 0.08f, 0.02f, 0.01f, 0.04f};

struct Revs {
  float time;
  /// Turns in a second.
  float hertz;
  float throttle;
};

/// Up through the gears, down into a corner and out again. It ends as it begins.
constexpr Revs kLap[] = {
    {0, 112, 0.9f},     {1.1f, 158, 1},     {1.18f, 126, 0.7f}, {1.3f, 129, 1},
    {2.7f, 160, 1},     {2.78f, 134, 0.7f}, {2.9f, 136, 1},     {5, 162, 1},
    {5.2f, 150, 0.5f},  {5.6f, 118, 0.45f}, {5.68f, 146, 0.7f}, {6.1f, 112, 0.45f},
    {6.18f, 138, 0.7f}, {7.1f, 98, 0.45f},  {7.7f, 102, 0.6f},  {8, 112, 0.9f},
};
constexpr float kLapSeconds = std::end(kLap)[-1].time;

Revs RevsAt(float time) {
  const Revs* to = std::ranges::upper_bound(kLap, time, {}, &Revs::time);
  const Revs& from = to[-1];
  const float along = InverseLerp(from.time, to->time, time);
  return {time, Lerp(from.hertz, to->hertz, along), Lerp(from.throttle, to->throttle, along)};
}

struct Car {
  /// Into the lap, in seconds.
  float lead = 0;
  float tuning = 1;
  float pan = 0;
  /// How much its loudness comes and goes, from 0 to 1.
  float passing = 0;
};

Tape Drive(const Car& car) {
  const std::size_t length = Tape::FramesIn(kLapSeconds);
  const auto revs = [&](std::size_t frame) {
    return RevsAt(Repeat(car.lead + static_cast<float>(frame) / Tape::kRate, kLapSeconds));
  };
  // Tuned by a hair, so that the crankshaft makes whole turns in a lap and the loop has no seam.
  double turnsInLap = 0;
  for (std::size_t i = 0; i < length; ++i) turnsInLap += revs(i).hertz / Tape::kRate;
  const double tuning = std::round(turnsInLap * car.tuning) / turnsInLap;

  Tape tape;
  Hiss intake(Tape::FramesIn(car.lead));
  // Each crankshaft begins at its own angle, or all would fire together once a lap.
  double turns = 0.13 + car.lead;
  for (std::size_t i = 0; i < length; ++i) {
    const auto [time, hertz, throttle] = revs(i);
    // Noise never comes round to where it began, so it ducks out at the seam.
    const float roar = Tape::Edge(i, length) * 1.1f * intake(hertz * 7, 0.9f) * (1 + 0.7f * kSine(3 * turns));
    const float nearness = 1 - car.passing * (1 + kSine(time / kLapSeconds + 0.4)) / 2;
    tape.frames.push_back(Tape::Panned(car.pan) * ((kExhaust(turns) + roar) * throttle * nearness));
    turns += hertz / Tape::kRate * tuning;
  }
  return tape;
}

/// With the echo of the grandstands.
std::string Circuit(std::initializer_list<Car> cars, float echo, float peak) {
  Tape tape;
  for (const Car& car : cars) tape.Add(Drive(car));
  tape.Reverberate(1, echo);
  tape.CloseLoop(kLapSeconds);
  return tape.ToWav(peak);
}

}  // namespace

Files EngineSounds() {
  return {
      {"sounds/engine.wav", Circuit({{}}, 0.15f, 0.3f)},
      {"sounds/engine-pack.wav", Circuit({{0.7f, 0.93f, -0.7f, 0.8f},
                                          {2.1f, 1.05f, 0.5f, 0.7f},
                                          {3.3f, 0.88f, -0.2f, 0.8f},
                                          {4.6f, 0.98f, 0.8f, 0.7f},
                                          {5.8f, 0.82f, -0.5f, 0.8f},
                                          {7.1f, 1.09f, 0.2f, 0.7f}},
                                         0.4f, 0.36f)},
  };
}

}  // namespace pitwall::bake
