#pragma once

// What stands beside a circuit. Each piece is at the origin, runs along x and faces the track at -z.

#include <vector>

#include "bake/kit/model_builder.h"
#include "engine/core/random.h"

namespace pitwall::bake {

inline constexpr float kStandSectionWidth = 10;
inline constexpr float kStandDepth = 11;
inline constexpr float kGarageDepth = 10;

/// A length of roofed grandstand with its crowd, reaching from z = 0 back to `kStandDepth`.
std::vector<ModelBuilder::Level> StandSection(Paint accent, Random& random);

/// Two tyres, of which the upper is painted.
Shape TyrePile(Paint paint);
Shape MarshalPost();
Shape Floodlight();
/// A board that counts down to a corner with `bars` bars.
Shape BrakingBoard(int bars);
/// The frame and posts around a picture of `size` whose centre is at `height`.
Shape BillboardFrame(Vec2 size, float height);

/// Spans the track, which here runs along z toward +z. Both are `span` wide.
Shape StartGantry(float span);
Shape Footbridge(float span, Paint accent);

/// One team's share of the pit building, with a door for each of two cars, from z = 0 back to `kGarageDepth`.
Shape PitGarage(float width, Paint team);
Shape ControlTower(Paint accent);
Shape Transporter(Paint team);
Shape Mechanic(Paint overalls);

}  // namespace pitwall::bake
