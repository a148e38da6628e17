/*
 * Lays out the pits in two coordinates of the main straight, the distance past the start line and
 * the distance out toward the pit side, so that the same code serves a lane on either side of the
 * track. `PitFrame` converts between these and the world. The lane's surface is returned as a
 * shape to join the road, while walls, tower and paddock go straight into the site's model. A
 * team's garage is built around its own origin and set down by separate poses, and both sides must
 * agree that this origin is the middle of the garage's front.
 */
#include "bake/scenery/pits.h"

#include "bake/kit/colors.h"
#include "bake/scenery/furniture.h"
#include "bake/scenery/roadway.h"

namespace pitwall::bake {
namespace {

// From the lane's middle, away from the track.
constexpr float kGarageFront = 7.5f;
// Negative, so toward the track: 1 beyond the lane's near edge.
constexpr float kPitWall = -PitLane::kHalfWidth - 1;

/// Places in the pits, as a distance past the start line and one from the road's centre toward the pits.
struct PitFrame {
  // Members are initialised in the order of their declaration, so `pit` has to stay above `lane`,
  // which reads it. The frame keeps references, so the layout must outlive it.
  explicit PitFrame(const TrackLayout& layout) : layout(layout), pit(layout.pit), lane(std::abs(pit.offset)) {}

  Vec3 At(float along, float out, float y) const { return layout.OnMainStraight(along, out * pit.side) + kUp * y; }
  // The inverse of `At` with the height dropped: x is the distance past the start line, y the
  // distance out.
  Vec2 Of(Vec3 point) const {
    const Vec3 away = point - layout.samples[0].centre;
    return {glm::dot(away, layout.samples[0].forward), glm::dot(away, Outward())};
  }
  Vec3 Outward() const { return layout.samples[0].right * static_cast<float>(pit.side); }
  Pose Facing(float along, float out) const { return Pose::At(At(along, out, kPitLevel), Heading(Outward())); }
  Outline Area(Vec2 min, Vec2 max, float y) const {
    return {At(min.x, min.y, y), At(max.x, min.y, y), At(max.x, max.y, y), At(min.x, max.y, y)};
  }
  /// How far out the cars drive.
  float RouteAt(float along) const {
    // The way in ends at `lane`, and its result is where the way out begins. This relies on
    // `InverseLerp` staying between 0 and 1, which holds the part from `laneStart` to `laneEnd` at
    // `lane`.
    const float in = Lerp(Of(pit.route[0]).y, lane, InverseLerp(pit.entry, pit.laneStart, along));
    return Lerp(in, Of(pit.route[3]).y, InverseLerp(pit.laneEnd, pit.merge, along));
  }
  // Needs at least two boxes, and takes the gap between the first two for all of them.
  float BoxSpacing() const { return glm::distance(pit.boxes[0], pit.boxes[1]); }
  /// From the beginning of the first garage to the end of the last.
  Vec2 Garages() const {
    return {Of(pit.boxes.front()).x - BoxSpacing() / 2, Of(pit.boxes.back()).x + BoxSpacing() / 2};
  }

