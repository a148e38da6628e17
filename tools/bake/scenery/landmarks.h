#pragma once

// Buildings and sights of the landscapes. Each stands at the origin with its front toward -z.

#include "bake/kit/shape.h"
#include "engine/core/random.h"

namespace pitwall::bake {

Shape House(Paint walls, Paint roof);
/// Flat-roofed, with a dome.
Shape DesertHouse(Paint walls);
Shape RoundHut();
Shape Tower(Vec3 size, Paint walls, Paint glass);
Shape Lighthouse();
Shape Chapel();
Shape Pagoda();
Shape ShrineGate();
Shape WindTurbine();
Shape FerrisWheel();
Shape Balloon(Paint stripe);
Shape SailingBoat(Paint jib);
Shape Giraffe();
// Where the spectators stay. Both need level ground.
Shape CarPark(Random& random);
Shape Campsite(Random& random);

}  // namespace pitwall::bake
