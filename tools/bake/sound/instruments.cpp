/*
 * Each instrument turns a note into a function of the time since its start and adds the result to
 * a tape. Pitched ones feed cycles, frequency times time, to a wave and shape the result with
 * decays and an envelope; the drums and air mix or replace that with filtered noise. Timbre mostly
 * changes by blending a bright wave into a plainer one as the note fades.
 */
#include "bake/sound/instruments.h"

#include "bake/sound/synth.h"

namespace pitwall::bake {
namespace {

// The numbers are the strengths of the partials, the fundamental first.
const Wave kMellow{1, 0.35f, 0.16f, 0.07f, 0.03f};
const Wave kBright{1, 0.5f, 0.33f, 0.24f, 0.17f, 0.12f, 0.08f, 0.05f, 0.03f, 0.015f};
// Only odd partials sound, which gives the hollow tone.
const Wave kHollow{1, 0, 0.2f, 0, 0.06f};

// `ring` must match the envelope's release, or the tail is cut off. The voices hold the note by
// reference, so they are valid only during this call.
void Play(Tape& tape, const Note& note, float ring, auto voice) {
  tape.Add(note.start, note.length + ring, note.gain, note.pan, voice);
}

// Seeded by the starting frame: strokes at different times differ, yet every bake gives the same
// noise.
Hiss HissFor(const Note& note) { return Hiss(Tape::FramesIn(note.start)); }

}  // namespace

// The sine's phase is pushed by another at the same pitch. The push falls from 0.25 of a cycle to
// 0.05, so the attack is bright and the rest mellow.
void ElectricPiano(Tape& tape, const Note& note) {
  constexpr float kRelease = 0.3f;
  Play(tape, note, kRelease, [&, hertz = double{Hertz(note.pitch)}](float t) {
    const float bark = (0.05f + 0.2f * Decay(t, 0.25f)) * kSine(hertz * t);
    return kSine(hertz * t + bark) * Decay(t, 1.1f) * Envelope(t, 0.005f, note.length, kRelease);
  });
}

// Higher partials die sooner, as they carry more factors of `body`. After half the length the
// fundamental is at 0.37, the octave's factor at 0.14 and the top one's at 0.05. The 4.01 is
// slightly out of tune, as in struck metal.
void Bell(Tape& tape, const Note& note) {
  Play(tape, note, note.length, [&, hertz = double{Hertz(note.pitch)}](float t) {
    const float body = Decay(t, note.length / 2);
    const float partials = 0.3f * kSine(2 * hertz * t) + 0.15f * body * kSine(4.01 * hertz * t);
    return (kSine(hertz * t) + body * partials) * body * Envelope(t, 0.002f, note.length, note.length);
  });
}

// Brightness goes with the square of the level, so it fades faster than the sound does.
void Pluck(Tape& tape, const Note& note) {
  constexpr float kRelease = 0.12f;
  Play(tape, note, kRelease, [&, hertz = double{Hertz(note.pitch)}](float t) {
    const float level = Decay(t, 0.13f);
    return Lerp(kSine(hertz * t), kBright(hertz * t), level * level) * level *
           Envelope(t, 0.002f, note.length, kRelease);
  });
}

void Pad(Tape& tape, const Note& note) {
  constexpr float kRelease = 0.9f;
  // Two voices a little out of tune with each other, one on each side.
  for (const float side : {-1.0f, 1.0f}) {
    // At 440 Hz the voices are at 439.12 and 440.88, and beat about 1.8 times a second. The note's
    // own pan is not used.
    const double hertz = Hertz(note.pitch) * (1 + side * 0.002);
    tape.Add(note.start, note.length + kRelease, note.gain, side * 0.7f,
             [&](float t) { return kMellow(hertz * t) * Envelope(t, 0.5f, note.length, kRelease); });
  }
}

void Lead(Tape& tape, const Note& note) {
  constexpr float kRelease = 0.12f;
  Play(tape, note, kRelease, [&, hertz = double{Hertz(note.pitch)}](float t) {
    // A shift in time, so its depth is the same share of any pitch, about 0.4%. It sets in after
    // 0.15 seconds and is full at 0.65.
    const double vibrato = 0.00012 * Clamp01(t * 2 - 0.3f) * kSine(5.2 * t);
    const double cycles = hertz * (t + vibrato);
    const float tone = 0.7f * kBright(cycles) + 0.35f * kMellow(cycles * 1.004);
    return tone * (0.75f + 0.25f * Decay(t, 0.15f)) * Envelope(t, 0.015f, note.length, kRelease);
  });
}

void Bass(Tape& tape, const Note& note) {
  constexpr float kRelease = 0.06f;
  Play(tape, note, kRelease, [&, hertz = double{Hertz(note.pitch)}](float t) {
    return Lerp(kMellow(hertz * t), kBright(hertz * t), Decay(t, 0.09f)) * Decay(t, 1.6f) *
           Envelope(t, 0.006f, note.length, kRelease);
  });
}

void Beep(Tape& tape, const Note& note) {
  constexpr float kRelease = 0.03f;
  Play(tape, note, kRelease, [&, hertz = double{Hertz(note.pitch)}](float t) {
    return kHollow(hertz * t) * Envelope(t, 0.004f, note.length, kRelease);
  });
}

void Kick(Tape& tape, const Note& note) {
  // The extra three cycles arrive with a time constant of 0.03 seconds, which adds 3 / 0.03 = 100
  // Hz at the start. Length, pitch and pan are ignored.
  tape.Add(note.start, 0.35f, note.gain, 0, [](float t) {
    // The pitch drops from 150 Hz to 50.
    return kSine(50 * t + 3 * (1 - Decay(t, 0.03f))) * Decay(t, 0.11f) * Envelope(t, 0.001f, 0.2f, 0.15f);
  });
}

// Lasts 0.3 seconds whatever the note's length, which may be left at 0.
void Snare(Tape& tape, const Note& note) {
  tape.Add(note.start, 0.3f, note.gain, note.pan, [hiss = HissFor(note)](float t) mutable {
    return 1.5f * hiss(3000, 1) * Decay(t, 0.06f) + 0.5f * kSine(190 * t) * Decay(t, 0.035f);
  });
}

// After five time constants less than 1% is left, so the end needs no release.
void Hat(Tape& tape, const Note& note) {
  Play(tape, note, 0,
       [&, hiss = HissFor(note)](float t) mutable { return hiss(7000, 0.5f) * Decay(t, note.length / 5); });
}

void Sweep(Tape& tape, const Note& note) {
  Play(tape, note, 0, [&, hiss = HissFor(note)](float t) mutable {
    const float along = t / note.length;
    // Half a turn of the sine, so it is silent at both ends. The peak comes at 0.71 of the length,
    // when the noise is at 1750 Hz.
    const float swell = kSine(along * along / 2);
    return hiss(Lerp(300.0f, 3200.0f, along * along), 0.6f) * swell * swell;
  });
}

}  // namespace pitwall::bake
