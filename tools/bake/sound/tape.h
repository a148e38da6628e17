#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pitwall::bake {

/// A stereo recording that sounds are laid onto, one over the other. Times are in seconds.
class Tape {
 public:
  static constexpr int kRate = 32'000;

  static std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

  /// Adds `voice(t)` for t from 0 to `seconds`, sample by sample; the tape grows as needed. `pan` is from -1 to 1.
  /// Both ends are rounded off, so no voice clicks.
  void Add(double start, float seconds, float gain, float pan, auto voice) {
    const std::size_t first = FramesIn(start);
    const std::size_t count = FramesIn(seconds);
    const Vec2 sides = Panned(pan) * gain;
    if (frames.size() < first + count) frames.resize(first + count, Vec2(0));
    for (std::size_t i = 0; i < count; ++i) {
      frames[first + i] += sides * (Edge(i, count) * voice(static_cast<float>(i) / kRate));
    }
  }
  void Add(const Tape& other);

  /// Adds the sound of a room that takes `seconds` to die away, and lengthens the tape by as much.
  void Reverberate(float seconds, float share);
  /// Lays what rings on beyond `seconds` over the beginning, so that the tape repeats without a seam.
  void CloseLoop(double seconds);
  /// A 16-bit WAV file whose loudest sample is `peak`.
  std::string ToWav(float peak) const;

  /// 1, except in the first and last two milliseconds of `count` frames, where it runs to 0.
  static float Edge(std::size_t frame, std::size_t count) {
    return std::min(std::min(frame, count - 1 - frame) / (0.002f * kRate), 1.0f);
  }
  /// Equally loud wherever it stands.
  static Vec2 Panned(float pan) { return {std::sqrt((1 - pan) / 2), std::sqrt((1 + pan) / 2)}; }

  std::vector<Vec2> frames;
};

}  // namespace pitwall::bake
