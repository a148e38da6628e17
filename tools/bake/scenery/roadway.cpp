/*
 * Draws the road and its borders by joining cross-sections of the lap with quads. `Stretches` cuts
 * the lap into pieces, and `Asphalt` and `AddVerges` both walk that same list, so the road's edge
 * and the ground beside it break at the same samples and leave no cracks. Offsets across the track
 * are passed as functions of a sample, which lets a strip change its width from one end to the
 * other. `AddWall` also serves the pits, which build their own walls where `AddVerges` leaves the
 * barrier out.
 */
#include "bake/scenery/roadway.h"

#include "bake/kit/colors.h"
#include "bake/scenery/furniture.h"

namespace pitwall::bake {
namespace {

/// Samples to a stripe of mown grass or a panel of the barrier. A straight needs no finer cuts than that.
constexpr int kStripe = 4;
constexpr float kEdgeLine = 0.35f;
constexpr float kRubberHalfWidth = 2.6f;
constexpr float kRunOffWidth = 1.5f;
constexpr float kWallHeight = 0.95f;
constexpr float kFenceHeight = 3.2f;
constexpr float kChunk = 150;

/// A piece of the lap that is drawn straight.
struct Stretch {
  // The samples are references into the layout, which has to outlive the stretch.
  int index;
  const TrackSample& from;
  const TrackSample& to;

  bool IsOddStripe() const { return index / kStripe % 2; }

  /// The quad between two offsets, each given as a function of a sample.
  Outline Strip(const auto& inner, const auto& outer, float innerY, float outerY) const {
    // The corners run from inner to outer at `from`, then from outer to inner at `to`. `Asphalt`
    // lists its gradient's colours in this order.
    return {from.At(inner(from)) + kUp * innerY, from.At(outer(from)) + kUp * outerY, to.At(outer(to)) + kUp * outerY,
            to.At(inner(to)) + kUp * innerY};
  }
};

std::vector<Stretch> Stretches(const TrackLayout& layout) {
  // Only straight samples without kerb or gravel on either side may be merged, since a longer quad
  // would cut across a bend or a changing verge.
  const auto isPlain = [](const TrackSample& sample) {
    const auto isBare = [](const Verge& verge) { return !verge.kerb && verge.gravel == 0; };
    return sample.curvature == 0 && std::ranges::all_of(sample.verges, isBare);
  };
  std::vector<Stretch> stretches;
  for (int i = 0, length = 1; i < layout.Count(); i += length) {
    // A merged stretch starts on a multiple of `kStripe` and so never straddles two stripes or
    // panels. Ten plain samples give 0 to 4, 4 to 8, 8 to 9 and 9 to 10, where the last one ends
    // at the sample that closes the lap.
    const bool plain = i % kStripe == 0 && i + kStripe <= layout.Count() &&
                       std::ranges::all_of(std::span(layout.samples).subspan(i, kStripe), isPlain);
    length = plain ? kStripe : 1;
    stretches.push_back({i, layout.Sample(i), layout.Sample(i + length)});
  }
  return stretches;
}

/// A rectangle painted on the main straight.
void AddMarking(Shape& road, const TrackLayout& layout, Vec2 centre, Vec2 size, Paint paint) {
  // x runs along the track and y across it, for `centre` as for `size`.
  const auto corner = [&](float along, float across) {
    return layout.OnMainStraight(centre.x + along * size.x, centre.y + across * size.y) + kUp * kMarkingLevel;
  };
  road.Polygon({corner(-0.5, -0.5), corner(0.5, -0.5), corner(0.5, 0.5), corner(-0.5, 0.5)}, paint);
}

void AddStartMarkings(Shape& road, const TrackLayout& layout) {
  const TrackSample& line = layout.samples[0];
  const int squares = RoundToInt(line.halfWidth * 2.4f);
  // The squares exactly fill the width between the edge lines: with a half width of 6 there are 14
  // of them, each about 0.81 wide.
  const float square = 2 * (line.halfWidth - kEdgeLine) / squares;
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < squares; ++i) {
      AddMarking(road, layout, Vec2(row - 1, i - (squares - 1) / 2.0f) * square, Vec2(square),
                 (row + i) % 2 ? kChalk : kCarbon);
    }
  }
  for (const Vec3 slot : layout.gridSlots) {
    // Grid slots are points in the world, while `AddMarking` wants distances along and across from
    // the start line.
    const Vec2 at{glm::dot(slot - line.centre, line.forward), glm::dot(slot - line.centre, line.right)};
    AddMarking(road, layout, at + Vec2(2.6, 0), {0.24, 2.8}, kChalk);
    for (const float side : {-1.3f, 1.3f}) AddMarking(road, layout, at + Vec2(1.8, side), {1.4, 0.2}, kChalk);
  }
}

