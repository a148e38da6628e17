#pragma once

#include "bake/sound/tape.h"

namespace pitwall::bake {

struct Note {
  /// In seconds.
  double start = 0;
  float length = 0;
  /// The MIDI number.
  int pitch = 60;
  float gain = 1;
  float pan = 0;
};

using Instrument = void (*)(Tape&, const Note&);

// Each plays one note onto the tape, and lets it ring beyond its length.

void ElectricPiano(Tape& tape, const Note& note);
void Bell(Tape& tape, const Note& note);
void Pluck(Tape& tape, const Note& note);
void Pad(Tape& tape, const Note& note);
void Lead(Tape& tape, const Note& note);
void Bass(Tape& tape, const Note& note);
void Beep(Tape& tape, const Note& note);

// These have no pitch.

void Kick(Tape& tape, const Note& note);
void Snare(Tape& tape, const Note& note);
/// From a closed hi-hat to a cymbal, by its length.
void Hat(Tape& tape, const Note& note);
/// Air that rushes up and away.
void Sweep(Tape& tape, const Note& note);

}  // namespace pitwall::bake
