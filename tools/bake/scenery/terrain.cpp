/*
 * Builds the land, water and mountains as one shape, which goes into the site's model in chunks at
 * the end. A jittered grid of heights, fine near the circuit and coarser towards the horizon, is
 * split into triangles, and each triangle is cut at fixed heights into bands of water, shore,
 * ground cover and snow. Mountains are separate rings of facets set around that land. Every
 * variation is drawn from the site's one random sequence, so adding, dropping or reordering a draw
 * changes whatever is baked after it.
 */
#include "bake/scenery/terrain.h"

namespace pitwall::bake {
namespace {

constexpr float kCell = 23;
/// Cells keep their size this far around the circuit, then grow out to the horizon.
constexpr float kFineMargin = 170;
constexpr float kGrowth = 1.32f;
constexpr float kHorizon = 2300;
// Lies between `kWaterLevel` and `kGroundLevel`, so the flat land around the circuit gets ground
// cover and not shore.
constexpr float kShoreTop = -0.35f;
constexpr float kChunk = 260;
constexpr Paint kSnow = 0xF4F7FA;

// From 0 to 50 the even lines are 0, 23, 46 and 69, so the last one reaches `to` or passes it. The
// steps outward are then 30.4, 40.1 and so on, the same on both sides, which is why testing the
// last line is enough to end both.
std::vector<float> GridLines(float from, float to) {
  std::vector<float> lines;
  for (float at = from; at < to + kCell; at += kCell) lines.push_back(at);
  for (float step = kCell * kGrowth; lines.back() < kHorizon; step *= kGrowth) {
    lines.insert(lines.begin(), lines.front() - step);
    lines.push_back(lines.back() + step);
  }
  return lines;
}

/// The part of a convex polygon that is above `height` (`sign` 1) or below it (-1).
Outline Cut(const Outline& polygon, float height, float sign) {
  // Stays empty if no corner is strictly on the wanted side.
  Outline kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec3 from = polygon[i];
    const Vec3 to = polygon[(i + 1) % polygon.size()];
    const bool keepsFrom = (from.y - height) * sign > 0;
    if (keepsFrom) kept.push_back(from);
    // An edge that crosses gets a new corner at the crossing: from -2 to 0 with the cut at -1,
    // that is halfway. The two ends differ in height whenever this runs, so the division is never
    // by zero.
    if (keepsFrom != ((to.y - height) * sign > 0)) kept.push_back(Lerp(from, to, (height - from.y) / (to.y - from.y)));
  }
  return kept;
}

// The first cut leaves the polygon convex, as the second needs it to be.
Outline Between(const Outline& polygon, float bottom, float top) { return Cut(Cut(polygon, bottom, 1), top, -1); }

/// The bed is lifted to the surface, and its depth becomes the water's colour.
void AddWater(Shape& terrain, Outline bed, Paint water) {
  const Color shallows = Lerp(water.color, Color::Hex(0xB4F0E6), 0.55f);
  std::vector<Paint> paints;
  // The depth has to be read before the corner is flattened. The blend is measured against a depth
  // of 5, so a corner 2.5 below the surface enters the easing at 0.5.
  for (Vec3& corner : bed) {
    paints.emplace_back(Lerp(shallows, water.color, EaseOut((kWaterLevel - corner.y) / 5)));
    corner.y = kWaterLevel;
  }
  terrain.Gradient(bed, paints);
}

// Takes a triangle. The bands share their cutting heights, so they meet without gap or overlap,
// and a band that the triangle doesn't reach is an empty outline.
void AddFacet(Site& site, Shape& terrain, const Outline& facet) {
  const Landscape& land = site.landscape;
  const Vec3 middle = (facet[0] + facet[1] + facet[2]) / 3.0f;
  const float shade = site.random.Range(0.972f, 1.028f);
  // Drawn once per facet and used for both cuts below. The variation between facets makes the edge
  // of the snow ragged.
  const float snowLine = land.snowLine * site.random.Range(0.92f, 1.08f);
  const float patch = glm::smoothstep(0.4f, 0.7f, site.Noise(middle, 150));
  // Bare rock fades in around the tree line: with a tree line of 100 it starts at 80 and is
  // complete at 125.
  const float bare = glm::smoothstep(land.treeLine * 0.8f, land.treeLine * 1.25f, middle.y);
  const Paint cover = Lerp(Lerp(land.ground.color, land.patches.color, patch),
                           land.mountains.paint.color * Color{1.2, 1.15, 1.1}, bare);

  AddWater(terrain, Cut(facet, kWaterLevel, -1), land.water * Lerp(1.0f, shade, 0.5f));
  terrain.Polygon(Between(facet, kWaterLevel, kShoreTop), land.shore * shade);
  terrain.Polygon(Between(facet, kShoreTop, snowLine), cover * shade);
  terrain.Polygon(Cut(facet, snowLine, 1), kSnow * shade);
}

// All corners are made before any facet, so neighbouring cells share the same jittered points and
// no cracks open between them.
void AddLand(Site& site, Shape& terrain) {
  const Rect fine = site.layout.bounds.Grown(kFineMargin);
  const std::vector<float> xs = GridLines(fine.min.x, fine.max.x);
  std::vector<Outline> rows;
  for (const float z : GridLines(fine.min.y, fine.max.y)) {
    Outline& row = rows.emplace_back();
    for (const float x : xs) {
      // With at most 4 either way in a cell of at least 23, neighbouring lines stay 15 or more
      // apart and cells can't fold over.
      const Vec3 point{x + site.random.Range(-4.0f, 4.0f), 0, z + site.random.Range(-4.0f, 4.0f)};
      row.push_back(point + kUp * site.Height(point));
    }
  }
  for (std::size_t z = 1; z < rows.size(); ++z) {
    for (std::size_t x = 1; x < xs.size(); ++x) {
      Outline cell{rows[z - 1][x - 1], rows[z][x - 1], rows[z][x], rows[z - 1][x]};
      // Starting every other cell one corner later turns its diagonal, as on a chequerboard, so
      // the splits don't all run one way. The winding stays the same.
      if ((x + z) % 2) std::ranges::rotate(cell, cell.begin() + 1);
      AddFacet(site, terrain, {cell[0], cell[1], cell[2]});
      AddFacet(site, terrain, {cell[0], cell[2], cell[3]});
    }
  }
}

// The first ring lies a tenth of the height below the foot, which hides the base in the ground.
// The last has radius 0 and therefore no roughness, so its seven points meet in one summit. A peak
// 100 high has its rings at about -10, 38, 72 and 100.
void AddMountain(Site& site, Shape& terrain, Vec3 foot, float height) {
  constexpr int kSides = 7;
  const Landscape::Mountains& kind = site.landscape.mountains;
  const float radius =
      kind.flatTopped ? site.random.Range(90.0f, 190.0f) : 120 + height * site.random.Range(0.7f, 1.1f);
  // Shares of the height and of the radius.
  const std::vector<Vec2> profile = kind.flatTopped
                                        ? std::vector<Vec2>{{-0.1, 1.15}, {0.45, 0.66}, {0.95, 0.58}, {1, 0}}
                                        : std::vector<Vec2>{{-0.1, 1.1}, {0.38, 0.56}, {0.72, 0.24}, {1, 0}};
  std::vector<Outline> rings;
  for (const Vec2 level : profile) {
    Outline& ring = rings.emplace_back(Circle(foot + kUp * level.x * height, level.y * radius, kSides));
    const float rough = level.y * radius * 0.22f;
    for (Vec3& point : ring) {
      point += Vec3{site.random.Range(-rough, rough), kind.flatTopped ? 0 : site.random.Range(-0.5f, 0.5f) * rough,
                    site.random.Range(-rough, rough)};
    }
  }
  for (std::size_t ring = 1; ring < rings.size(); ++ring) {
    for (int side = 0, last = kSides - 1; side < kSides; last = side++) {
      const Outline& low = rings[ring - 1];
      const Outline& high = rings[ring];
      for (const Outline& facet :
           {Outline{low[last], low[side], high[side]}, Outline{low[last], high[side], high[last]}}) {
        const float shade = site.random.Range(0.93f, 1.07f);
        const float snowLine = site.landscape.snowLine * site.random.Range(1.0f, 1.25f);
        // Points away from the axis and upward, to tell the outer side of the slope from the
        // inner.
        const Vec3 outward = facet[0] - foot + kUp * radius;
        terrain.Polygon(Cut(facet, snowLine, -1), kind.paint * shade, outward);
        terrain.Polygon(Cut(facet, snowLine, 1), kSnow, outward);
      }
    }
  }
}

void AddMountains(Site& site, Shape& terrain) {
  const Landscape::Mountains& kind = site.landscape.mountains;
  const Vec2 reach = site.layout.bounds.Size() / 2.0f;
  for (const Vec3 direction : Circle(Vec3(0), 1, kind.flatTopped ? 22 : 46)) {
    // Taller ranges stand further out, since their bases are wider too.
    const Vec2 distance = reach + kind.height + site.random.Range(520.0f, 860.0f);
    const Vec3 foot = direction * Vec3(distance.x, 0, distance.y);
    // Feet at sea, or within 100 of the coast, are skipped.
    if (site.Offshore(foot) < -100) AddMountain(site, terrain, foot, kind.height * site.random.Range(0.6f, 1.35f));
  }
}

}  // namespace

void AddTerrain(Site& site) {
  Shape terrain;
  AddLand(site, terrain);
  AddMountains(site, terrain);
  site.model.AddInChunks(terrain, kChunk);
}

}  // namespace pitwall::bake
