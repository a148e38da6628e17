/*
 * Fills the land around a track with sights, city blocks and plants, and makes the clouds.
 * AddSights, AddCity and AddPlants pass one Site along: what the first two place they reserve, and
 * what comes later asks IsFree first, so their order decides who gets the ground. They also draw
 * from the same random generator, so one extra draw or an earlier `continue` shifts what is placed
 * afterwards. Clouds stands apart, with a seed of its own.
 */
#include "bake/scenery/countryside.h"

#include "bake/scenery/landmarks.h"

namespace pitwall::bake {
namespace {

constexpr float kDryLand = kGroundLevel - 0.12f;
/// The helicopter cuts corners, so nothing within this distance of the barriers is as tall as it flies.
constexpr float kAirspace = 55;

/// The height at which a sight would be at `point`, if it can be there.
std::optional<float> Footing(Site& site, const Landscape::Sight& sight, Vec3 point) {
  using enum Landscape::Ground;
  const float height = site.Height(point);
  if (sight.ground == Air) return std::max(height, 0.0f) + site.random.Range(22.0f, 50.0f);
  if (sight.ground == Water) return height < kWaterLevel - 2 ? std::optional(kWaterLevel) : std::nullopt;

  const auto around = [&](float radius, auto test) {
    return std::ranges::any_of(Circle(point, radius, 6), [&](Vec3 near) { return test(site.Height(near)); });
  };
  if (height < kDryLand - 0.3f || height > site.landscape.treeLine) return std::nullopt;
  if (around(sight.radius * 0.7f, [&](float near) { return std::abs(near - height) > 2 || near < kWaterLevel; }))
    return std::nullopt;
  // A shore sight stands on dry land but needs water at one of six points 14 beyond its edge.
  if (sight.ground == Shore && !around(sight.radius + 14, [](float near) { return near < kWaterLevel; }))
    return std::nullopt;
  return height;
}

void AddSights(Site& site) {
  std::vector<Landscape::Sight> sights = site.landscape.sights;
  sights.push_back({CarPark(site.random), 4, 12, 15, 22});
  if (!site.landscape.city) sights.push_back({Campsite(site.random), 7, 10, 13, 24});

  for (const Landscape::Sight& sight : sights) {
    const auto stamp = site.model.Define({{sight.shape}});
    // What there are many of on land keeps together, in villages and herds.
    const bool gathers = sight.count > 10 && sight.ground == Landscape::Ground::Land;
    // The limit on tries ends the search where a landscape offers no fitting spot; the sight is
    // then placed fewer times than asked.
    for (int placed = 0, tries = 0; placed < sight.count && tries < 4000; ++tries) {
      const Vec3 point = site.RandomPoint(sight.farthest);
      // Negating the point reads the noise elsewhere than AddPlants and AddCity do, so villages do
      // not follow the woods.
      if (gathers && site.Noise(-point, 140) < 0.68f) continue;
      const float clearance = site.Clearance(point);
      if (clearance < sight.nearest || clearance > sight.farthest || !site.IsFree(point, sight.radius)) continue;
      const std::optional<float> y = Footing(site, sight, point);
      if (!y) continue;
      site.model.Place(stamp, Pose::At(point + kUp * *y, site.random.Range(0.0f, 360.0f)));
      site.Reserve(point, sight.radius);
      ++placed;
    }
  }
}

void AddCity(Site& site) {
  constexpr float kLot = 34;
  constexpr float kMargin = 330;
  constexpr std::array kHeights{10.5f, 13.0f, 24.0f, 37.0f, 55.0f, 80.0f, 112.0f};
  constexpr std::array<std::pair<Paint, Paint>, 5> kFacades{
      {{0xEEE9DF, 0x46698A}, {0x9CC4E2, 0x3F7FB5}, {0xD99873, 0x4C5866}, {0x66768A, 0x9FD0EA}, {0xE9CF9C, 0x5A7186}}};

  std::vector<ModelBuilder::Stamp> towers;
  for (const float height : kHeights) {
    for (const auto& [walls, glass] : kFacades) {
      const Vec3 size{site.random.Range(17.0f, 23.0f), height * site.random.Range(0.9f, 1.1f),
                      site.random.Range(15.0f, 23.0f)};
      Shape far;
      far.Block(Vec3(0), size, Lerp(walls.color, glass.color, 0.5f), walls * 0.78f);
      towers.push_back(site.model.Define({{Tower(size, walls, glass), 480}, {far}}));
    }
  }

  Shape lots;
  const Rect area = site.layout.bounds.Grown(kMargin);
  // Lots of 28 on a grid of 34 leave streets 6 wide.
  for (float x = area.min.x; x < area.max.x; x += kLot) {
    for (float z = area.min.y; z < area.max.y; z += kLot) {
      const Vec3 centre{x, kVergeLevel, z};
      const float clearance = site.Clearance(centre);
      const Outline lot{centre + Vec3(-14, 0, -14), centre + Vec3(-14, 0, 14), centre + Vec3(14, 0, 14),
                        centre + Vec3(14, 0, -14)};
      if (std::ranges::any_of(
              lot, [&](Vec3 corner) { return site.Clearance(corner) < 1 || site.Height(corner) < kDryLand; }))
        continue;

      // A lot that a sight has reserved turns into a park; the random value is drawn first, so it
      // is used up either way.
      const bool park = site.random.Value() < 0.16f || !site.IsFree(centre, 15);
      lots.Polygon(lot, park ? site.landscape.verge : site.landscape.shore);
      if (park) continue;
      const float downtown = InverseLerp(kAirspace, 170, clearance) * (0.3f + site.Noise(centre, 260));
      // Close to the track the index is 0 or 1, at most 13 * 1.1 = 14.3 high, lower than Footing's
      // least flying height of 22. Farther out the range widens with `downtown`: at clearance 170
      // and noise 0.7 it goes up to 7.5.
      const int storeys =
          clearance < kAirspace ? site.random.Range(0, 2) : Saturate(site.random.Range(1.0f, 3.5f + 4 * downtown));
      const int facade = site.random.Range(0, static_cast<int>(kFacades.size()));
      // Towers lie by height, then facade: height 2 with facade 3 is 2 * 5 + 3 = 13. The cap keeps
      // large draws on the tallest.
      site.model.Place(towers[std::min<int>(storeys, kHeights.size() - 1) * kFacades.size() + facade],
                       Pose::At(centre, 90 * site.random.Range(0, 4)));
      // 17 is half the grid, so plants keep clear of the tower. Parks skip this and can be
      // planted.
      site.Reserve(centre, 17);
    }
  }
  site.model.AddInChunks(lots, 400);
}

void AddPlants(Site& site) {
  constexpr float kMargin = 300;
  constexpr float kSpacing = 7.5f;
  /// Plants farther from the barriers are never seen from near by: they are larger, fewer and only roughly made.
  constexpr float kDetailedClearance = 95;
  constexpr float kDetailedUntil = 150;
  constexpr float kPlantsUntil = 1500;
  constexpr float kLoneChance = 0.075f;
  const Landscape& land = site.landscape;

  struct Kind {
    PlantShapes shapes;
    ModelBuilder::Stamp stamp;
  };
  std::vector<Kind> kinds;
  for (const auto& [plant, foliage, share] : land.species) {
    const PlantShapes shapes = Grow(plant, foliage);
    // Repeating a kind `share` times makes an even draw a weighted one: shares 3 and 1 give three
    // in four. The list must not end up empty, as each plant picks from it.
    kinds.insert(kinds.end(), share,
                 {shapes, site.model.Define({{shapes.near, kDetailedUntil}, {shapes.far, kPlantsUntil}})});
  }

  Shape distant;
  Shape shadows;
  const Rect area = site.layout.bounds.Grown(kMargin);
  for (float x = area.min.x; x < area.max.x; x += kSpacing) {
    for (float z = area.min.y; z < area.max.y; z += kSpacing) {
      Vec3 point{x + site.random.Range(-3.0f, 3.0f), 0, z + site.random.Range(-3.0f, 3.0f)};
      // Woods grow where the noise is below a threshold, with a soft edge 0.2 wide. For wooded =
      // 0.5 the threshold is 0.5: noise 0.4 gives 0.5, and 0.3 or less gives 1.
      const float thickness = Clamp01((land.wooded * 0.7f + 0.15f - site.Noise(point, 85)) * 5);
      // A spot can be planted when `luck` is at most 1, a chance of 0.075 in the open and 0.695 in
      // thick woods. What passes is again spread evenly from 0 to 1, so the test below can use it
      // a second time: beyond 150 it keeps 9%.
      const float luck = site.random.Value() / (kLoneChance + 0.62f * thickness);
      if (luck > 1) continue;
      const float clearance = site.Clearance(point);
      const bool detailed = clearance < kDetailedClearance;
      if (clearance < 5 || luck > Lerp(1.0f, 0.09f, InverseLerp(25, 150, clearance)) || !site.IsFree(point, 2.5))
        continue;
      point.y = site.Height(point);
      if (point.y < kDryLand || point.y > land.treeLine) continue;

      const Kind& kind = kinds[site.random.Range(0, static_cast<int>(kinds.size()))];
      const float size = site.random.Range(0.9f, 1.4f) * Lerp(1.0f, 1.6f, InverseLerp(45, 170, clearance));
      const Pose pose = Pose::At(point, site.random.Range(0.0f, 360.0f), size);
      detailed ? site.model.Place(kind.stamp, pose) : distant.Add(kind.shapes.far, pose);
      if (clearance < 36) {
        // Shadows lie flat at kPitLevel whatever the ground's height, moved away from the sun.
        shadows.Blob(Vec3(point.x, kPitLevel, point.z) - land.air.toSun * Vec3(0.14, 0, 0.14),
                     Vec2(kind.shapes.shadowSize * size * 1.1f), Color::Hex(0x0C2410, 0.3), 7);
      }
    }
  }
  site.model.AddInChunks(distant, 200, {0, kPlantsUntil});
  site.model.AddInChunks(shadows, 70, {0, 170});
}

}  // namespace

void AddCountryside(Site& site) {
  AddSights(site);
  if (site.landscape.city) AddCity(site);
  AddPlants(site);
}

Shape Clouds() {
  Shape clouds;
  Random random(11);
  for (const Vec3 direction : Circle(Vec3(0), 1, 17)) {
    const Vec3 centre = direction * random.Range(1500.0f, 2100.0f) + kUp * random.Range(190.0f, 460.0f);
    const Vec3 across = glm::cross(direction, kUp);
    const float size = random.Range(55.0f, 105.0f);
    // The middle puff has the full size; those to either side are 55 to 80% of it, at uneven
    // distances.
    for (const float place : {0.0f, -0.95f, 1.05f}) {
      const float puff = size * (place == 0 ? 1 : random.Range(0.55f, 0.8f));
      clouds.Ball(centre + across * place * size + kUp * puff * 0.2f, Vec3(1, 0.4, 1) * puff,
                  Glowing(place == 0 ? 0xFFFFFF : 0xF1F5FA));
    }
  }
  return clouds;
}

}  // namespace pitwall::bake
