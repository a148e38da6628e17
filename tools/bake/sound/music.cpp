#include <span>

#include "bake/sound/instruments.h"
#include "bake/sound/sounds.h"

namespace pitwall::bake {
namespace {

struct Chord {
  int bass;
  std::array<int, 4> voices;
};

/// A pitch, or 0 for a rest, and its length in eighths.
struct Step {
  int pitch;
  int eighths;
};

/// Four beats to the bar, on two tapes: what is heard in a hall, and the bass and drums, which stay dry.
class Score {
 public:
  explicit Score(double beatsPerMinute) : _eighth(30 / beatsPerMinute) {}

  double At(int bar, double eighth = 0) const { return (bar * 8 + eighth) * _eighth; }
  float Eighths(double count) const { return static_cast<float>(count * _eighth); }

  /// One symbol to the sixteenth: 'X' is a full stroke, 'x' a light one, and anything else a rest.
  void Beat(Instrument instrument, int bar, std::string_view pattern, Note note) {
    const float gain = note.gain;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      note.start = At(bar, i / 2.0);
      note.gain = pattern[i] == 'X' ? gain : gain / 2;
      if (pattern[i] == 'X' || pattern[i] == 'x') instrument(dry, note);
    }
  }

  /// One symbol to the sixteenth: a digit plays that voice of the chord, and from 4 on an octave higher.
  void Arpeggio(Instrument instrument, int bar, std::string_view pattern, const Chord& chord, Note note) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (pattern[i] == '.') continue;
      const int voice = pattern[i] - '0';
      instrument(hall, {At(bar, i / 2.0), note.length, chord.voices[voice % 4] + voice / 4 * 12,
                        note.gain * (i % 4 == 0 ? 1 : 0.75f), note.pan * (voice % 2 ? 1 : -1)});
    }
  }

  void Hold(Instrument instrument, int bar, int eighths, const Chord& chord, float gain) {
    for (const int pitch : chord.voices) instrument(hall, {At(bar), Eighths(eighths), pitch, gain});
  }

  /// With a faint echo a dotted crotchet behind.
  void Melody(Instrument instrument, int bar, std::span<const Step> steps, float gain) {
    for (int eighth = 0; const auto [pitch, eighths] : steps) {
      const float length = Eighths(eighths - 0.15);
      if (pitch) instrument(hall, {At(bar, eighth), length, pitch, gain});
      if (pitch) instrument(hall, {At(bar, eighth + 3), std::min(length, Eighths(1)), pitch, gain / 7, 0.6f});
      eighth += eighths;
    }
  }

  Tape Mix(float hallSeconds, float hallShare) {
    hall.Reverberate(hallSeconds, hallShare);
    hall.Add(dry);
    return std::move(hall);
  }

  Tape hall;
  Tape dry;

 private:
  double _eighth;
};

/// B minor, driving: four bars of run-up, the tune, the tune again with all drums, and a last chord in the major.
Tape Title() {
  constexpr Chord kBm{35, {59, 62, 66, 71}}, kG{31, {59, 62, 67, 71}}, kD{38, {57, 62, 66, 69}},
      kA{33, {57, 61, 64, 69}};
  constexpr Chord kRound[] = {kBm, kG, kD, kA};
  // clang-format off
  constexpr Step kCall[] = {
      {78, 3}, {74, 3}, {71, 2},   {74, 3}, {76, 3}, {79, 2},   {78, 6}, {76, 1}, {74, 1},   {76, 6}, {0, 2},
      {78, 3}, {74, 3}, {71, 2},   {74, 3}, {79, 3}, {83, 2},   {81, 4}, {78, 2}, {74, 2},   {76, 4}, {73, 2}, {76, 2}};
  constexpr Step kAnswer[] = {
      {83, 3}, {81, 3}, {78, 2},   {79, 3}, {81, 3}, {83, 2},   {81, 6}, {79, 1}, {78, 1},   {76, 6}, {0, 2},
      {78, 3}, {81, 3}, {83, 2},   {86, 3}, {83, 3}, {79, 2},   {81, 3}, {78, 3}, {74, 2},   {76, 3}, {78, 3}, {76, 2},
      {74, 8}};
  // clang-format on
  constexpr int kTune = 4, kReprise = 12, kEnd = 20;

  Score score(124);
  for (int bar = 0; bar < kEnd; ++bar) {
    const Chord& chord = kRound[bar % 4];
    const bool leadsOn = bar + 1 == kTune || bar + 1 == kReprise || bar + 1 == kEnd;
    score.Hold(Pad, bar, 8, chord, 0.04f);
    score.Arpeggio(Pluck, bar, "0213021302130231", chord, {.length = score.Eighths(0.5), .gain = 0.12f, .pan = 0.5f});
    if (leadsOn) Sweep(score.hall, {.start = score.At(bar), .length = score.Eighths(8), .gain = 0.35f});
    if (bar < 2) continue;
    score.Beat(Bass, bar, "x.X.x.X.x.X.x.X.", {.length = score.Eighths(0.7), .pitch = chord.bass + 12, .gain = 0.26f});
    score.Beat(Hat, bar, bar < kReprise ? "..X...X...X...X." : "x.Xxx.Xxx.Xxx.Xx",
               {.length = 0.1f, .gain = 0.16f, .pan = 0.3f});
    if (bar < kTune) continue;
    score.Beat(Kick, bar, "X...X...X...X...", {.gain = 0.45f});
    score.Beat(Snare, bar, leadsOn ? "....X...x.x.XxXX" : "....X.......X...", {.gain = 0.24f});
  }
  score.Melody(Lead, kTune, kCall, 0.15f);
  score.Melody(Lead, kReprise, kAnswer, 0.15f);
  for (const int bar : {kTune, kReprise, kEnd}) Hat(score.hall, {.start = score.At(bar), .length = 2, .gain = 0.22f});

  score.Hold(Pad, kEnd, 8, kD, 0.05f);
  score.Hold(ElectricPiano, kEnd, 12, kD, 0.09f);
  score.Beat(Bass, kEnd, "X", {.length = score.Eighths(8), .pitch = kD.bass, .gain = 0.3f});
  score.Beat(Kick, kEnd, "X", {.gain = 0.45f});
  return score.Mix(1.8f, 0.25f);
}

