#pragma once

#include <string>

namespace pitwall::gpu {

/// How a fragment shader's colour meets what is there. `Alpha` takes straight alpha; `Additive` premultiplied.
enum class Blend { Opaque, Alpha, Premultiplied, Additive };
enum class Depth { Off, Test, TestAndWrite };
/// The front of a triangle is the side from which its corners run clockwise.
enum class Cull { None, Back, Front };

struct State {
  Blend blend = Blend::Opaque;
  Depth depth = Depth::Off;
  Cull cull = Cull::None;
};

void Apply(const State& state);

/// What has been drawn since it was last reset. `Slot<gpu::Counters>()`.
struct Counters {
  int drawCalls = 0;
  int triangles = 0;
};

std::string DriverName();
/// The samples to a pixel for anti-aliasing: none on a software rasteriser, where they would halve the frame rate.
int AffordableSamples();
/// Lets a software rasteriser begin on what it has been given. Unasked it waits for the whole frame, and its threads
/// idle while this one prepares triangles. Does nothing on a GPU.
void StartRasterising();
/// Waits until everything has been drawn; for measuring.
void Finish();

}  // namespace pitwall::gpu
