/*
 * Builds each plant twice around the origin, once in detail for near by and once from very few
 * faces for far away. `Grow` picks the builder, and the builders share the trunk and spindle
 * helpers. The two shapes of a plant have to agree in height and bulk, or it would visibly jump
 * when one replaces the other. The caller's paint is the base tone, which some parts lighten or
 * darken by a few percent to stand apart.
 */
#include "bake/scenery/plants.h"

namespace pitwall::bake {
namespace {

constexpr Paint kBark = 0x6D4C35;
constexpr float kRoot = -1.5f;

// The foot is 1.4 times as wide as the top and lies at `kRoot`, so a radius of 0.24 starts at
// about 0.34 below the ground.
void AddTrunk(Shape& tree, float height, float radius, Paint paint = kBark, int sides = 4) {
  tree.Loft({Circle(kUp * kRoot, radius * 1.4f, sides), Circle(kUp * height, radius, sides)},
            [&](int, int) { return paint; });
}

/// Two pyramids that meet at the height of `waist`.
void AddSpindle(Shape& tree, float bottom, float waist, float top, float radius, Paint paint, int sides = 4) {
  // The end rings have radius 0, which closes the shape in a point at either end.
  tree.Loft({Circle(kUp * bottom, 0, sides), Circle(kUp * waist, radius, sides), Circle(kUp * top, 0, sides)},
            [&](int, int) { return paint; });
}

PlantShapes Pine(Paint needles) {
  PlantShapes pine{.shadowSize = 6.4};
  AddTrunk(pine.near, 1.5, 0.24);
  // Each cone starts below the tip of the one under it, so no trunk shows between them: 1.3 to
  // 4.5, 3.0 to 5.8 and 4.6 to 6.8. The far cone ends at 6.9, close to the same top.
  pine.near.Cylinder(kUp * 1.3f, 2.1, 0, 3.2, 6, needles);
  pine.near.Cylinder(kUp * 3.0f, 1.6, 0, 2.8, 6, needles * 1.06f);
  pine.near.Cylinder(kUp * 4.6f, 1.05, 0, 2.2, 6, needles * 1.12f);
  pine.far.Cylinder(kUp * 0.4f, 2.4, 0, 6.5, 4, needles * 1.04f);
  return pine;
}

PlantShapes Broadleaf(Paint leaves) {
  PlantShapes tree{.shadowSize = 7};
  AddTrunk(tree.near, 2.2, 0.24);
  tree.near.Ball({0, 3.5, 0}, Vec3(2.15), leaves);
  tree.near.Ball({1.3, 2.7, 0.6}, Vec3(1.35), leaves * 1.06f);
  tree.far.Loft({Circle(kUp * 0.6f, 1.5, 4), Circle(kUp * 3.7f, 2.5, 4), Circle(kUp * 5.7f, 0, 4)},
                [&](int, int) { return leaves; });
  return tree;
}

PlantShapes Birch(Paint leaves) {
  PlantShapes birch{.shadowSize = 5};
  AddTrunk(birch.near, 3, 0.16, 0xE9E6DC);
  birch.near.Ball({0, 4.6, 0}, {1.5, 2.4, 1.5}, leaves);
  // Starts at the ground, since the far shape has no trunk of its own. Its tip at 7 matches the
  // top of the ball, 4.6 + 2.4.
  AddSpindle(birch.far, 0, 4.4, 7, 1.7, leaves);
  return birch;
}

PlantShapes Cypress(Paint leaves) {
  PlantShapes cypress{.shadowSize = 3.6};
  AddSpindle(cypress.near, kRoot, 2.2, 8, 1.1, leaves, 6);
  cypress.far.Cylinder(Vec3(0), 1.3, 0, 8, 3, leaves);
  return cypress;
}

PlantShapes Palm(Paint leaves) {
  PlantShapes palm{.shadowSize = 6};
  const Vec3 crown{0.8, 6.2, 0};
  const Paint trunk = 0x9A7650;
  palm.near.Loft({Circle(kUp * kRoot, 0.34, 4), Circle({0.15, 3, 0}, 0.22, 4), Circle(crown, 0.17, 4)},
                 [&](int, int) { return trunk; });
  palm.far.Sheet({{-0.3, 0, 0}, {0.3, 0, 0}, crown}, trunk);
  palm.far.Cylinder(crown - kUp * 0.8f, 2.5, 0, 1.4, 4, leaves);
  // Each of the seven leaves is two triangles that share an edge at `bend`: the first rises 0.55
  // from the crown, the second droops to a tip 0.9 below it.
  for (const Vec3 out : Circle(Vec3(0), 1, 7)) {
    const Vec3 bend = crown + out * 1.6f + kUp * 0.55f;
    const Vec3 across = glm::cross(out, kUp) * 0.62f;
    palm.near.Sheet({crown, bend - across, bend + across}, leaves);
    palm.near.Sheet({bend - across, bend + across, crown + out * 3.2f - kUp * 0.9f}, leaves * 1.08f);
  }
  return palm;
}

PlantShapes Acacia(Paint leaves) {
  PlantShapes acacia{.shadowSize = 10};
  AddTrunk(acacia.near, 2, 0.24);
  for (const Vec3 crown : {Vec3{-1.1, 4.7, 0}, Vec3{1.9, 3.9, 0.5}}) {
    // Both limbs start at 1.9, just inside the trunk's top at 2, so that no gap opens at the fork.
    acacia.near.Rod(kUp * 1.9f, crown, 0.17, kBark, 3);
    acacia.near.Ball(crown, Vec3(1, 0.24, 1) * (crown.x < 0 ? 3.2f : 2.3f), crown.x < 0 ? leaves : leaves * 0.92f);
  }
  AddTrunk(acacia.far, 4, 0.3, kBark, 3);
  AddSpindle(acacia.far, 3.6, 4.4, 5.4, 3.6, leaves, 5);
  return acacia;
}

PlantShapes Cactus(Paint skin) {
  PlantShapes cactus{.shadowSize = 3};
  cactus.near.Cylinder(kUp * kRoot, 0.42, 0.36, 5.4, 5, skin);
  for (const Vec3 elbow : {Vec3{1, 1.4, 0}, Vec3{-0.95, 2, 0}}) {
    cactus.near.Rod(kUp * elbow.y, elbow + kUp * 0.2f, 0.24, skin, 3);
    cactus.near.Cylinder(elbow, 0.28, 0.24, 1.5, 4, skin);
  }
  cactus.far.Cylinder(Vec3(0), 0.7, 0, 4.4, 3, skin);
  return cactus;
}

PlantShapes Lump(Paint paint, Vec3 radii) {
  // Follows the width: 1.2 gives a shadow of about 4.1.
  PlantShapes lump{.shadowSize = radii.x * 3.4f};
  // Centred at 0.3 of its height radius, so most of the lower half is buried. With a radius of 1
  // the top is at 1.3, and so is the far cone's: 1.6 - 0.3.
  lump.near.Ball(kUp * radii.y * 0.3f, radii, paint);
  lump.near.Ball({radii.x, 0, radii.z * 0.5f}, radii * 0.6f, paint * 1.07f);
  lump.far.Cylinder(kUp * -0.3f, radii.x * 1.4f, 0, radii.y * 1.6f, 4, paint);
  return lump;
}

}  // namespace

PlantShapes Grow(Plant plant, Paint foliage) {
  switch (plant) {
    case Plant::Pine:
      return Pine(foliage);
    case Plant::Broadleaf:
      return Broadleaf(foliage);
    case Plant::Birch:
      return Birch(foliage);
    case Plant::Cypress:
      return Cypress(foliage);
    case Plant::Palm:
      return Palm(foliage);
    case Plant::Acacia:
      return Acacia(foliage);
    case Plant::Cactus:
      return Cactus(foliage);
    case Plant::Bush:
      return Lump(foliage, {1.2, 1, 1.2});
    case Plant::Rock:
      return Lump(foliage, {1.9, 1.5, 1.3});
  }
  // Reached only by a value that is none of the enumerators; it yields empty shapes and no shadow.
  return {};
}

}  // namespace pitwall::bake
