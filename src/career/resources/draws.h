#pragma once

// Draws from the game's shared generator. Their order is part of the rules: lists of candidates and offers are never
// stored, only the seed that makes them again.

#include <iterator>

#include "engine/core/random.h"

namespace pitwall {

/// Both ends included.
inline int DrawInt(int min, int max) { return Random::Game().Range(min, max + 1); }
inline float DrawFloat(float min, float max) { return Random::Game().Range(min, max); }

template <class List>
const auto& DrawFrom(const List& list) {
  return list[Random::Game().Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace pitwall