/// D major, unhurried: eight bars of chords, the same with a tune and a soft beat, then eight that wander off and back.
Tape Management() {
  constexpr Chord kDmaj9{38, {57, 61, 64, 66}}, kBm7{35, {57, 59, 62, 66}}, kGmaj9{43, {57, 59, 62, 66}},
      kAsus{45, {57, 59, 62, 64}}, kEm9{40, {55, 59, 62, 66}}, kFsm7{42, {57, 61, 64, 69}}, kA6{45, {57, 61, 64, 66}};
  constexpr Chord kVerse[] = {kDmaj9, kBm7, kGmaj9, kAsus, kDmaj9, kBm7, kEm9, kA6};
  constexpr Chord kBridge[] = {kGmaj9, kFsm7, kEm9, kDmaj9, kGmaj9, kFsm7, kEm9, kAsus};
  // clang-format off
  constexpr Step kTune[] = {
      {0, 2}, {78, 2}, {76, 1}, {78, 3},   {74, 6}, {0, 2},   {0, 2}, {71, 2}, {74, 1}, {78, 3},   {76, 6}, {0, 2},
      {0, 2}, {78, 2}, {81, 1}, {78, 3},   {83, 4}, {81, 2}, {78, 2},   {79, 3}, {78, 3}, {74, 2},   {76, 6}, {0, 2}};
  constexpr Step kChimes[] = {
      {83, 6}, {81, 2},   {81, 4}, {76, 4},   {79, 6}, {78, 2},   {78, 4}, {0, 4},
      {83, 4}, {86, 4},   {85, 4}, {81, 4},   {79, 4}, {78, 4},   {76, 4}};
  // clang-format on
  constexpr int kBars = 24;

  Score score(90);
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = bar < 16 ? kVerse[bar % 8] : kBridge[bar % 8];
    score.Hold(Pad, bar, 8, chord, 0.03f);
    score.Arpeggio(ElectricPiano, bar, bar % 2 ? "0...2.1...3.2..." : "0.2.3.1...2.3...", chord,
                   {.length = score.Eighths(2), .gain = 0.11f, .pan = 0.35f});
    Bass(score.dry, {score.At(bar), score.Eighths(4.6), chord.bass, 0.16f});
    Bass(score.dry, {score.At(bar, 5), score.Eighths(2.5), chord.bass, 0.11f});
    if (bar >= 4) score.Beat(Hat, bar, "x.X.x.X.x.X.x.Xx", {.length = 0.09f, .gain = 0.045f, .pan = -0.3f});
    if (bar < 8 || bar >= 22) continue;
    score.Beat(Kick, bar, "X.....x...X.....", {.gain = 0.18f});
    score.Beat(Snare, bar, "....X.......X...", {.gain = 0.045f, .pan = 0.2f});
  }
  score.Melody(ElectricPiano, 8, kTune, 0.15f);
  score.Melody(Bell, 16, kChimes, 0.09f);

  Tape tape = score.Mix(2.4f, 0.3f);
  tape.CloseLoop(score.At(kBars));
  return tape;
}

}  // namespace

Files Music() {
  return {{"music/title.wav", Title().ToWav(0.55f)}, {"music/management.wav", Management().ToWav(0.32f)}};
}

}  // namespace pitwall::bake
