#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"

namespace pitwall {

/// A sound, whole in memory.
struct AudioClip {
  /// From a WAV file of 16 bits, mono or stereo.
  static Result<AudioClip> Decode(std::string_view bytes, std::string_view path);

  std::size_t Frames() const { return samples.size() / channels; }
  /// In seconds.
  double Length() const { return static_cast<double>(Frames()) / rate; }
  /// Left and right, from -1 to 1.
  Vec2 Frame(std::size_t index) const {
    return Vec2(samples[index * channels], samples[index * channels + channels - 1]) / 32768.0f;
  }

  int rate = 0;
  int channels = 1;
  /// Interleaved, and never empty.
  std::vector<std::int16_t> samples;
};

}  // namespace pitwall
