#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace pitwall {

/// One playing of a clip, as the game wants it heard.
struct Voice {
  std::uint64_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  /// In seconds.
  double position = 0;
  /// Left and right.
  Vec2 gain{1};
  /// The speed of playing; 0 holds it, in silence.
  float pitch = 1;
  bool loop = false;
};

/// Turns voices into samples. It keeps its own place in each clip, since the device's clock is not the game's.
class Mixer {
 public:
  static constexpr int kRate = 48'000;

  /// A new id begins at its position; one that is no longer listed fades out.
  void SetVoices(std::span<const Voice> voices);
  /// Neither allocates nor frees, so that it can run on the device's thread.
  void Render(std::span<Vec2> frames);

 private:
  struct Channel {
    Voice voice;
    /// In frames of the clip.
    double cursor;
    /// Follows the voice's, without a jump that would click.
    Vec2 gain;
    bool released = false;
  };

  static void Add(Channel& channel, std::span<Vec2> frames);

  std::vector<Channel> _channels;
};

}  // namespace pitwall
