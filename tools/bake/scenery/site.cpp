/*
 * Decides the lie of the land around a circuit: where water is, how high the ground stands and
 * which places are taken. The constructor fixes the coast and the lakes, and the queries then
 * answer for single points. `Height` combines `Clearance`, `Wetness` and `Noise`, so that hills
 * and water begin only at some distance from track and pits. Randomness starts from the circuit's
 * id, which gives the same landscape at every bake.
 */
#include "bake/scenery/site.h"

#include <glm/gtc/noise.hpp>

namespace pitwall::bake {
namespace {

/// The land is level this far out, which is more than the terrain's triangles are long.
constexpr float kLevelClearance = 28;
constexpr float kWaterDepth = 7;
/// The sea reaches this far along both flanks of the circuit.
constexpr float kPeninsula = 210;

std::uint64_t SeedOf(std::string_view id) {
  std::uint64_t seed = 0;
  // Unsigned arithmetic wraps on overflow, so an id of any length will do. "ab" gives 97 * 131 +
  // 98 = 12805.
  for (const char letter : id) seed = seed * 131 + letter;
  return seed;
}

}  // namespace

// In degrees: 0 along +z, 90 along +x.
float Heading(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Site::Site(const TrackLayout& layout)
    : layout(layout), landscape(LandscapeOf(layout.theme)), random(SeedOf(layout.id)), _noiseOffset(RandomPoint(5000)) {
  // The sea lies behind the main straight.
  const TrackSample& line = layout.samples[0];
  // Of the two sides of the straight, the one that points away from the origin.
  _seaward = glm::dot(line.centre, line.right) > 0 ? line.right : -line.right;
  _coastline = glm::dot(line.centre, _seaward) - kPeninsula;

  // The limit on tries ends the search on a circuit with little room, which then gets fewer lakes.
  // A lake's radius may exceed its room, but `Height` digs no water closer than 22 to the barrier.
  for (int tries = 0; std::ssize(_lakes) < landscape.lakes && tries < 1000; ++tries) {
    const Vec3 centre = RandomPoint(240);
    const float room = Clearance(centre);
    if (room > 70 && room < 100 + 10 * landscape.lakes) _lakes.push_back({centre, room * random.Range(0.95f, 1.25f)});
  }
}

float Site::Clearance(Vec3 point) const {
  point.y = 0;
  const TrackSample* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  // Every third sample is near enough. At least one is needed, as `nearest` is used without a
  // test.
  for (int i = 0; i < layout.Count(); i += 3) {
    const Vec3 away = point - layout.samples[i].centre;
    if (const float squared = glm::dot(away, away); squared < least)
      std::tie(least, nearest) = std::pair(squared, &layout.samples[i]);
  }
  const Verge& verge = nearest->VergeOn(glm::dot(point - nearest->centre, nearest->right) > 0 ? 1 : -1);
  const float fromBarrier = std::sqrt(least) - nearest->halfWidth - verge.barrier;

  const PitLane& pit = layout.pit;
  const Vec3 fromLine = point - layout.samples[0].centre;
  const Vec2 local{glm::dot(fromLine, layout.samples[0].forward),
                   glm::dot(fromLine, layout.samples[0].right) * pit.side};
  // The nearest point of a rectangle around the pits. For a point inside, it is the point itself,
  // and the distance is 0.
  const Vec2 inPits =
      glm::clamp(local, {pit.laneStart - 30, 0}, {pit.laneEnd + 20, std::abs(pit.offset) + PitLane::kDepth});
  return std::min(fromBarrier, glm::distance(local, inPits));
}

float Site::Height(Vec3 point) const {
  const float clearance = Clearance(point);
  const float wetness = Wetness(point);
  // Broad hills with a fifth of finer ones. Squaring them below flattens the low ground: 0.5
  // leaves a quarter of the full height.
  const float hills = 0.8f * Noise(point, 330) + 0.2f * Noise(point, 90);
  // With a `hillHeight` of 20, the ground is level up to 28 and hills reach their full height at
  // 208.
  const float rise = glm::smoothstep(kLevelClearance, kLevelClearance + 100 + 4 * landscape.hillHeight, clearance);
  return kGroundLevel +
         2.2f * hills * hills * landscape.hillHeight * rise * (1 - glm::smoothstep(-1.2f, 0.1f, wetness)) -
         kWaterDepth * Clamp01(wetness) * glm::smoothstep(kLevelClearance - 6, kLevelClearance + 55, clearance);
}

float Site::Noise(Vec3 point, float size) const {
  const Vec3 at = (point + _noiseOffset) / size;
  return Clamp01(0.5f + 0.8f * glm::perlin(Vec2(at.x, at.z)));
}

// Without a sea every point counts as far inland.
float Site::Offshore(Vec3 point) const { return landscape.sea ? glm::dot(point, _seaward) - _coastline : -1e6f; }

bool Site::IsFree(Vec3 point, float radius) const {
  point.y = 0;
  return std::ranges::none_of(
      _taken, [&](const Sphere& taken) { return glm::distance(taken.centre, point) < taken.radius + radius; });
}

Vec3 Site::RandomPoint(float margin) {
  const Rect area = layout.bounds.Grown(margin);
  return {random.Range(area.min.x, area.max.x), 0, random.Range(area.min.y, area.max.y)};
}

Pose Site::Beside(int sample, int side, float distance) const {
  const TrackSample& slice = layout.Sample(sample);
  const Vec3 position = slice.At(side * (slice.halfWidth + slice.VergeOn(side).barrier + distance));
  return Pose::At(position + kUp * kGroundLevel, Heading(slice.right * static_cast<float>(side)));
}

Pose Site::Across(int sample) const {
  return Pose::At(layout.Sample(sample).centre + kUp * kGroundLevel, Heading(layout.Sample(sample).forward));
}

bool Site::IsInfield(Vec3 point) const {
  constexpr int kStride = 8;
  bool inside = false;
  for (int i = 0; i < layout.Count(); i += kStride) {
    const Vec3 a = layout.samples[i].centre;
    // The last chord ends at the sample that closes the lap, however many are left over.
    const Vec3 b = layout.Sample(std::min(i + kStride, layout.Count())).centre;
    // Counts the edges crossed on the way toward +x; an odd number means inside. The first test
    // also rules out a division by zero, as the two z differ whenever it holds.
    if ((a.z > point.z) != (b.z > point.z) && point.x < a.x + (point.z - a.z) / (b.z - a.z) * (b.x - a.x))
      inside = !inside;
  }
  return inside;
}

/// 0 at a shore, 1 and more in deep water, negative inland.
float Site::Wetness(Vec3 point) const {
  const float ragged = Noise(point, 110) - 0.5f;
  // The infield never belongs to the sea, even beyond the coastline, but it may hold lakes. The
  // noise shifts the shore by up to 67.5 either way.
  float wetness = landscape.sea && !IsInfield(point) ? Offshore(point) / 90 + ragged * 1.5f : -10;
  for (const Sphere& lake : _lakes)
    wetness = std::max(wetness, (lake.radius - glm::distance(point, lake.centre)) / 55 + ragged);
  return wetness;
}

}  // namespace pitwall::bake
