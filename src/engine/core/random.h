#pragma once

#include <cstdint>

namespace pitwall {

/// A seedable generator (PCG32) that gives the same numbers everywhere. Copy it to save its state, assign to restore.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }

  /// The generator that the game's logic shares.
  static Random& Game();
  /// For particles, animation and whatever else must not change the course of the game.
  static Random& Looks();

  void Seed(std::uint64_t seed);
  std::uint32_t Next();

  /// From `min` up to, but not including, `max`; `min` when the range is empty.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From 0 to 1, both included.
  float Value();

  bool operator==(const Random&) const = default;

 private:
  std::uint64_t _state = 0;
};

}  // namespace pitwall
