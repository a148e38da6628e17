#include "bake/sound/instruments.h"
#include "bake/sound/sounds.h"
#include "bake/sound/synth.h"

// The pitched sounds stay in D major, the key of the music that they are heard over.

namespace pitwall::bake {
namespace {

/// The pitches one after the other, in a small room.
Tape Run(Instrument instrument, std::initializer_list<int> pitches, float interval, float length) {
  Tape tape;
  for (int i = 0; const int pitch : pitches) instrument(tape, {interval * i++, length, pitch});
  tape.Reverberate(0.3f, 0.12f);
  return tape;
}

Tape Click() {
  Tape tape;
  tape.Add(0, 0.07f, 1, 0, [hiss = Hiss(1)](float t) mutable {
    return kSine(Hertz(86) * t) * Decay(t, 0.011f) + hiss(4000, 0.7f) * Decay(t, 0.003f);
  });
  return tape;
}

/// A wheel gun spins up, and the nut goes home.
Tape WheelGun() {
  constexpr float kBurst = 0.42f;
  Tape tape;
  tape.Add(0, kBurst + 0.1f, 1, 0, [hiss = Hiss(2)](float t) mutable {
    const float hammer = Decay(Repeat(t * (30 + 22 * t), 1), 0.25f);
    const float whine = 0.14f * kSine(t * (700 + 900 * t));
    return (2 * hiss(2300, 0.5f) * hammer + whine) * Envelope(t, 0.03f, kBurst, 0.1f);
  });
  tape.Add(kBurst + 0.08f, 0.3f, 0.5f, 0, [](float t) {
    return (kSine(1245 * t) + 0.7f * kSine(1890 * t) + 0.5f * kSine(3110 * t) + kSine(160 * t)) * Decay(t, 0.045f);
  });
  tape.Reverberate(0.4f, 0.15f);
  return tape;
}

/// Three lights, and the long tone that lets the field go.
Tape StartSignal() {
  // The cars move off after two seconds of game time, which at the normal speed passes at three quarters.
  constexpr double kGo = 2 / 0.75;
  Tape tape;
  for (const int light : {0, 1, 2}) Beep(tape, {kGo * light / 3, 0.22f, 74});
  Beep(tape, {kGo, 0.8f, 86});
  tape.Reverberate(0.9f, 0.15f);
  return tape;
}

Tape RadioBlip() {
  Tape tape;
  for (int i = 0; const int pitch : {88, 93, 90}) Beep(tape, {0.03 + 0.06 * i++, 0.04f, pitch, 0.5f});
  tape.Add(0, 0.36f, 0.5f, 0,
           [hiss = Hiss(3)](float t) mutable { return hiss(1900, 0.6f) * Envelope(t, 0.01f, 0.2f, 0.16f); });
  return tape;
}

Tape Whoosh() {
  Tape tape;
  Sweep(tape, {.length = 0.3f});
  tape.Reverberate(0.3f, 0.2f);
  return tape;
}

}  // namespace

Files EffectSounds() {
  return {
      {"sounds/click.wav", Click().ToWav(0.3f)},
      {"sounds/confirm.wav", Run(Bell, {81, 86}, 0.07f, 0.16f).ToWav(0.35f)},
      {"sounds/cancel.wav", Run(Bell, {74, 69}, 0.07f, 0.11f).ToWav(0.3f)},
      {"sounds/error.wav", Run(Pluck, {54, 50}, 0.13f, 0.08f).ToWav(0.4f)},
      {"sounds/money.wav", Run(Bell, {86, 90, 93, 98}, 0.045f, 0.2f).ToWav(0.33f)},
      {"sounds/whoosh.wav", Whoosh().ToWav(0.35f)},
      {"sounds/mechanic.wav", WheelGun().ToWav(0.4f)},
      {"sounds/start-signal.wav", StartSignal().ToWav(0.35f)},
      {"sounds/radio.wav", RadioBlip().ToWav(0.28f)},
  };
}

}  // namespace pitwall::bake