  const TrackLayout& layout;
  const PitLane& pit;
  const float lane;
};

/// From `from` to `to` along the straight, at the distance that `out` gives.
void AddWallAlong(Shape& shape, const PitFrame& frame, float from, float to, const std::function<float(float)>& out,
                  Paint accent) {
  // Panels are at most 6 long: a wall of 50 gets 9 panels of about 5.6. If `to` is not beyond
  // `from` the loop below draws nothing, and `point` never divides by zero.
  const int panels = Saturate(std::ceil((to - from) / 6));
  const auto point = [&](int i) {
    const float along = Lerp(from, to, static_cast<float>(i) / panels);
    return frame.At(along, out(along), kGroundLevel);
  };
  for (int i = 0; i < panels; ++i)
    AddWall(shape, point(i), point(i + 1), frame.Outward(), frame.Outward(), i % 2 ? accent : 0xE9ECEF);
}

}  // namespace

Shape PitAsphalt(const Site& site) {
  constexpr float kHalf = PitLane::kHalfWidth;
  constexpr float kLine = 0.25f;
  const PitFrame frame(site.layout);
  const PitLane& pit = frame.pit;
  const Paint asphalt = site.landscape.road * 1.06f;
  Shape lane;
  for (const auto [from, to] :
       {std::pair{pit.entry, pit.laneStart}, {pit.laneStart, pit.laneEnd}, {pit.laneEnd, pit.merge}}) {
    const auto strip = [&](float inner, float outer, Paint paint) {
      lane.Polygon(
          {frame.At(from, frame.RouteAt(from) + inner, kPitLevel),
           frame.At(from, frame.RouteAt(from) + outer, kPitLevel), frame.At(to, frame.RouteAt(to) + outer, kPitLevel),
           frame.At(to, frame.RouteAt(to) + inner, kPitLevel)},
          paint);
    };
    // An exact comparison of floats works here, because `from` is a copy of that very value.
    const bool besideBoxes = from == pit.laneStart;
    const float outer = besideBoxes ? PitLane::kBoxInset / 2 : kHalf;
    strip(-kHalf, kLine - kHalf, kChalk);
    strip(kLine - kHalf, outer - kLine, asphalt);
    strip(outer - kLine, outer, kChalk);
    strip(outer, kGarageFront, 0x9AA0A8);
  }
  for (const Vec3 box : pit.boxes) {
    const Vec2 at = frame.Of(box);
    const Vec2 half{1.9, 1.2};
    for (const float side : {-1.0f, 1.0f}) {
      lane.Polygon(frame.Area(at + Vec2(half.x * side - 0.08f, -half.y), at + Vec2(half.x * side + 0.08f, half.y), 0),
                   0xF5CF3D);
      lane.Polygon(frame.Area(at + Vec2(-half.x, half.y * side - 0.08f), at + Vec2(half.x, half.y * side + 0.08f), 0),
                   0xF5CF3D);
    }
  }
  return lane;
}

void AddPits(Site& site) {
  const PitFrame frame(site.layout);
  const PitLane& pit = frame.pit;
  const Paint accent = site.landscape.accent;
  const Vec2 garages = frame.Garages();
  const float front = frame.lane + kGarageFront;
  Shape pits;

  // The wall keeps to the ordinary barrier's line until the pit route needs more room, then swings
  // out with it.
  const auto outerWall = [&](float along) {
    const TrackSample& sample = site.layout.Sample(RoundToInt(along / site.layout.spacing));
    return std::max(sample.halfWidth + sample.VergeOn(pit.side).barrier, frame.RouteAt(along) + kGarageFront);
  };
  // The outer wall leaves a gap for the garages and 9 more behind them, where the control tower
  // stands at 5.
  AddWallAlong(pits, frame, pit.entry, garages.x, outerWall, accent);
  AddWallAlong(pits, frame, garages.y + 9, pit.merge, outerWall, accent);
  AddWallAlong(pits, frame, pit.laneStart + 2, pit.laneEnd - 2, [&](float) { return frame.lane + kPitWall; }, accent);
  pits.Add(ControlTower(accent), frame.Facing(garages.y + 5, front));

  const Vec2 paddockEnd{garages.y + 12, frame.lane + PitLane::kDepth};
  pits.Polygon(frame.Area({garages.x - 8, front}, paddockEnd, kVergeLevel), 0x858B94);
  site.model.AddInChunks(pits, 150);
}

std::vector<ModelBuilder::Level> TeamPit(bool shortLane) {
  const float width = shortLane ? 8.4f : 12;
  Shape pit = PitGarage(width, kTeamColor);
  for (const float x : {-0.36f, -0.14f, 0.14f, 0.36f})
    pit.Add(Mechanic(kTeamColor), Pose::At({x * width, 0, -1.9 + x}, x * 90));
  pit.Add(TyrePile(kCarbon), Pose::At({0, 0, -0.8}));
  pit.Add(Transporter(kTeamColor), Pose::At({0, 0, kGarageDepth + 3.6f}, 70, 0.7));

  // The team's perch on the pit wall.
  const float perch = kPitWall - kGarageFront - 1.1f;
  // `perch` is relative to the garage's front, where z grows away from the track. `kPitWall`
  // counts from the lane's middle, hence the subtraction of `kGarageFront`; the last 1.1 puts the
  // perch on the track's side of the wall line.
  pit.Block({0, 0, perch}, {3.4, 1.2, 1.2}, kCarbon);
  pit.Box({0, 2.3, perch}, {3.8, 0.16, 1.8}, kTeamColor);
  for (const float x : {-1.6f, 1.6f}) pit.Rod({x, 1.2, perch}, {x, 2.3, perch}, 0.07, kSteel, 3);
  // Crew, tyres, transporter and perch belong to the first level only; beyond 200 the bare garage
  // remains.
  return {{pit, 200}, {PitGarage(width, kTeamColor)}};
}

std::vector<Pose> TeamPitPoses(const TrackLayout& layout) {
  const PitFrame frame(layout);
  std::vector<Pose> poses;
  // One garage serves two boxes and stands midway between them: with boxes at 100 and 114 it is
  // centred on 107.
  for (std::size_t box = 0; box < layout.pit.boxes.size(); box += 2) {
    poses.push_back(
        frame.Facing(frame.Of(layout.pit.boxes[box]).x + frame.BoxSpacing() / 2, frame.lane + kGarageFront));
  }
  return poses;
}

}  // namespace pitwall::bake