/// Pairs of black lines where cars brake for a slow corner.
void AddSkidMarks(Shape& road, const Site& site, const TrackCorner& corner) {
  constexpr int kLength = 14;
  // Starts are in samples relative to the corner's first. The first pair straddles the racing line
  // and ends before the corner; the second lies toward the corner's side and runs 5 samples into
  // it.
  for (const auto [start, beside] :
       {std::pair{-16, -0.62f}, {-16, 0.62f}, {-9, 1.3f * corner.side}, {-9, 2.5f * corner.side}}) {
    const auto edge = [&](int step, float side) {
      const TrackSample& sample = site.layout.Sample(corner.first + start + step);
      // The sine tapers a mark at both ends: about 0.04 wide at the first and last step, 0.37 near
      // the middle.
      const float halfWidth = 0.02f + 0.17f * std::sin(glm::pi<float>() * step / kLength);
      return sample.At(sample.line + beside + side * halfWidth) + kUp * kMarkingLevel;
    };
    for (int i = 0; i < kLength; i += 2) {
      road.Polygon({edge(i, -1), edge(i, 1), edge(i + 2, 1), edge(i + 2, -1)}, site.landscape.road * 0.74f);
    }
  }
}

void AddGround(Site& site, Shape& ground, const Stretch& stretch, int side) {
  const Landscape& land = site.landscape;
  // Each of these is an offset from the centre.
  const auto out = [side](auto width) {
    return [=](const TrackSample& sample) { return side * (sample.halfWidth + width(sample.VergeOn(side))); };
  };
  const auto edge = out([](const Verge&) { return 0.0f; });
  const auto kerb = out([](const Verge&) { return kKerbWidth; });
  // Without gravel this falls together with `edge` and `gravel`, so the first two strips have no
  // width and the mown ground begins at the road.
  const auto runOff = out([](const Verge& verge) { return std::min(verge.gravel, kKerbWidth + kRunOffWidth); });
  const auto gravel = out([](const Verge& verge) { return verge.gravel; });
  // The extra 0.3 carries the ground under the barrier, whose foot reaches from -0.1 to 0.65
  // around its line.
  const auto barrier = out([](const Verge& verge) { return verge.barrier + 0.3f; });

  const bool hasKerb = stretch.from.VergeOn(side).kerb;
  const Paint rest = !land.city ? land.verge : hasKerb ? land.runOff : land.shore;
  ground.Polygon(stretch.Strip(edge, runOff, kVergeLevel, kVergeLevel), land.runOff);
  // Draws from the site's shared random sequence even if the strip has no width. Adding or
  // dropping a draw changes everything random that is made afterwards.
  ground.Polygon(stretch.Strip(runOff, gravel, kVergeLevel, kVergeLevel),
                 land.gravel * site.random.Range(0.98f, 1.02f));
  ground.Polygon(stretch.Strip(gravel, barrier, kVergeLevel, kVergeLevel),
                 rest * (stretch.IsOddStripe() ? 1.025f : 0.975f));
  // A sample with a kerb is never merged into a longer stretch, so the index goes up by one here
  // and the colours alternate.
  if (hasKerb) ground.Polygon(stretch.Strip(edge, kerb, 0, 0.05), stretch.index % 2 ? land.kerb : kChalk);
}

// A positive `inset` moves the point from the barrier toward the track.
Vec3 BarrierAt(const TrackSample& sample, int side, float inset = 0) {
  return sample.At(side * (sample.halfWidth + sample.VergeOn(side).barrier - inset)) + kUp * kGroundLevel;
}

void AddFence(Shape& fences, Vec3 from, Vec3 to, bool withPost) {
  if (withPost) fences.Rod(from + kUp * kWallHeight, from + kUp * kFenceHeight, 0.08, 0x8D969F, 3);
  for (const float height : {2.1f, kFenceHeight - 0.1f}) {
    fences.Sheet({from + kUp * height, to + kUp * height, to + kUp * (height + 0.08f), from + kUp * (height + 0.08f)},
                 Glowing(0x9AA3AB));
  }
}

void AddTyreWalls(Site& site) {
  constexpr float kPileWidth = 0.98f;
  constexpr float kPilesUntil = 90;
  constexpr int kPilesToAColor = 5;
  const TrackLayout& layout = site.layout;
  const std::array paints{site.landscape.kerb, kChalk};

  // A row of one colour is one piece: tyres from near by, a plain block from afar.
  std::vector<ModelBuilder::Stamp> rows;
  for (const Paint paint : paints) {
    Shape piles;
    for (int i = 0; i < kPilesToAColor; ++i) piles.Add(TyrePile(paint), {kForward * (i + 0.5f) * kPileWidth});
    Shape block;
    block.Block(kForward * (kPilesToAColor * kPileWidth / 2), {0.9, 0.95, kPilesToAColor * kPileWidth}, paint * 0.85f);
    rows.push_back(site.model.Define({{piles, kPilesUntil}, {block, 500}}));
  }

  // Tyres go on the outside of the slower corners, hence `-corner.side`, and 0.8 in front of the
  // barrier.
  for (const TrackCorner& corner : layout.corners) {
    if (corner.speed > 0.75f || site.landscape.city) continue;
    const auto along = [&](float at) {
      const int i = Saturate(std::floor(at));
      return Lerp(BarrierAt(layout.Sample(i), -corner.side, 0.8), BarrierAt(layout.Sample(i + 1), -corner.side, 0.8),
                  at - i);
    };
    int count = 0;
    Vec3 start = along(corner.first);
    // Feels its way forward in steps of a fiftieth of a sample until a whole row of 4.9 fits, as
    // samples need not lie a row's length apart. What is left at the end of the corner, shorter
    // than a row, stays open.
    for (float at = corner.first; at < corner.last; at += 0.02f) {
      const Vec3 end = along(at);
      if (glm::distance(start, end) < kPilesToAColor * kPileWidth) continue;
      site.model.Place(rows[count++ % 2], Pose::At(start + kUp * 0.1f, Heading(end - start)));
      start = end;
    }
  }
}

}  // namespace

