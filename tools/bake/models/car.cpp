/*
 * Builds the car's meshes from tables of numbers and encodes them as .glb files. Bodywork goes
 * from Section through Rounded to AddBodywork, which lofts the rings and asks a callback for the
 * paint of each side. Parts with a twin are made for one half and mirrored. InAllDetails runs a
 * builder once for each Detail, so builders must cope with all three. Forward is +z, and cuts run
 * from front to back.
 */
#include "bake/models/car.h"

#include "bake/kit/colors.h"
#include "bake/kit/model_builder.h"

namespace pitwall::bake {
namespace {

constexpr Paint kOpening = 0x0C0D0E;
constexpr Paint kRubber = 0x2B2E33;
constexpr Paint kTread = 0x34373D;

// Fine ends at 12, Medium at 90, or 62 for the wheel. Shadow drops its patches under the wheels at
// kFineUntil too.
constexpr float kFineUntil = 12;
constexpr float kMediumUntil = 90;
constexpr float kMediumWheelUntil = 62;

/// A cut across a piece of bodywork.
struct Section {
  // Cuts are filled in by position, so a new field belongs at the end with a default, as `x` has.
  float z, halfWidth, bottom, top, x = 0;
};

/// The sides of a section, from the top round to the top.
enum class Side { Spine, Deck, Shoulder, Flank, Belly };

Outline Rounded(const Section& cut, Detail detail = Detail::Fine) {
  const float height = cut.top - cut.bottom;
  std::vector<Vec2> half{{0.3, cut.top},
                         {0.72, cut.top - height * 0.08f},
                         {1, cut.top - height * 0.32f},
                         {0.97, cut.bottom + height * 0.36f},
                         {0.6, cut.bottom}};
  if (detail == Detail::Coarse) half = {{0.8, cut.top}, {1, cut.bottom}};
  Outline ring;
  for (const Vec2 point : half) ring.emplace_back(cut.x + point.x * cut.halfWidth, point.y, cut.z);
  for (int i = half.size() - 1; i >= 0; --i) ring.emplace_back(cut.x - half[i].x * cut.halfWidth, half[i].y, cut.z);
  return ring;
}

void AddBodywork(Shape& car, const std::vector<Section>& cuts, Detail detail, Paint front,
                 const std::function<Paint(int, Side)>& paints) {
  using enum Side;
  // Entry i names the edge from point i to the next; the last closes the ring across the top.
  // Coarse rings have no Spine or Flank to paint.
  constexpr std::array kFineSides{Deck, Shoulder, Flank, Belly, Belly, Belly, Flank, Shoulder, Deck, Spine};
  constexpr std::array kCoarseSides{Shoulder, Belly, Shoulder, Deck};
  std::vector<Outline> rings;
  rings.reserve(cuts.size());
  for (const Section& cut : cuts) rings.push_back(Rounded(cut, detail));
  car.Loft(
      rings,
      [&](int ring, int side) {
        return paints(ring, detail == Detail::Coarse ? kCoarseSides[side] : kFineSides[side]);
      },
      front, kCarbon);
}

/// A flat part, drawn from the side as (z, y) points. Only the finest car gives thin ones a thickness.
void AddPlate(Shape& car, const std::vector<Vec2>& profile, float x, float width, Paint paint, Detail detail) {
  Outline outline;
  for (const Vec2 point : profile) outline.emplace_back(x, point.y, point.x);
  // Wing planes, 1.1 wide, stay solid in all details; a 0.035 end plate becomes a flat sheet below
  // Fine.
  detail == Detail::Fine || width > 0.1f ? car.Prism(outline, kRight * width, paint) : car.Sheet(outline, paint);
}

void AddTub(Shape& car, Detail detail) {
  std::vector<Section> cuts{{2.72, 0.07, 0.17, 0.23}, {2.35, 0.14, 0.17, 0.36}, {1.55, 0.2, 0.2, 0.56},
                            {0.9, 0.28, 0.14, 0.67},  {0.58, 0.33, 0.1, 0.69},  {0.46, 0.34, 0.1, 0.6},
                            {-0.2, 0.35, 0.1, 0.62},  {-0.3, 0.35, 0.1, 0.72},  {-1.05, 0.29, 0.1, 0.62},
                            {-2, 0.1, 0.2, 0.42}};
  // Widened to 0.75 to stand in for the side pods, which BodyWithoutWing leaves out here and which
  // reach 0.5 + 0.25 at z = -0.45. Five cuts make strips 0 to 3, so the cockpit test below matches
  // none of them.
  if (detail == Detail::Coarse) cuts = {cuts[0], cuts[1], cuts[4], {-0.4, 0.75, 0.1, 0.8}, cuts[9]};
  AddBodywork(car, cuts, detail, kTeamContrast, [&](int ring, Side side) {
    // Strips 4 and 5 run from z = 0.58 to -0.2. The comparison relies on Spine and Deck being the
    // first two values of Side.
    const bool cockpit = (ring == 4 || ring == 5) && side <= Side::Deck;
    if (side == Side::Belly) return kCarbon;
    return cockpit ? kOpening : ring == 0 || side == Side::Spine ? kTeamContrast : kTeamColor;
  });
}

void AddEngineCover(Shape& car, Detail detail) {
  AddBodywork(car,
              {{-0.26, 0.13, 0.72, 1.03}, {-0.5, 0.2, 0.56, 1.05}, {-1.05, 0.17, 0.5, 0.86}, {-1.85, 0.04, 0.38, 0.52}},
              detail, kTeamColor, [](int, Side side) { return side == Side::Spine ? kTeamContrast : kTeamColor; });
  // Lies 0.005 ahead of the first cut, as two faces in one plane would flicker.
  car.Polygon(Rounded({-0.255, 0.09, 0.83, 1}), kOpening, kForward);
  AddPlate(car, {{-0.62, 1.02}, {-1.55, 0.93}, {-1.75, 0.5}, {-0.9, 0.6}}, 0, 0.025, kTeamContrast, detail);
}

void AddRearWing(Shape& car, Detail detail) {
  AddPlate(car, {{-1.82, 0.87}, {-2.12, 0.9}, {-1.95, 0.82}}, 0, 1.1, kCarbon, detail);
  AddPlate(car, {{-2.08, 0.93}, {-2.36, 1.08}, {-2.37, 1.04}, {-2.16, 0.91}}, 0, 1.1, kTeamContrast, detail);
  for (const float x : {-0.56f, 0.56f}) {
    AddPlate(car, {{-1.8, 0.62}, {-1.76, 0.98}, {-1.95, 1.08}, {-2.4, 1.1}, {-2.42, 0.7}, {-2.2, 0.36}, {-2, 0.36}}, x,
             0.035, kTeamColor, detail);
  }
  if (detail == Detail::Coarse) return;
  AddPlate(car, {{-2, 0.42}, {-2.25, 0.5}, {-2.25, 0.46}}, 0, 1.1, kCarbon, detail);
  AddPlate(car, {{-1.75, 0.42}, {-1.95, 0.86}, {-2.08, 0.86}, {-1.98, 0.4}}, 0, 0.04, kCarbon, detail);
  car.Box({0, 0.3, -2.04}, {0.1, 0.1, 0.1}, Glowing(0xFF3B30));
}

void AddHelmet(Shape& car, Detail detail) {
  const int sides = detail == Detail::Fine ? 10 : 6;
  std::vector<Outline> rings;
  for (const Vec2 cut : {Vec2{0.62, 0.11}, {0.69, 0.15}, {0.745, 0.165}, {0.805, 0.15}, {0.86, 0.1}, {0.885, 0.03}}) {
    rings.push_back(Circle({0, cut.x, 0.04}, cut.y, sides));
  }
  const auto paints = [&](int ring, int side) {
    // Sides count from the circle's first point, so the front is at both ends of the range: 0, 1,
    // 8 and 9 of 10, or 0 and 5 of 6.
    const bool front = std::min(side, sides - 1 - side) < sides / 5;
    return ring == 2 && front ? Paint(0x101820) : ring == 1 ? kTeamColor : kChalk;
  };
  car.Loft(rings, paints, {}, kChalk);
}

/// What the car has once on each side: floor, side pod, suspension, halo and mirror.
Shape RightSide(Detail detail) {
  Shape side;
  const Outline floor{{0, 0.08, 1.05}, {0.3, 0.08, 1.05}, {0.84, 0.08, 0.6}, {0.88, 0.08, -1.05}, {0, 0.08, -1.6}};
  side.Prism(floor, kUp * 0.04f, kCarbon);
  side.Box({0.24, 0.08, -1.6}, {0.48, 0.038, 0.8}, kCarbon);

  AddBodywork(side,
              {{0.52, 0.19, 0.3, 0.55, 0.5},
               {0.15, 0.26, 0.14, 0.59, 0.52},
               {-0.45, 0.25, 0.11, 0.54, 0.5},
               {-1.05, 0.17, 0.11, 0.38, 0.38},
               {-1.6, 0.06, 0.11, 0.24, 0.22}},
              detail, kTeamColor, [](int ring, Side part) {
                const bool stripe = part == Side::Flank && (ring == 1 || ring == 2);
                return part == Side::Belly ? kCarbon : stripe ? kTeamContrast : kTeamColor;
              });
  side.Polygon(Rounded({0.525, 0.15, 0.35, 0.52, 0.51}), kOpening, kForward);

  const bool fine = detail == Detail::Fine;
  const auto strut = [&](Vec3 from, Vec3 to, float radius) {
    // Outside Fine, three sides replace five and the radius grows by half, 0.018 to 0.027, so thin
    // rods stay visible.
    side.Rod(from, to, fine ? radius : radius * 1.5f, kCarbon, fine ? 5 : 3);
  };
  for (const float z : {1.85f, 1.15f}) {
    strut({0.15, z > 1.5f ? 0.42 : 0.5, z}, {0.68, 0.46, 1.55}, 0.018);
    if (fine) strut({0.15, 0.25, z}, {0.68, 0.26, 1.55}, 0.018);
  }
  strut({0.1, 0.5, -1.15}, {0.62, 0.5, -1.58}, 0.02);
  strut({0.1, 0.4, -1.85}, {0.62, 0.5, -1.58}, 0.02);

  // Starts at x = 0, so that mirroring closes it into one hoop.
  const Outline halo{{0, 0.87, 0.52}, {0.16, 0.89, 0.42}, {0.27, 0.89, 0.12}, {0.29, 0.84, -0.18}, {0.29, 0.68, -0.36}};
  for (std::size_t i = 1; i < halo.size(); ++i) strut(halo[i - 1], halo[i], 0.028);
  if (!fine) return side;
  strut({0, 0.66, 0.76}, halo[0], 0.026);
  strut({0.26, 0.62, 0.62}, {0.46, 0.72, 0.6}, 0.012);
  side.Box({0.49, 0.74, 0.6}, {0.16, 0.06, 0.07}, kTeamColor);
  return side;
}

Shape FrontWing(Detail detail) {
  Shape half;
  // `leading` and `trailing` are (z, y) points at the root. Sweep moves the outer cuts back and
  // lifts the trailing edge: the lowest flap runs from z = 2.85 to 2.55 at the root, but from 2.68
  // to 2.38 at x = 0.96.
  const auto flap = [&](Vec2 leading, Vec2 trailing, float root, Paint paint) {
    std::vector<Outline> rings;
    for (const auto [x, sweep] : {std::pair{root, 0.0f}, {0.55f, 0.06f}, {0.96f, 0.17f}}) {
      const Vec3 front{x, leading.y, leading.x - sweep};
      const Vec3 back{x, trailing.y + sweep * 0.15f, trailing.x - sweep};
      rings.push_back({front, back, back - kUp * 0.025f, front - kUp * 0.025f});
    }
    if (detail == Detail::Fine) return half.Loft(rings, [&](int, int) { return paint; }, paint, paint);
    half.Sheet({rings[0][0], rings[0][1], rings[2][1], rings[2][0]}, paint);
  };
  flap({2.85, 0.1}, {2.55, 0.125}, 0, kCarbon);
  flap({2.6, 0.14}, {2.4, 0.19}, 0.1, kTeamColor);
  flap({2.41, 0.2}, {2.26, 0.275}, 0.13, kTeamContrast);
  AddPlate(half, {{2.72, 0.06}, {2.68, 0.18}, {2.3, 0.35}, {2.06, 0.35}, {2.06, 0.06}}, 0.97, 0.03, kTeamColor, detail);
  Shape wing;
  wing.AddMirrored(half);
  return wing;
}

Shape BodyWithoutWing(Detail detail) {
  Shape car;
  AddTub(car, detail);
  AddRearWing(car, detail);
  if (detail == Detail::Coarse) return car;
  AddEngineCover(car, detail);
  AddHelmet(car, detail);
  car.AddMirrored(RightSide(detail));
  return car;
}

Shape Body(Detail detail) {
  Shape car = BodyWithoutWing(detail);
  car.Add(FrontWing(detail));
  return car;
}

// Without the wing the patch shortens from 6.4 to 5.6 and its centre moves back from 0.15 to -0.1,
// so most of the loss is at the front.
std::string Shadow(bool withWing) {
  const Color shade = kBlack.WithAlpha(0.55);
  const Vec3 centre{0, 0.08, withWing ? 0.15 : -0.1};
  const Vec2 size{2.8, withWing ? 6.4 : 5.6};
  Shape near;
  near.Blob(centre, size, shade);
  for (const float x : {-0.83f, 0.83f}) {
    for (const float z : {1.55f, -1.58f}) near.Blob({x, centre.y, z}, {0.9, 1.3}, shade, 10);
  }
  Shape far;
  far.Blob(centre, size * 1.08f, shade, 12);
  return EncodeModel({{near, kFineUntil}, {far, 300}});
}

/// A disc of radius 1 for the track map.
Shape MapMarker() {
  Shape marker;
  marker.Polygon(Circle(Vec3(0), 0.7, 20), Glowing(kTeamColor));
  marker.Ring(Vec3(0), 0.7, 0.88, 20, Glowing(kChalk));
  marker.Ring(Vec3(0), 0.88, 1, 20, Glowing(0x16181A));
  return marker;
}

std::string InAllDetails(const std::function<Shape(Detail)>& build, float mediumUntil = kMediumUntil) {
  return EncodeModel(
      {{build(Detail::Fine), kFineUntil}, {build(Detail::Medium), mediumUntil}, {build(Detail::Coarse)}});
}

}  // namespace

Shape Wheel(Paint ring, Detail detail) {
  /// A circle on the wheel's side, and the paint between it and the next larger one.
  struct Band {
    float radius, x;
    Paint paint;
  };
  // Indexed by Detail's numeric value, like `sides` below, so Coarse, Medium and Fine must keep
  // their order. Bands go from the axle outwards.
  const std::array<std::vector<Band>, 3> kBands{{
      {{0, 0.5, kRubber}, {1, 0.5, kTread}},
      {{0, 0.4, 0x6B727C}, {0.56, 0.48, ring}, {0.76, 0.52, kRubber}, {1, 0.4, kTread}},
      {{0, 0.4, 0xE7E7E7},
       {0.16, 0.4, 0x8B929C},
       {0.17, 0.26, 0x15171A},
       {0.54, 0.22, 0x5C636D},
       {0.56, 0.5, 0xAAB1BA},
       {0.61, 0.5, kRubber},
       {0.7, 0.52, ring},
       {0.79, 0.52, kRubber},
       {0.91, 0.48, 0x303339},
       {1, 0.33, kTread}},
  }};
  const std::vector<Band>& bands = kBands[static_cast<int>(detail)];
  const int sides = std::array{5, 10, 16}[static_cast<int>(detail)];
  const int count = bands.size();

  // Built lying on its side, and stood up at the end.
  std::vector<Outline> rings;
  // Goes through the bands and then back, out along one face and in along the other. Coarse's two
  // bands give radii 0, 1, 1, 0 at heights 0.5, 0.5, -0.5, -0.5.
  for (int i = 0; i < 2 * count; ++i) {
    const Band& band = bands[std::min(i, 2 * count - 1 - i)];
    rings.push_back(Circle(kUp * (i < count ? band.x : -band.x), band.radius, sides));
  }
  Shape lying;
  lying.Loft(rings, [&](int i, int side) {
    // Strips are one fewer than rings, hence 2 and not 1: two bands give paints 0, 1, 0, with the
    // tread in the middle.
    const Paint paint = bands[std::min(i, 2 * count - 2 - i)].paint;
    return paint == ring && side % (sides / 2) == 0 ? kRubber : paint;  // The gaps show the wheel turning.
  });
  // Spokes bridge the recess between radii 0.17 and 0.54 on both faces; other details loop over an
  // empty outline.
  for (const Vec3 spoke : detail == Detail::Fine ? Circle(Vec3(0), 1, 8) : Outline()) {
    for (const Vec3 out : {kUp, -kUp})
      lying.Rod(spoke * 0.12f + out * 0.36f, spoke * 0.56f + out * 0.43f, 0.038, 0x9AA1AB, 3);
  }
  Shape wheel;
  // Turning by 90 degrees about z lays the axle from y onto x.
  wheel.Add(lying, {.angles = {0, 0, 90}});
  return wheel;
}

Files CarModels() {
  return {
      {"models/car/body.glb", InAllDetails(Body)},
      {"models/car/body-no-wing.glb", InAllDetails(BodyWithoutWing)},
      {"models/car/front-wing.glb", InAllDetails([](Detail detail) {
         // Brings the wing from its place on the car to the origin: y runs from 0.06 to 0.35 and z
         // from 2.06 to 2.85, so the middle is near y = 0.2, z = 2.45.
         Shape centred;
         centred.Add(FrontWing(detail), {{0, -0.2, -2.45}});
         return centred;
       })},
      {"models/car/wheel.glb",
       InAllDetails([](Detail detail) { return Wheel(kFittedCompound, detail); }, kMediumWheelUntil)},
      {"models/car/shadow.glb", Shadow(true)},
      {"models/car/shadow-no-wing.glb", Shadow(false)},
      {"models/car/marker.glb", EncodeModel({{MapMarker()}})},
  };
}

}  // namespace pitwall::bake
