#pragma once

// What voices are made of.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <numbers>

#include "bake/sound/tape.h"
#include "engine/core/random.h"

namespace pitwall::bake {

inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// The frequency of a note, by its MIDI number: 60 is middle C.
inline float Hertz(int note) { return 440 * std::exp2((note - 69) / 12.0f); }

/// Falls from 1 to a third in about `seconds`.
inline float Decay(float t, float seconds) { return std::exp(-t / seconds); }

/// Rises for `attack`, stays until `held`, then dies within `release`.
inline float Envelope(float t, float attack, float held, float release) {
  const float tail = 1 - Clamp01((t - held) / release);
  return Clamp01(t / attack) * tail * tail;
}

/// One cycle of a waveform, given by the strengths of its harmonics.
class Wave {
 public:
  Wave(std::initializer_list<float> harmonics) {
    for (std::size_t i = 0; i < _table.size(); ++i) {
      for (int order = 0; const float strength : harmonics)
        _table[i] += strength * std::sin(kTurn * ++order * i / kSize);
    }
  }

  float operator()(double cycles) const {
    const double place = cycles * kSize + kSize;
    const auto whole = static_cast<std::int64_t>(place);
    const std::size_t index = whole & (kSize - 1);
    return _table[index] + (_table[index + 1] - _table[index]) * static_cast<float>(place - whole);
  }

 private:
  static constexpr int kSize = 2048;
  std::array<float, kSize + 1> _table{};
};

inline const Wave kSine{1};

/// Noise around one frequency, which may move. Each call gives the next sample.
class Hiss {
 public:
  explicit Hiss(std::uint64_t seed) : _random(seed) {}

  /// `width` is from 0.1, a whistle, to 1. Good up to a quarter of the sample rate.
  float operator()(float hertz, float width) {
    const float rate = 2 * kSine(hertz / Tape::kRate / 2);
    _low += rate * _band;
    _band += rate * (_random.Range(-1.0f, 1.0f) - _low - width * _band);
    return _band * width;
  }

 private:
  Random _random;
  float _low = 0;
  float _band = 0;
};

}  // namespace pitwall::bake
