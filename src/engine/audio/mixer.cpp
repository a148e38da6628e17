/*
 * Mixes the voices into stereo frames, with one channel for each voice id. `SetVoices` matches the
 * channels to the game's list, and `Render` moves each one through its clip, adds them up and
 * limits the sum. Silent channels are erased in `SetVoices`, which keeps `Render` from freeing
 * memory.
 */
#include "engine/audio/mixer.h"

namespace pitwall {
namespace {

/// From silence to full volume in 10 ms.
constexpr float kGainStep = 100.0f / Mixer::kRate;

/// Leaves what is below the knee alone, and bends the rest toward 1.
float Limit(float sample) {
  // A sample of 1 exceeds the knee by 0.2 and comes out as 0.8 + 0.2 * tanh(1), about 0.95.
  constexpr float kKnee = 0.8f;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::SetVoices(std::span<const Voice> voices) {
  std::erase_if(_channels, [](const Channel& channel) { return channel.released && channel.gain == Vec2(0); });
  // Every channel counts as released until the loop below finds its voice in the list.
  for (Channel& channel : _channels) channel.released = true;

  for (const Voice& voice : voices) {
    const auto known = std::ranges::find(_channels, voice.id, [](const Channel& channel) { return channel.voice.id; });
    if (known == _channels.end()) {
      // A loop begins in mid-swing and must be faded in; any other clip brings its own attack.
      _channels.push_back({voice, voice.position * voice.clip->rate, voice.loop ? Vec2(0) : voice.gain});
    } else {
      // The cursor and gain stay as they are: taking over the game's position here would make the
      // sound jump.
      known->voice = voice;
      known->released = false;
    }
  }
}

void Mixer::Render(std::span<Vec2> frames) {
  std::ranges::fill(frames, Vec2(0));
  for (Channel& channel : _channels) Add(channel, frames);
  for (Vec2& frame : frames) frame = {Limit(frame.x), Limit(frame.y)};
}

void Mixer::Add(Channel& channel, std::span<Vec2> frames) {
  const Voice& voice = channel.voice;
  const AudioClip& clip = *voice.clip;
  const std::size_t length = clip.Frames();
  // Clip frames for each output frame: a clip of 24,000 Hz at pitch 1 moves by 0.5.
  const double step = static_cast<double>(voice.pitch) * clip.rate / kRate;
  const Vec2 wanted = channel.released || step == 0 ? Vec2(0) : voice.gain;

  for (Vec2& frame : frames) {
    if (channel.cursor >= length) {
      if (!voice.loop) {
        // With its gain at 0, the channel can be erased once it is released.
        channel.gain = Vec2(0);
        return;
      }
      channel.cursor = std::fmod(channel.cursor, length);
    }
    const auto index = static_cast<std::size_t>(channel.cursor);
    // The last frame blends into the first when looping, and otherwise into itself.
    const std::size_t next = index + 1 < length ? index + 1 : voice.loop ? 0 : index;
    channel.gain += glm::clamp(wanted - channel.gain, -kGainStep, kGainStep);
    frame += Lerp(clip.Frame(index), clip.Frame(next), static_cast<float>(channel.cursor - index)) * channel.gain;
    channel.cursor += step;
  }
}

}  // namespace pitwall
