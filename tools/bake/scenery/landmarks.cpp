/*
 * Models the sights that a landscape can scatter around, from houses to a Ferris wheel, using a
 * few private helpers for walls, gables, windows and turned bodies. Larger ones reuse smaller: the
 * lighthouse and the chapel each take in a whole House. Buildings and masts start some way below y
 * = 0, so that they still meet ground that slopes. The car park and the campsite start at the
 * ground itself and draw their paints and gaps from the caller's generator.
 */
#include "bake/scenery/landmarks.h"

#include "bake/kit/colors.h"

namespace pitwall::bake {
namespace {

constexpr Paint kWindow = 0x27435C;
constexpr Paint kVermilion = 0xD9432B;
/// Walls go this far into the ground, for slopes.
constexpr float kFooting = 2.5f;

Paint BrightPaint(Random& random) {
  constexpr std::array<Paint, 6> kPaints{kSignalRed, kChalk, 0xF5CF3D, 0x4DAEF3, 0xF39F49, 0x3A56B0};
  return kPaints[random.Range(0, static_cast<int>(kPaints.size()))];
}

// The footing is added to the height as well, so the top stays at base.y + size.y: a wall 4.2 high
// becomes a block of 6.7 that starts at -2.5.
void AddWalls(Shape& building, Vec3 base, Vec3 size, Paint walls, std::optional<Paint> top = {}) {
  building.Block(base - kUp * kFooting, size + kUp * kFooting, walls, top);
}

// The ridge runs along x, `size.y` above the base. The eaves reach 0.5 beyond the walls in z only;
// the two ends stay flush and carry the gable paint.
void AddGableRoof(Shape& building, Vec3 base, Vec3 size, Paint gable, Paint roof) {
  const auto end = [&](float x, float overhang) {
    return Outline{base + Vec3(x, 0, -size.z / 2 - overhang), base + Vec3(x, size.y, 0),
                   base + Vec3(x, 0, size.z / 2 + overhang)};
  };
  building.Loft({end(-size.x / 2, 0.5), end(size.x / 2, 0.5)}, [&](int, int) { return roof; }, gable, gable);
}

/// A row of them in the front and the back wall.
void AddWindows(Shape& building, Vec3 size, float sill, int count) {
  for (int i = 0; i < count; ++i) {
    // The middle of each of `count` equal parts: three windows on a width of 9 land at -3, 0 and
    // 3.
    const float x = size.x * ((i + 0.5f) / count - 0.5f);
    for (const float side : {-1.0f, 1.0f}) {
      const float z = side * (size.z / 2 + 0.04f);
      building.Polygon({{x - 0.5, sill, z}, {x - 0.5, sill + 1.2, z}, {x + 0.5, sill + 1.2, z}, {x + 0.5, sill, z}},
                       kWindow, kForward * side);
    }
  }
}

/// Turns a profile of (height, radius) points about the y axis.
void AddTurned(Shape& shape, Vec3 base, const std::vector<Vec2>& profile, int sides, const Shape::LoftPaints& paints) {
  std::vector<Outline> rings;
  rings.reserve(profile.size());
  // Every ring has the same number of sides, so that corners pair up from one to the next. Band i
  // lies between points i and i + 1, and a radius of 0 closes the body to a tip.
  for (const Vec2 point : profile) rings.push_back(Circle(base + kUp * point.x, point.y, sides));
  shape.Loft(rings, paints);
}

}  // namespace

Shape House(Paint walls, Paint roof) {
  const Vec3 size{9, 4.2, 6};
  Shape house;
  AddWalls(house, Vec3(0), size, walls);
  AddGableRoof(house, kUp * size.y, {size.x, 2.6, size.z}, walls, roof);
  AddWindows(house, size, 1.7, 3);
  // The chimney starts at 5, inside the roof, and ends at 7.3, half a unit above the ridge at 6.8.
  house.Block({2.4, 5, 0.9}, {0.8, 2.3, 0.8}, walls * 0.85f);
  return house;
}

Shape DesertHouse(Paint walls) {
  const Vec3 size{8, 5, 7};
  Shape house;
  AddWalls(house, Vec3(0), size, walls, walls * 0.92f);
  AddWalls(house, {6, 0, 0.6}, {4, 3.2, 5}, walls * 0.96f);
  AddWindows(house, size, 2.4, 3);
  AddTurned(house, kUp * size.y, {{0, 2.4}, {1.3, 2.1}, {2.2, 1.2}, {2.7, 0}}, 8, [](int, int) { return 0x3FA7B0; });
  return house;
}

Shape RoundHut() {
  Shape hut;
  hut.Cylinder(kUp * -kFooting, 3, 3, 2.6f + kFooting, 8, 0xC08A5A);
  hut.Cylinder(kUp * 2.5f, 4.1, 0, 3.2, 8, 0xCDB06A);
  hut.Block({0, 0, -2.8}, {1.1, 2, 0.6}, 0x4A3424);
  return hut;
}

Shape Tower(Vec3 size, Paint walls, Paint glass) {
  constexpr float kStorey = 4.4f;
  const auto ring = [&](float y) {
    const Vec3 half = size / 2.0f;
    return Outline{{-half.x, y, -half.z}, {-half.x, y, half.z}, {half.x, y, half.z}, {half.x, y, -half.z}};
  };
  std::vector<Outline> rings{ring(-kFooting)};
  // Each turn adds the lower and upper edge of one strip of glass, so odd bands are glass and the
  // bottom and top ones are wall. A height of 20 gives four strips, the first from 1.6 to about
  // 4.15; a height of 5 gives a plain wall.
  for (float y = 1.6f; y + kStorey < size.y; y += kStorey)
    rings.insert(rings.end(), {ring(y), ring(y + kStorey * 0.58f)});
  rings.push_back(ring(size.y));
  Shape tower;
  tower.Loft(rings, [&](int band, int) { return band % 2 ? glass : walls; }, {}, walls * 0.78f);
  tower.Block({size.x * 0.12f, size.y, 0}, {size.x * 0.4f, 2.2, size.z * 0.4f}, walls * 0.92f);
  return tower;
}

Shape Lighthouse() {
  Shape lighthouse;
  AddTurned(lighthouse, Vec3(0), {{-kFooting, 3.6}, {5, 3.1}, {10, 2.8}, {15, 2.5}, {20, 2.2}, {24, 2}}, 10,
            [](int band, int) { return band % 2 ? kSignalRed : kChalk; });
  lighthouse.Cylinder(kUp * 24.0f, 2, 3, 0.9, 10, kCarbon);
  lighthouse.Cylinder(kUp * 24.9f, 1.5, 1.5, 2.4, 10, Glowing(0xFFE9A8));
  lighthouse.Cylinder(kUp * 27.3f, 2.1, 0, 2, 10, kSignalRed);
  lighthouse.Add(House(kChalk, kSignalRed), Pose::At({8, 0, 1}));
  return lighthouse;
}

Shape Chapel() {
  const Paint roof = 0x5A4A48;
  Shape chapel;
  // At 1.3 times its size the house spans x from 0.15 to 11.85, so its near end is hidden inside
  // the tower.
  chapel.Add(House(kChalk, roof), Pose::At({6, 0, 0}, 0, 1.3));
  AddWalls(chapel, Vec3(0), {4, 14, 4}, kChalk);
  AddWindows(chapel, {4, 14, 4}, 11.4, 2);
  chapel.Cylinder(kUp * 14.0f, 3.2, 0, 9, 8, roof);
  return chapel;
}

Shape Pagoda() {
  Shape pagoda;
  AddWalls(pagoda, Vec3(0), {12, 1, 12}, 0xA7A59C);
  float y = 1;
  // Five storeys, 8 to 4 wide and 4.2 apart. A roof peaks 4.7 above its storey's floor, so the
  // next storey rises out of it. After the loop `y` is 22, and the spike starts inside the last
  // roof, which peaks at 22.5.
  for (float width = 8; width > 3.5f; width -= 1, y += 4.2f) {
    pagoda.Block(kUp * y, {width, 3.4, width}, kVermilion);
    AddWindows(pagoda, {width, 0, width}, y + 1, 3);
    Shape roof;
    AddTurned(roof, Vec3(0), {{0, 0}, {0.1, width * 1.25f}, {0.6, width * 0.85f}, {1.8, 0}}, 4,
              [](int, int) { return 0x3D4650; });
    // With four sides the turned roof is a pyramid; the 45 degrees bring its corners in line with
    // those of the walls.
    pagoda.Add(roof, Pose::At(kUp * (y + 2.9f), 45));
  }
  pagoda.Cylinder(kUp * y, 0.35, 0, 5, 4, 0xDFBC56);
  return pagoda;
}

Shape ShrineGate() {
  Shape gate;
  for (const float x : {-3.0f, 3.0f}) gate.Rod({x * 1.1f, -4, 0}, {x, 7, 0}, 0.45, kVermilion, 6);
  gate.Box({0, 5.4, 0}, {8.4, 0.55, 0.5}, kVermilion);
  gate.Box({0, 7.1, 0}, {9.6, 0.7, 0.9}, kVermilion);
  gate.Box({0, 7.6, 0}, {10.6, 0.35, 1.2}, kCarbon);
  return gate;
}

Shape WindTurbine() {
  Shape turbine;
  turbine.Cylinder(kUp * -kFooting, 1.3, 0.7, 42, 6, kChalk);
  turbine.Box({0, 40, 0}, {1.8, 1.8, 4.6}, kChalk);
  Shape blade;
  blade.Sheet({{-0.4, 0, 0}, {0, 20, 0}, {1.5, 4, 0}}, Glowing(0xEDF0F3));
  // The blades sit at z = -2.5, just ahead of the housing, whose front is at -2.3.
  for (const float angle : {20.0f, 140.0f, 260.0f}) turbine.Add(blade, {{0, 40, -2.5}, {0, 0, angle}});
  return turbine;
}

Shape FerrisWheel() {
  constexpr int kCabins = 16;
  const Vec3 hub = kUp * 27.0f;
  const std::array<Paint, 4> paints{kSignalRed, 0xF5CF3D, 0x4DAEF3, 0x2BC26E};
  const auto rim = [&](int i) { return hub + AngleAxis(360.0f * i / kCabins, kForward) * kUp * 22.0f; };
  Shape wheel;
  for (int i = 0; i < kCabins; ++i) {
    wheel.Rod(rim(i), rim(i + 1), 0.45, kChalk);
    wheel.Rod(hub, rim(i), 0.22, kChalk, 3);
    // Hung straight down from the rim rather than along the spoke, so the cabins stay level. The
    // lowest ends 2.3 above the ground.
    wheel.Box(rim(i) - kUp * 1.5f, {2.4, 2.4, 2.4}, paints[i % paints.size()]);
  }
  for (const float x : {-11.0f, 11.0f}) {
    for (const float z : {-4.0f, 4.0f}) wheel.Rod({x, -1, z}, hub, 0.6, kSteel);
  }
  return wheel;
}

Shape Balloon(Paint stripe) {
  Shape balloon;
  // The stripes need an even number of sides, or two of one colour would meet where the circle
  // closes.
  AddTurned(balloon, Vec3(0), {{2.6, 0.9}, {6.5, 4.4}, {9.5, 5.6}, {12.5, 4.8}, {14.4, 2.6}, {15, 0}}, 10,
            [&](int, int side) { return side % 2 ? stripe : kChalk; });
  balloon.Box(kUp * 0.6f, {1.4, 1.2, 1.4}, 0x8A6238);
  for (const float x : {-0.6f, 0.6f}) balloon.Rod({x, 1, 0}, {x * 1.3f, 2.8, 0}, 0.06, kCarbon, 3);
  return balloon;
}

Shape SailingBoat(Paint jib) {
  const auto hull = [](float y, float size) {
    Outline outline{{4.6, 0, 0}, {1.4, 0, 1.4}, {-3.6, 0, 1.1}, {-3.6, 0, -1.1}, {1.4, 0, -1.4}};
    for (Vec3& point : outline) point = point * size + kUp * y;
    return outline;
  };
  Shape boat;
  boat.Loft({hull(-0.3, 0.75), hull(0.9, 1)}, [](int, int) { return kChalk; }, {}, Paint(0xC9A673));
  boat.Sheet({{0.6, 1.4, 0}, {0.6, 10.5, 0}, {-3.5, 1.6, 0.9}}, Glowing(0xF6F6F2));
  boat.Sheet({{0.9, 1.4, 0.6}, {0.8, 9.2, 0}, {4.4, 1.1, 0}}, jib);
  return boat;
}

Shape Giraffe() {
  const Paint coat = 0xD9A049;
  Shape giraffe;
  giraffe.Ball({0, 3.3, 0}, {1.6, 0.9, 0.7}, coat);
  giraffe.Rod({0.9, 3.4, 0}, {2, 6.8, 0}, 0.3, coat);
  giraffe.Ball({2.35, 6.9, 0}, {0.7, 0.34, 0.3}, coat * 0.85f);
  for (const float x : {-0.9f, 0.9f}) {
    for (const float z : {-0.3f, 0.3f}) giraffe.Rod({x * 1.15f, -1, z}, {x, 3.2, z}, 0.15, coat * 0.85f, 3);
  }
  return giraffe;
}

Shape CarPark(Random& random) {
  Shape park;
  park.Polygon({{-9.5, 0.1, -6.5}, {-9.5, 0.1, 6.5}, {9.5, 0.1, 6.5}, {9.5, 0.1, -6.5}}, 0x7C828A);
  // Seven bays in each of two rows, from -7.8 to 7.8; one in five stays empty on average.
  for (float x = -7.8f; x < 8; x += 2.6f) {
    for (const float z : {-3.9f, 3.9f}) {
      if (random.Value() < 0.2f) continue;
      const Paint paint = BrightPaint(random);
      park.Block({x, 0.1, z}, {1.7, 0.75, 3.7}, paint);
      park.Block({x, 0.85, z * 0.94f}, {1.5, 0.55, 1.9}, kWindow, paint);
    }
  }
  return park;
}

Shape Campsite(Random& random) {
  Shape camp;
  for (const Vec3 pitch : Circle(Vec3(0), 7, 7)) {
    const Paint canvas = BrightPaint(random);
    Shape tent;
    AddGableRoof(tent, Vec3(0), {2.8, 1.6, 1.4}, canvas * 0.7f, canvas);
    // Tents end up 5.25 to 8.05 from the middle. Neighbours are then at least about 4.55 apart,
    // while a tent reaches less than 1.85 from its own centre, so they can't touch however they
    // are turned. Half a turn covers all directions, as both ends are alike.
    camp.Add(tent, Pose::At(pitch * random.Range(0.75f, 1.15f), random.Range(0.0f, 180.0f)));
  }
  camp.Block(Vec3(0), {3.4, 1.9, 3.4}, kChalk);
  camp.Cylinder(kUp * 1.9f, 2.9, 0, 1.7, 8, kSignalRed);
  return camp;
}

}  // namespace pitwall::bake
