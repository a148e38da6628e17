/*
 * Models the rooms and props behind the menus and encodes each of the six as one .glb with a
 * single level of detail. Hall is the shell of both Showroom and Stage, Garage puts together the
 * smaller props here, and Podium reuses Trophy. Flat layers are kept a few thousandths apart in
 * height so that they do not flicker. The random numbers start from fixed seeds, so a build gives
 * the same scenes each time.
 */
#include "bake/models/sets.h"

#include "bake/kit/colors.h"
#include "bake/kit/model_builder.h"
#include "bake/models/car.h"
#include "engine/core/random.h"

namespace pitwall::bake {
namespace {

// Below y = 0, where the turntable's top lies: Showroom's two discs fill the space from -0.3 to
// -0.16 and on to -0.1, and Turntable's goes from there to -0.002.
constexpr float kHallFloor = -0.3f;
constexpr Paint kGold = 0xDFBC56;

Color Shadow(float alpha) { return kBlack.WithAlpha(alpha); }

/// A dark floor and a curved wall, to whose panels `decorate` may add; panel 0 is straight ahead.
Shape Hall(const std::function<void(Shape& panel, int index)>& decorate) {
  Shape hall;
  for (const float radius : {0.0f, 6.0f, 12.0f, 18.0f}) {
    hall.Ring(kUp * kHallFloor, radius, radius + 6, 24, Glowing(0x1C2026));
  }
  hall.Blob(kUp * (kHallFloor + 0.01f), {17, 15}, Color::Hex(0x47525F, 0.5), 32);
  // 33 panels in steps of 6.6 degrees cover about 211 degrees and leave the viewer's side open. At
  // radius 17 a step is 1.96 along the wall, so panels 2 wide overlap slightly and show no gaps.
  for (int i = -16; i <= 16; ++i) {
    Shape panel;
    panel.Polygon({{-1, 0, 0}, {-1, 14, 0}, {1, 14, 0}, {1, 0, 0}}, i % 2 ? 0x2D343F : 0x2A303A, -kForward);
    // Runs before the panel is placed, so `decorate` works in the panel's own space, where -z
    // faces the room.
    decorate(panel, i);
    const float yaw = i * 6.6f;
    // The circle's centre is at z = -5, so panel 0 stands at z = 12.
    hall.Add(panel, Pose::At(AngleAxis(yaw, kUp) * kForward * 17.0f + Vec3(0, kHallFloor, -5), yaw));
  }
  return hall;
}

void AddLightBar(Shape& panel, float length, float lean, Paint paint) {
  const Vec3 foot{-0.5, 0.5, -0.05};
  const Vec3 head = foot + Vec3(lean, 1, 0) * length;
  panel.Polygon({foot, head, head + kRight * 0.14f, foot + kRight * 0.14f}, Glowing(paint), -kForward);
}

Shape Showroom() {
  Shape room = Hall([](Shape& panel, int i) {
    // Bars start at panel -1 and grow by 0.42 a panel, from 2.04 there to 9.18 at panel 16.
    if (i > -2) AddLightBar(panel, 1.2f + (i + 3) * 0.42f, 0.24f, i % 3 ? Paint(0xBFCCDD) : kTeamColor);
    panel.Box({0, 0.12, -0.05}, {1.98, 0.04, 0.02}, Glowing(0x59636F));
  });
  Shape glow;
  glow.Blob(kUp * (kHallFloor + 0.02f), {9.6, 9.6}, kWhite.WithAlpha(0.5), 40);
  // Blob takes a plain colour, so the faces are copied and their corners given the Primary slot by
  // hand before they join the room.
  for (const Shape::Face face : glow.Faces()) {
    std::vector corners(face.begin(), face.end());
    for (Vertex& corner : corners) corner.slot = PaintSlot::Primary;
    room.Add(corners);
  }
  room.Cylinder(kUp * kHallFloor, 3.56, 3.5, 0.14, 64, 0x1B1D20);
  room.Cylinder(kUp * -0.16f, 3.42, 3.42, 0.06, 64, Glowing(kTeamColor));
  return room;
}

Shape Turntable() {
  Shape table;
  table.Cylinder(kUp * -0.1f, 3.46, 3.38, 0.098, 64, 0x41464E);
  table.Ring(kUp * 0.003f, 3.2, 3.245, 64, Glowing(0xF4F6F8));
  table.Ring(kUp * 0.003f, 2.98, 3.08, 120, Glowing(0x6A727D), true);
  table.Blob(kUp * 0.006f, {6.4, 6.4}, Color::Hex(0xC3CEDC, 0.42), 32);
  return table;
}

Shape Trophy(Paint metal) {
  Shape cup;
  cup.Block(Vec3(0), {0.5, 0.22, 0.5}, kCarbon);
  std::vector<Outline> rings;
  for (const Vec2 cut :
       {Vec2{0.22, 0.2}, {0.3, 0.07}, {0.55, 0.05}, {0.62, 0.1}, {0.75, 0.26}, {1.1, 0.33}, {1.2, 0.38}}) {
    rings.push_back(Circle(kUp * cut.x, cut.y, 12));
  }
  cup.Loft(rings, [&](int, int) { return metal; }, {}, metal * 0.55f);
  Shape handle;
  const Outline bow{{0.3, 1.08, 0}, {0.52, 1.12, 0}, {0.54, 0.92, 0}, {0.24, 0.74, 0}};
  for (std::size_t i = 1; i < bow.size(); ++i) handle.Rod(bow[i - 1], bow[i], 0.03, metal);
  cup.AddMirrored(handle);
  return cup;
}

/// The hall under falling confetti, with room in the middle for whatever is celebrated.
Shape Stage() {
  Shape stage = Hall([](Shape&, int) {});
  Random random(7);
  const std::array<Paint, 5> paints{kGold, kGold, 0xE7E7E7, 0xF39F49, 0xFD7371};
  for (int i = 0; i < 160; ++i) {
    Shape flake;
    flake.Sheet({{0, 0, 0}, {0.16, 0, 0}, {0.16, 0.08, 0}, {0, 0.08, 0}}, Glowing(paints[i % paints.size()]));
    // Multiplying two random values favours small products, so most flakes hang high between 1 and
    // 8, at 6.25 on average. Braces make the draws run from left to right, so the seed gives the
    // same flakes.
    const Vec3 at{random.Range(4.0f, 11.0f) * (i % 2 ? 1 : -1), 8 - 7 * random.Value() * random.Value(),
                  random.Range(1.0f, 7.0f)};
    stage.Add(flake, {at, {random.Range(0, 360), random.Range(0, 360), random.Range(0, 360)}});
  }
  return stage;
}

Shape Podium() {
  struct Step {
    float x, height;
    Paint metal;
  };
  Shape podium;
  podium.Blob(kUp * (kHallFloor + 0.02f), {10, 4.4}, Shadow(0.6));
  int place = 0;
  for (const auto& [x, height, metal] : {Step{0, 1.7, kGold}, {-2.3, 1.25, 0xC9CED5}, {2.3, 0.9, 0xC98548}}) {
    const Vec3 top{x, kHallFloor + height, 0};
    // Block stands on its position and Box is centred on it, so a step of 1.7 is a 1.62 block
    // under a slab of 0.08.
    podium.Block({x, kHallFloor, 0}, {2.24, height - 0.08f, 2}, 0x3A4048);
    podium.Box(top - kUp * 0.04f, {2.3, 0.08, 2.08}, 0xD5D9DE);
    podium.Box(top + Vec3(0, -0.14, -1), {2.24, 0.05, 0.04}, Glowing(kTeamColor));
    // First place gets one stroke, third gets three, at -0.2, 0 and 0.2, so the row stays centred.
    for (int stroke = 0; stroke <= place; ++stroke) {
      podium.Box(top + Vec3((stroke - place / 2.0f) * 0.2f, -0.52, -1), {0.11, 0.44, 0.04}, Glowing(metal));
    }
    // `place` goes up here, after the strokes have used it; sizes come out as 1.35, 1.15 and 0.95.
    podium.Add(Trophy(metal), Pose::At(top, 0, 1.35f - 0.2f * place++));
  }
  return podium;
}

Shape GarageWall() {
  Shape wall;
  // Fourteen bays 2 wide, centred on x = -13 to 13. Panels of 1.97 leave joints that show the dark
  // backing behind.
  for (int i = -7; i < 7; ++i) {
    const float x = i * 2 + 1;
    wall.Block({x, 0, 0}, {1.97, 7, 0.2}, 0x565E6A);
    wall.Box({x, 2.05, -0.06}, {2, 0.42, 0.2}, kTeamColor);
    wall.Box({x, 1.75, -0.06}, {2, 0.07, 0.2}, kChalk);
    wall.Box({x, 2.62, -0.14}, {1.6, 0.07, 0.06}, Glowing(0xF3F8FF));
    wall.Block({x, 0, 0.1}, {2, 7, 0.2}, 0x22262B);
  }
  wall.Blob({0, 0.003, -0.2}, {35, 1.8}, Shadow(0.35));
  return wall;
}

Shape ToolChest(Paint paint) {
  Shape chest;
  chest.Blob({0, 0.006, -0.1}, {2.1, 1.4}, Shadow(0.5));
  chest.Box({0, 0.55, 0}, {1.3, 0.9, 0.6}, paint);
  chest.Box({0, 1.03, 0}, {1.36, 0.06, 0.66}, kCarbon);
  for (int drawer = 0; drawer < 4; ++drawer) {
    chest.Box({0, 0.25 + drawer * 0.2, -0.31}, {1.18, 0.16, 0.02}, paint * 0.88f);
    chest.Box({0, 0.29 + drawer * 0.2, -0.33}, {0.8, 0.025, 0.02}, 0xD5D9DE);
  }
  for (const float x : {-0.5f, 0.5f}) chest.Block({x, 0, -0.2}, {0.1, 0.11, 0.1}, kCarbon);
  return chest;
}

Shape TelemetryDesk() {
  Shape desk;
  Random random(3);
  desk.Blob(kUp * 0.006f, {4.2, 1.5}, Shadow(0.5));
  desk.Block(Vec3(0), {3.2, 0.9, 0.7}, 0x2C3036);
  desk.Box({0, 0.93, 0}, {3.3, 0.06, 0.8}, 0xC9CED5);
  for (const auto& [x, chart] : {std::pair<float, Paint>{-1.05, 0x4DAEF3}, {0, kGold}, {1.05, 0x2BC26E}}) {
    desk.Box({x, 0.45, -0.36}, {0.95, 0.74, 0.02}, 0x383D45);
    desk.Box({x, 1.05, 0.08}, {0.08, 0.25, 0.05}, kCarbon);
    desk.Box({x, 1.42, 0.05}, {0.98, 0.62, 0.05}, 0x111111);
    desk.Box({x, 1.42, 0.02}, {0.9, 0.54, 0.02}, Glowing(0x12283A));
    for (int bar = 0; bar < 7; ++bar) {
      // Bars start at 1.2 and reach 1.62 at most, inside the screen, which goes from 1.15 to 1.69.
      desk.Block({x - 0.36 + bar * 0.12, 1.2, 0}, {0.07, random.Range(0.1f, 0.42f), 0.01}, Glowing(chart));
    }
  }
  return desk;
}

Shape TyreStack(int count, Paint compound) {
  Shape stack;
  stack.Blob(kUp * 0.006f, {1.5, 1.5}, Shadow(0.55));
  for (int i = 0; i < count; ++i) {
    // The 90 degree roll stands the axle upright. Scaled by 0.39 a wheel is about 0.4 high that
    // way, hence the step; odd ones shift by 0.03 and each turns 50 degrees further than the last.
    stack.Add(Wheel(compound, Detail::Fine), {{i % 2 * 0.03, 0.2 + i * 0.4, 0}, {0, i * 50, 90}, Vec3(0.39)});
  }
  return stack;
}

Shape TyreRack() {
  Shape rack;
  rack.Blob(kUp * 0.006f, {3.8, 1.5}, Shadow(0.5));
  for (const float y : {0.1f, 0.98f}) {
    for (int i = 0; i < 6; ++i) {
      const Paint compound = y > 0.5f ? kSoftCompound : i < 3 ? kHardCompound : kWetCompound;
      rack.Add(Wheel(compound, Detail::Fine), Pose::At({-1.17 + i * 0.47, y + 0.32, 0}, 0, 0.37));
    }
    for (const float z : {-0.28f, 0.28f}) rack.Rod({-1.45, y, z}, {1.45, y, z}, 0.03, kSteel);
  }
  for (const float x : {-1.45f, 1.45f}) {
    for (const float z : {-0.28f, 0.28f}) rack.Rod({x, 0, z}, {x, 1.7, z}, 0.035, kSteel);
  }
  return rack;
}

Shape GarageFloor() {
  Shape floor;
  for (int x = -9; x < 5; ++x) {
    for (int z = -9; z < 3; ++z) {
      // The gaps of 0.03 between tiles show the dark slab, whose top at -0.03 is 0.01 below
      // theirs. The lines of the marked bay end at y = 0.
      floor.Block(Vec3(x + 0.5f, 0, z + 0.5f) * 1.5f - kUp * 0.05f, {1.47, 0.03, 1.47},
                  (x + z) % 2 ? 0x464C55 : 0x4B525B);
    }
  }
  floor.Block(kUp * -0.1f, {30, 0.07, 30}, 0x363B42);
  floor.Block(kUp * -0.02f, {7, 0.012, 3.5}, 0x6A727D);
  for (const float side : {-1.0f, 1.0f}) {
    floor.Block({0, -0.02, 1.75 * side}, {7.1, 0.02, 0.1}, kChalk);
    floor.Block({3.5 * side, -0.02, 0}, {0.1, 0.02, 3.5}, kChalk);
    floor.Block({0, -0.02, 1.96 * side}, {7.1, 0.02, 0.16}, kTeamColor);
  }
  floor.Blob(kUp * 0.004f, {9, 5.5}, kWhite.WithAlpha(0.2));
  return floor;
}

Shape Garage() {
  Shape garage = GarageFloor();
  garage.Add(GarageWall(), Pose::At({0, 0, 4.3}));
  // Turned by 90 degrees, the wall's -z face looks towards -x, into the garage; the props along it
  // turn the same way.
  garage.Add(GarageWall(), Pose::At({5.6, 0, 0}, 90));
  for (const float x : {-2.2f, -0.75f}) garage.Add(ToolChest(kTeamColor), Pose::At({x, 0, 3.8}));
  garage.Add(ToolChest(kTeamColor), Pose::At({5.05, 0, -1.6}, 90));
  garage.Add(ToolChest(0x3A4048), Pose::At({5.05, 0, -3.05}, 90));
  garage.Add(TelemetryDesk(), Pose::At({2.3, 0, 3.75}));
  garage.Add(TyreRack(), Pose::At({5, 0, 0.9}, 90));
  garage.Add(TyreStack(3, kHardCompound), Pose::At({4.8, 0, 3.3}));
  garage.Add(TyreStack(3, kSoftCompound), Pose::At({-3.7, 0, 3.5}));
  garage.Add(TyreStack(2, kWetCompound), Pose::At({-4.6, 0, 3.3}));
  return garage;
}

}  // namespace

Files SetModels() {
  Files files;
  for (const auto& [name, shape] : {std::pair{"showroom", Showroom()},
                                    {"turntable", Turntable()},
                                    {"garage", Garage()},
                                    {"stage", Stage()},
                                    {"podium", Podium()},
                                    {"trophy", Trophy(kGold)}}) {
    files[fmt::format("models/sets/{}.glb", name)] = EncodeModel({{shape}});
  }
  return files;
}

}  // namespace pitwall::bake
