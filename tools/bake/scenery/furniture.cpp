/*
 * Builds the pieces beside the track from boxes, cylinders, rods and polygons, with sizes, paints
 * and, for the stand, a random generator as input. The functions return one finished Shape each,
 * except the stand, which returns three levels of detail of one section. Panels on a wall float a
 * few hundredths in front of it, since two faces in one plane would flicker. Many positions lean
 * on each other as literal numbers, so a changed height or depth has to be followed through its
 * function.
 */
#include "bake/scenery/furniture.h"

#include "bake/kit/colors.h"

namespace pitwall::bake {
namespace {

constexpr Paint kDarkPanel = 0x2B3037;
constexpr Paint kConcrete = 0xD5DADE;
constexpr Paint kGlass = 0x3F6F96;

constexpr int kStandRows = 8;
constexpr std::array<Paint, 9> kShirts{0xE8372F, 0xE8372F, 0xF2F2F2, 0x4DAEF3, 0xF5CF3D,
                                       0xF39F49, 0x2BC26E, 0x323A8C, 0xF2F2F2};
constexpr std::array<Paint, 4> kSkins{0xF2C6A4, 0xF2C6A4, 0xD9A074, 0x8F5B3A};

/// An upright rectangle that faces -z.
void AddPanel(Shape& shape, Vec3 centre, Vec2 size, Paint paint) {
  const Vec3 right = kRight * size.x / 2.0f;
  const Vec3 up = kUp * size.y / 2.0f;
  shape.Polygon({centre - right - up, centre - right + up, centre + right + up, centre + right - up}, paint, -kForward);
}

/// The least that looks solid from in front, from above and along a row: three faces that meet in a corner.
void AddWedge(Shape& shape, Vec3 base, Vec2 size, Paint paint) {
  // The front edge lies 0.6 of the width ahead of the base, the back corners half a width to each
  // side: a body 0.72 wide is about 0.43 deep. There is no back and no underside.
  const Vec3 front = base - kForward * size.x * 0.6f;
  const Vec3 up = kUp * size.y;
  const Vec3 half = kRight * size.x / 2.0f;
  for (const Vec3 side : {base - half, base + half})
    shape.Polygon({front, front + up, side + up, side}, paint, -kForward);
  shape.Polygon({front + up, base - half + up, base + half + up}, paint);
}

/// The middle of the front edge of a row's floor.
Vec3 RowEdge(int row) { return {0, 1.6f + row * 0.7f, 0.3f + row * 1.15f}; }

// `fine` chooses between stepped rows with struts and a flag, and one sloping plane without them.
// Walls and roof are the same in both, so the silhouette holds between levels. `flag` has no
// effect on the coarse shell.
Shape StandShell(Paint accent, bool fine, Paint flag) {
  constexpr float kHalf = kStandSectionWidth / 2;
  const Vec3 along = kRight * kHalf;
  const Vec3 top = RowEdge(kStandRows);
  Shape stand;
  if (fine) {
    for (int row = 0; row < kStandRows; ++row) {
      const Vec3 edge = RowEdge(row);
      // 1.15 and 0.7 repeat the steps in RowEdge, so that each riser ends where the next floor
      // begins: row 0 starts at y 1.6, z 0.3, and its riser stands at z 1.45 and reaches y 2.3,
      // which is RowEdge(1).
      const Vec3 back = edge + kForward * 1.15f;
      stand.Polygon({edge - along, back - along, back + along, edge + along}, row % 2 ? 0x9BA4AE : 0xADB5BE);
      AddPanel(stand, back + kUp * 0.35f, {kStandSectionWidth, 0.7}, 0x8A939D);
    }
  } else {
    stand.Polygon({RowEdge(0) - along, top - along, top + along, RowEdge(0) + along}, 0x959EA8);
  }
  stand.Block({0, 0, 0.15}, {kStandSectionWidth, 2, 0.3}, kDarkPanel);
  AddPanel(stand, {0, 1.5, -0.04}, {kStandSectionWidth, 0.4}, accent);
  stand.Block({0, 0, top.z + 0.15f}, {kStandSectionWidth, 11, 0.3}, 0x77818C);
  for (const float x : {-kHalf, kHalf}) {
    stand.Polygon({{x, 0, 0.3}, {x, 2, 0.3}, {x, top.y + 0.4f, top.z}, {x, 0, top.z}}, 0x9BA4AE, kRight * x);
  }

  // Two bays with ridges at x = -2.5 and 2.5 and eaves at -5, 0 and 5. Each sheet climbs from an
  // eave to its ridge and is lower in front than at the back.
  for (const float x : {-kHalf / 2, kHalf / 2}) {
    for (const float eave : {x - kHalf / 2, x + kHalf / 2}) {
      stand.Sheet({{eave, 11.1, 10.4}, {eave, 9.7, 3}, {x, 10.2, 2.6}, {x, 11.7, 10.4}}, x < 0 ? accent : kChalk);
    }
  }
  if (!fine) return stand;
  for (const float x : {-kHalf, kHalf}) stand.Rod({x, 6.8, 9.2}, {x, 9.6, 3.4}, 0.13, kConcrete, 3);
  stand.Rod({0, 11, 9.8}, {0, 14.5, 9.8}, 0.09, kConcrete, 3);
  stand.Sheet({{0, 14.5, 9.8}, {2, 13.9, 9.8}, {0, 13.3, 9.8}}, flag);
  return stand;
}

}  // namespace

// A spectator is two wedges in the near level and one triangle in the same shirt in the middle
// one; the far level has coloured blocks instead. The draws follow a fixed order, so adding or
// dropping one changes the crowd and whatever the caller draws next.
std::vector<ModelBuilder::Level> StandSection(Paint accent, Random& random) {
  const auto pick = [&](const auto& paints) { return paints[random.Range(0, static_cast<int>(paints.size()))]; };
  const Paint flag = Glowing(pick(std::span(kShirts).subspan(3, 5)));
  Shape near = StandShell(accent, true, flag);
  Shape middle = StandShell(accent, false, flag);
  // Copied before the crowd goes in, so the far level starts from an empty shell.
  Shape far = middle;
  for (int row = 0; row < kStandRows; ++row) {
    // Eleven seats from -4.1 to 4.1. The limit is slightly higher, so that rounding in the sum
    // can't lose the last one.
    for (float x = -4.1f; x < 4.2f; x += 0.82f) {
      if (random.Value() < 0.12f) continue;
      const Vec3 seat = RowEdge(row) + Vec3(x, 0, 0.5);
      const Paint shirt = pick(kShirts);
      AddWedge(near, seat, {0.72, 0.8}, shirt);
      AddWedge(near, seat + kUp * 0.72f, {0.4, 0.42}, pick(kSkins));
      middle.Polygon({seat + Vec3(-0.5, 0.2, -0.3), seat + Vec3(0, 1.3, 0.2), seat + Vec3(0.5, 0.2, -0.3)}, shirt,
                     -kForward);
    }
  }
  for (int block = 0; block < 12; ++block) {
    // Three blocks across and four up: block 7 gives row 4 and x = -1.5. Each is 3 wide and two
    // rows high, so together they cover x from -4.5 to 4.5.
    const Vec3 foot = RowEdge(block / 3 * 2) + Vec3(block % 3 * 3 - 4.5f, 0.4, 0);
    const Vec3 head = foot + RowEdge(2) - RowEdge(0);
    far.Polygon({foot, head, head + kRight * 3.0f, foot + kRight * 3.0f},
                Lerp(pick(kShirts).color, Color::Hex(0x959EA8), 0.45f));
  }
  return {{near, 115}, {middle, 330}, {far}};
}

Shape TyrePile(Paint paint) {
  Shape pile;
  const auto ring = [](float y, float radius) { return Circle(kUp * y, radius, 6); };
  // Three rings make two bands: the lower stays dark, the upper and the cap take `paint`. The hole
  // is a disc 0.02 above the cap.
  pile.Loft(
      {ring(0, 0.52), ring(0.5, 0.52), ring(0.9, 0.52)},
      [&](int band, int) { return band == 0 ? Paint(0x2B2E33) : paint; }, {}, paint);
  pile.Polygon(ring(0.92, 0.28), 0x17181A);
  return pile;
}

Shape MarshalPost() {
  Shape post;
  post.Blob({0.4, 0.06, 0.3}, {6, 5}, kBlack.WithAlpha(0.3), 12);
  post.Block(Vec3(0), {2.6, 2.2, 2.2}, kChalk);
  // The windows are boxes pushed through the walls: this one shows 0.05 at the front, the next
  // 0.04 at either side.
  post.Box({0, 1.5, -0.2}, {2.1, 0.7, 1.9}, 0x27435C);
  post.Box({0, 1.5, 0}, {2.68, 0.7, 1.5}, 0x27435C);
  post.Box({0, 2.3, 0}, {3.2, 0.22, 2.8}, 0xF39F49);
  post.Add(Mechanic(0xF37A21), Pose::At({2.2, 0, -0.8}));
  return post;
}

Shape Floodlight() {
  Shape mast;
  mast.Cylinder(Vec3(0), 0.26, 0.14, 11, 4, kSteel);
  mast.Box({0, 11.4, 0}, {2.6, 1.2, 0.4}, kDarkPanel);
  for (const float x : {-0.8f, 0.0f, 0.8f}) AddPanel(mast, {x, 11.4, -0.24}, {0.6, 0.8}, Glowing(0xFFF6D8));
  return mast;
}

Shape BrakingBoard(int bars) {
  Shape board;
  board.Block(Vec3(0), {1.5, 1.9, 0.16}, kChalk);
  // From the top down, 0.45 apart: three bars sit at 1.55, 1.1 and 0.65. A fourth still fits at
  // 0.2, a fifth would sink into the ground.
  for (int bar = 0; bar < bars; ++bar) AddPanel(board, {0, 1.55f - bar * 0.45f, -0.11}, {1.1, 0.24}, kDarkPanel);
  return board;
}

Shape BillboardFrame(Vec2 size, float height) {
  Shape frame;
  // The front of this backing is at z = 0.1, which leaves the plane z = 0 free for the picture. It
  // shows as a border of 0.25 all round.
  frame.Box({0, height, 0.25}, {size + 0.5f, 0.3}, kDarkPanel);
  for (const float side : {-0.35f, 0.35f}) frame.Block({size.x * side, 0, 0.55}, {0.35, height, 0.35}, kSteel);
  return frame;
}

Shape StartGantry(float span) {
  constexpr float kSquare = 0.8f;
  constexpr float kBeam = 8;
  Shape face;
  const int squares = Saturate((span - 1) / kSquare);
  for (int i = 0; i < squares; ++i) {
    // A column gets only its light square, low and high in turn; the dark beam behind serves as
    // the other colour.
    AddPanel(face, {(i - (squares - 1) / 2.0f) * kSquare, kBeam + (i % 2 - 0.5f) * kSquare, -0.64}, Vec2(kSquare),
             Glowing(0xE4E6E8));
  }
  Shape gantry;
  gantry.Add(face);
  gantry.Add(face, Pose::At(Vec3(0), 180));
  gantry.Box(kUp * kBeam, {span + 1, 2.1, 1.2}, kDarkPanel);
  for (const float side : {-0.5f, 0.5f}) gantry.Block(kRight * span * side, {0.8, kBeam - 1, 1}, kConcrete);
  for (int light = -2; light <= 2; ++light) {
    gantry.Box({light * 1.05f, kBeam - 1.5f, -0.3}, {0.85, 0.9, 0.4}, 0x15171A);
    AddPanel(gantry, {light * 1.05f, kBeam - 1.5f, -0.53}, Vec2(0.5), 0xB3241E);
  }
  return gantry;
}

Shape Footbridge(float span, Paint accent) {
  constexpr float kDeck = 8;
  Shape bridge;
  bridge.Box(kUp * kDeck, {span, 2, 2.2}, accent);
  bridge.Box(kUp * (kDeck + 1.1f), {span, 0.2, 2.6}, kChalk);
  // Slanted stripes every 2.4, clear of both ends: a span of 20 gives seven, the first at -8 and
  // the last at 6.4.
  for (float x = 2 - span / 2; x < span / 2 - 3; x += 2.4f) {
    bridge.Prism({{x, kDeck - 0.6, 0}, {x + 0.6, kDeck + 0.6, 0}, {x + 1.5, kDeck + 0.6, 0}, {x + 0.9, kDeck - 0.6, 0}},
                 kForward * 2.3f, kChalk);
  }
  // The towers stand outside the span: for 20, their centres are at 11.3 and their inner faces at
  // 10.
  for (const float side : {-0.5f, 0.5f}) {
    bridge.Block(kRight * (span + 2.6f) * side, {2.6, kDeck + 1.6f, 3}, kConcrete, accent);
  }
  return bridge;
}

Shape PitGarage(float width, Paint team) {
  constexpr float kGroundFloor = 4;
  Shape garage;
  garage.Block(kForward * (kGarageDepth / 2), {width, kGroundFloor, kGarageDepth}, 0xE3E6E9, Paint(0xAEB5BD));
  for (const float side : {-0.25f, 0.25f}) AddPanel(garage, {width * side, 1.45, -0.04}, {width * 0.4f, 2.9}, 0x22262B);
  garage.Box({0, 3.5, -0.2}, {width - 0.5f, 0.75, 0.4}, team);
  garage.Block({0, kGroundFloor, 6.2}, {width, 2.4, 6.4}, kGlass);
  for (const float x : {-0.48f, -0.16f, 0.16f, 0.48f}) AddPanel(garage, {width * x, 5.2, 2.95}, {0.24, 2.4}, kChalk);
  garage.Box({0, 6.6, 5.8}, {width, 0.4, 8.4}, 0xE9ECEF);
  garage.Block({0, 6.8, 3}, {width - 2, 0.06, 1.2}, team);
  garage.Block({width * 0.2f, 6.8, 7.4}, {2, 0.7, 1.4}, kSteel);
  return garage;
}

Shape ControlTower(Paint accent) {
  const Vec3 centre = kForward * (kGarageDepth / 2);
  Shape tower;
  tower.Block(centre, {7, 9, 7}, 0xE3E6E9);
  tower.Box(centre + kUp * 7.0f, {7.1, 1, 7.1}, accent);
  // Each tier starts where the one below ends, at 9, 11.8 and 12.3, so a new height moves all that
  // is above it.
  tower.Cylinder(centre + kUp * 9.0f, 4.2, 5.2, 2.8, 8, kGlass);
  tower.Cylinder(centre + kUp * 11.8f, 5.8, 5.4, 0.5, 8, kChalk);
  tower.Cylinder(centre + kUp * 12.3f, 0.15, 0, 3, 3, kSteel);
  return tower;
}

Shape Transporter(Paint team) {
  Shape truck;
  truck.Block({0, 0, 0}, {2.3, 0.7, 11.6}, kCarbon);
  truck.Block({0, 0.7, -1.3}, {2.6, 2.8, 9.4}, team, kChalk);
  truck.Block({0, 0.7, 4.8}, {2.5, 2.2, 2.3}, team);
  truck.Box({0, 2.2, 5.4}, {2.56, 0.8, 1.2}, 0x1B2A38);
  return truck;
}

Shape Mechanic(Paint overalls) {
  Shape person;
  person.Block(Vec3(0), {0.42, 0.65, 0.28}, kCarbon);
  person.Block(kUp * 0.65f, {0.58, 0.6, 0.34}, overalls);
  person.Block(kUp * 1.27f, Vec3(0.32), kChalk);
  return person;
}

}  // namespace pitwall::bake
