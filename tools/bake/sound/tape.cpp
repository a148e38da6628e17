/*
 * Mixes tapes, adds a room's echo, folds loops shut and writes WAV bytes. The editing steps change
 * `frames` in place, so their order matters: a loop takes its echo before it is closed, or the
 * tail would ring on past the seam.
 */
#include "bake/sound/tape.h"

#include <cstdint>

namespace pitwall::bake {
namespace {

/// Four delay lines that feed each other. Their lengths share no factor, so the echoes never line up.
class Room {
 public:
  explicit Room(float seconds) {
    // Gives each line a loss fitted to its length, so all four fall by 60 dB in `seconds`. At one
    // second, the line of 1187 samples keeps about 0.774 a pass.
    for (int i = 0; i < 4; ++i) _feedback[i] = std::pow(0.001f, _lines[i].size() / (seconds * Tape::kRate));
  }

  Vec2 Answer(float input) {
    constexpr float kBrightness = 0.45f;
    constexpr float kDiffusion = 0.6f;
    for (std::vector<float>& line : _diffusers) {
      float& delayed = line[_time % line.size()];
      const float fed = input + kDiffusion * delayed;
      input = std::exchange(delayed, fed) - kDiffusion * fed;
    }

    for (int i = 0; i < 4; ++i) _echo[i] += kBrightness * (Head(i) * _feedback[i] - _echo[i]);
    const float half = (_echo[0] + _echo[1] + _echo[2] + _echo[3]) / 2;
    // This mix keeps the energy it is given, so only the gains and the low-pass above drain the
    // room. All echoes must be read before a line is overwritten.
    for (int i = 0; i < 4; ++i) Head(i) = input + _echo[(i + 1) % 4] - half;
    ++_time;
    return {_echo[0] - _echo[2], _echo[1] - _echo[3]};
  }

 private:
  using Line = std::vector<float>;

  float& Head(int line) { return _lines[line][_time % _lines[line].size()]; }

  Line _diffusers[3]{Line(113), Line(347), Line(557)};
  Line _lines[4]{Line(1187), Line(1531), Line(1877), Line(2243)};
  Vec4 _feedback{0};
  Vec4 _echo{0};
  std::uint32_t _time = 0;
};

// Writes the low byte first. A negative sample arrives modulo 2^32, so its low two bytes are its
// 16-bit form: -2 gives FE FF.
void Append(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

void Tape::Add(const Tape& other) {
  frames.resize(std::max(frames.size(), other.frames.size()), Vec2(0));
  for (std::size_t i = 0; i < other.frames.size(); ++i) frames[i] += other.frames[i];
}

void Tape::Reverberate(float seconds, float share) {
  frames.resize(frames.size() + FramesIn(seconds), Vec2(0));
  Room room(seconds);
  for (Vec2& frame : frames) frame += share * room.Answer((frame.x + frame.y) / 2);
}

void Tape::CloseLoop(double seconds) {
  const std::size_t length = FramesIn(seconds);
  // The remainder wraps a long tail more than once: in a loop of 4 s, 9 s lands on 1 s.
  for (std::size_t i = length; i < frames.size(); ++i) frames[i % length] += frames[i];
  frames.resize(length, Vec2(0));
}

std::string Tape::ToWav(float peak) const {
  constexpr int kFrameBytes = 4;
  // The floor keeps a silent or empty tape from dividing by zero.
  float loudest = 1e-6f;
  for (const Vec2 frame : frames) loudest = std::max({loudest, std::abs(frame.x), std::abs(frame.y)});
  const float scale = 32767 * peak / loudest;
  const auto size = static_cast<std::uint32_t>(frames.size() * kFrameBytes);

  std::string wav = "RIFF";
  wav.reserve(44 + size);
  // Counts all but the first 8 of the 44 header bytes: one frame makes 40.
  Append(wav, 36 + size, 4);
  wav += "WAVEfmt ";
  Append(wav, 16, 4);
  Append(wav, 1, 2);  // Plain samples
  Append(wav, 2, 2);  // Channels
  Append(wav, kRate, 4);
  Append(wav, kRate * kFrameBytes, 4);
  Append(wav, kFrameBytes, 2);
  Append(wav, 16, 2);  // Bits
  wav += "data";
  Append(wav, size, 4);
  for (const Vec2 frame : frames) {
    Append(wav, static_cast<int>(frame.x * scale), 2);
    Append(wav, static_cast<int>(frame.y * scale), 2);
  }
  return wav;
}

}  // namespace pitwall::bake
