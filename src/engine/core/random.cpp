/*
 * Builds every draw on Next, which moves one 64-bit state forward by a step. Game logic and visual
 * effects each have their own state, both living in the running application's slots.
 */
#include "engine/core/random.h"

#include <bit>

#include "engine/core/slots.h"

namespace pitwall {
namespace {

struct Generators {
  Random game;
  Random looks{1};
};

}  // namespace

Random& Random::Game() { return Slot<Generators>().game; }

Random& Random::Looks() { return Slot<Generators>().looks; }

void Random::Seed(std::uint64_t seed) {
  // SplitMix64, so that neighbouring seeds start far apart.
  seed += 0x9E3779B97F4A7C15;
  seed = (seed ^ seed >> 30) * 0xBF58476D1CE4E5B9;
  seed = (seed ^ seed >> 27) * 0x94D049BB133111EB;
  _state = seed ^ seed >> 31;
}

std::uint32_t Random::Next() {
  const std::uint64_t state = _state;
  _state = state * 6364136223846793005 + 1442695040888963407;
  return std::rotr(static_cast<std::uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

int Random::Range(int min, int max) {
  // Drawn before the range is checked, so an empty range also moves the sequence on by one.
  const std::uint64_t draw = Next();
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // Scales 32 random bits to the span without overflow: from 1 to 7, a draw of 0x80000000 gives 1
  // + 3 = 4.
  return static_cast<int>(min + static_cast<std::int64_t>(draw * span >> 32));
}

float Random::Value() {
  constexpr float kLargest = (1 << 24) - 1;
  return static_cast<float>(Next() >> 8) / kLargest;
}

}  // namespace pitwall