Shape Asphalt(const Site& site) {
  Shape road;
  const auto across = [](float share, float inset) {
    return [=](const TrackSample& sample) { return share * (sample.halfWidth - inset); };
  };
  const auto rubber = [](float offset) {
    return [=](const TrackSample& sample) {
      // Keeps the rubber between the edge lines. With a half width of 6 and the racing line at
      // 4.5, the outer limit of 7.1 becomes 5.65, and the clean strip on that side shrinks to
      // nothing.
      return std::clamp(sample.line + offset, kEdgeLine - sample.halfWidth, sample.halfWidth - kEdgeLine);
    };
  };
  for (const Stretch& stretch : Stretches(site.layout)) {
    const Paint clean = site.landscape.road * (stretch.IsOddStripe() ? 1.012f : 0.995f);
    const Paint worn = clean * 0.89f;
    for (const float side : {-1.0f, 1.0f}) {
      road.Polygon(stretch.Strip(across(side, 0), across(side, kEdgeLine), 0, 0), kChalk);
      road.Polygon(stretch.Strip(across(side, kEdgeLine), rubber(side * kRubberHalfWidth), 0, 0), clean);
      // Clean at the band's outer limit and worn on the racing line; the two sides meet there in
      // the same dark tone.
      road.Gradient(stretch.Strip(rubber(side * kRubberHalfWidth), rubber(0), 0, 0),
                    std::array{clean, worn, worn, clean});
    }
  }
  AddStartMarkings(road, site.layout);
  for (const TrackCorner& corner : site.layout.corners) {
    if (corner.speed < 0.65f) AddSkidMarks(road, site, corner);
  }
  return road;
}

void AddVerges(Site& site) {
  const std::array<Paint, 4> panels{0xE9ECEF, site.landscape.accent, 0xE9ECEF, 0x2B3037};
  Shape solid;
  Shape fences;
  for (const Stretch& stretch : Stretches(site.layout)) {
    for (const int side : {-1, 1}) {
      AddGround(site, solid, stretch, side);
      // The ground is laid before this test, so it continues through the pits. Only a stretch with
      // both ends in the pits goes without a barrier.
      if (stretch.from.VergeOn(side).pit && stretch.to.VergeOn(side).pit) continue;
      const Vec3 from = BarrierAt(stretch.from, side);
      const Vec3 to = BarrierAt(stretch.to, side);
      AddWall(solid, from, to, stretch.from.right * float(side), stretch.to.right * float(side),
              panels[stretch.index / kStripe % 4]);
      // In a city both sides are fenced, elsewhere only the one away from the pits. Posts stand
      // once to a stripe.
      if (site.landscape.city || side != site.layout.pit.side) AddFence(fences, from, to, stretch.index % kStripe == 0);
    }
  }
  site.model.AddInChunks(solid, kChunk);
  site.model.AddInChunks(fences, 60, {0, 130});
  AddTyreWalls(site);
}

// Each end has its own outward direction, so neighbouring lengths that share a point and a
// direction join without a gap in a bend.
void AddWall(Shape& shape, Vec3 from, Vec3 to, Vec3 outwardFrom, Vec3 outwardTo, Paint paint) {
  const auto strip = [&](Vec2 low, Vec2 high) {
    return Outline{from + outwardFrom * low.x + kUp * low.y, from + outwardFrom * high.x + kUp * high.y,
                   to + outwardTo * high.x + kUp * high.y, to + outwardTo * low.x + kUp * low.y};
  };
  // The points given lie at `kGroundLevel`, so the top comes to y = `kWallHeight`.
  const float top = kWallHeight - kGroundLevel;
  shape.Polygon(strip({-0.1, 0}, {0.1, top}), paint, -outwardFrom);
  shape.Polygon(strip({0.1, top}, {0.45, top}), 0xE3E6E9);
  shape.Polygon(strip({0.65, 0}, {0.45, top}), paint, outwardFrom);
}

}  // namespace pitwall::bake
