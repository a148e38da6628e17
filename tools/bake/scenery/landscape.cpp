/*
 * Describes eight kinds of country as data: paints, heights, plants with their shares, sights with
 * their counts and distances, and the light. LandscapeOf picks one by theme, and the function
 * behind it builds the models of the sights as it fills the struct. A field that a country leaves
 * out keeps the default from the struct, so a new default there alters the countries that don't
 * name the field. Nothing is placed here.
 */
#include "bake/scenery/landscape.h"

#include "bake/kit/colors.h"
#include "bake/scenery/landmarks.h"

namespace pitwall::bake {
namespace {

using enum Plant;
using enum Landscape::Ground;

// After the count come the radius and the nearest and farthest distance from the barriers. Boats
// need a sea or lakes in the same landscape to have somewhere to go; Coast, City and
// NorthernLakes, which use them, have one or the other.
Landscape::Sight Boats(Paint jib, int count) { return {SailingBoat(jib), count, 12, 30, 380, Water}; }
Landscape::Sight Balloons(Paint stripe, int count) { return {Balloon(stripe), count, 10, 110, 320, Air}; }

// A plant may be listed several times, once for each foliage: the shares add up to 11, of which
// the three Broadleaf entries hold 5.
Landscape Coast() {
  return {.patches = 0x78AF4C,
          .shore = 0xEBDCAA,
          .water = 0x2F9FD6,
          .hillHeight = 22,
          .sea = true,
          .species = {{Palm, 0x3F9E45, 3},
                      {Broadleaf, 0x4A9A3E, 2},
                      {Broadleaf, 0x63AD41, 2},
                      {Broadleaf, 0x8FB93F},
                      {Cypress, 0x2A7247, 2},
                      {Pine, 0x2F7F4B}},
          .wooded = 0.36f,
          .sights = {{Lighthouse(), 1, 14, 40, 220, Shore},
                     {House(kChalk, 0xD0683F), 36},
                     {House(0xF3DFB4, 0xC25A38), 24},
                     Boats(kSignalRed, 14),
                     Boats(0xF5CF3D, 10)}};
}

// Has the largest share of woods of the eight, 0.78, and pines hold 10 of its 13 plant shares.
Landscape Forest() {
  return {.ground = 0x579C45,
          .patches = 0x458A40,
          .verge = 0x62A84A,
          .accent = 0x2D6FC4,
          .hillHeight = 38,
          .mountains = {0x2F6A58, 95},
          .lakes = 1,
          .species = {{Pine, 0x2A7247, 4},
                      {Pine, 0x2F7F4B, 4},
                      {Pine, 0x24643F, 2},
                      {Broadleaf, 0x4A9A3E, 2},
                      {Broadleaf, 0x8FB93F}},
          .wooded = 0.78f,
          .sights = {{Chapel(), 1, 16, 60, 140}, {House(0xEFE6D2, 0x7A4636), 18}, Balloons(kSignalRed, 2)}};
}

// Woods cover 0.12, the least of the eight. `shore` is green where the ground is sandy, which sets
// off the two lakes.
Landscape Desert() {
  Landscape desert{.ground = 0xE4C084,
                   .patches = 0xD9A868,
                   .verge = 0xE0C490,
                   .shore = 0x7FAE4E,
                   .water = 0x35B5C4,
                   .road = 0x5F626A,
                   .runOff = 0x2D7FC4,
                   .gravel = 0xBE8F5E,
                   .accent = 0x1FA3A0,
                   .hillHeight = 26,
                   .mountains = {0xB8683E, 85, true},
                   .lakes = 2,
                   .floodlit = true,
                   .species = {{Palm, 0x4C9A40, 4}, {Cactus, 0x5A9650, 2}, {Rock, 0xB9794A, 2}, {Bush, 0x9AA055, 2}},
                   .wooded = 0.12f,
                   .sights = {{DesertHouse(0xF4E8D0), 26, 10}, {DesertHouse(0xDDAE7C), 20, 10}, Balloons(0xF39F49, 4)}};
  // Set after the struct is made, because an `.air` in the initializer would replace the whole
  // Atmosphere and lose the fog values that Landscape gives it. The same goes for the other
  // countries that adjust their air.
  desert.air.fogColor = Color::Hex(0xF2E2C6);
  desert.air.ambientBelow = Color::Hex(0xEED6B4);
  desert.air.fogLimit = 0.68f;
  return desert;
}

// The heights work together: trees stop at 48, below the 80 of the hills, while snow starts at 115
// and is left to the mountains of 270. `wooded` is not named, so 0.45 holds.
Landscape Mountain() {
  Landscape mountain{.ground = 0x6BA650,
                     .patches = 0x86AC58,
                     .shore = 0xB4B2A6,
                     .water = 0x3FB4C8,
                     .gravel = 0xC9C2B0,
                     .accent = 0x1F9D55,
                     .hillHeight = 80,
                     .treeLine = 48,
                     .snowLine = 115,
                     .mountains = {0x66727F, 270},
                     .lakes = 1,
                     .species = {{Pine, 0x2A7247, 4}, {Pine, 0x225E40, 3}, {Pine, 0x4B8F45}, {Rock, 0x92979C, 2}},
                     .sights = {{Chapel(), 1, 16, 50, 120},
                                {House(0xA8744A, 0x59504C), 22, 8, 25, 130},
                                {House(kChalk, 0x7A4636), 12, 8, 25, 130}}};
  mountain.air.skyColor = Color::Hex(0x3585DA);
  mountain.air.skyAngle = 16;
  mountain.air.fogEnd = 1000;
  mountain.air.fogLimit = 0.55f;
  return mountain;
}

// Flat, with a sea and no lakes. The sights are only the wheel and the boats, with no houses among
// them, and `city` is set here alone.
Landscape City() {
  return {.ground = 0x9CA1A6,
          .patches = 0x90969C,
          .shore = 0xC4C6C4,
          .water = 0x3488BE,
          .road = 0x585D66,
          .runOff = 0x2D6FC4,
          .accent = 0x7A4FE0,
          .hillHeight = 0,
          .mountains = {0x56788A, 55},
          .sea = true,
          .city = true,
          .floodlit = true,
          .species = {{Broadleaf, 0x4A9A3E, 2}, {Broadleaf, 0x63AD41, 2}, {Broadleaf, 0xE9A3BC}, {Cypress, 0x2F7F4B}},
          .wooded = 0.2f,
          .sights = {{FerrisWheel(), 1, 26, 60, 150}, Boats(0x4DAEF3, 18)}};
}

// Fourteen lakes take the place of a sea and give shore to the first houses and water to the
// boats. Snow starts at 70, while the tree line keeps its default of 1000, so no belt of bare rock
// lies below the snow.
Landscape NorthernLakes() {
  Landscape lakes{.ground = 0x649A58,
                  .patches = 0x7F9E62,
                  .verge = 0x6AA658,
                  .shore = 0xA9ABA4,
                  .water = 0x3479B4,
                  .kerb = 0x2D6FC4,
                  .runOff = 0xD8B63C,
                  .gravel = 0xC4BEAE,
                  .accent = 0x2D6FC4,
                  .hillHeight = 20,
                  .snowLine = 70,
                  .mountains = {0x55697A, 130},
                  .lakes = 14,
                  .species = {{Pine, 0x22604A, 4},
                              {Pine, 0x2C7050, 2},
                              {Birch, 0x9CC24E, 2},
                              {Birch, 0x7DB34A, 2},
                              {Rock, 0x989DA2}},
                  .wooded = 0.55f,
                  .sights = {{House(0xB0352C, 0x3C4148), 26, 8, 20, 260, Shore},
                             {House(0xE2B84A, 0x3C4148), 8},
                             {WindTurbine(), 9, 14, 140, 330},
                             Boats(kSignalRed, 10)}};
  // A fairly low sun: 6.5 up against about 9.2 across, some 35 degrees above the horizon.
  lakes.air.toSun = {-6, 6.5, -7};
  lakes.air.sunStrength = 0.6f;
  lakes.air.fogColor = Color::Hex(0xD9E6F0);
  lakes.air.skyColor = Color::Hex(0x6FA6DA);
  return lakes;
}

// The giraffes may stand 14 from the barriers, closer than the default of 25 that the huts keep
// to.
Landscape Savannah() {
  Landscape savannah{
      .ground = 0xC2B05C,
      .patches = 0xA9A64E,
      .verge = 0x9CAE4E,
      .shore = 0xA87A4E,
      .water = 0x5BA3B8,
      .runOff = 0x2B7F5A,
      .gravel = 0xC9814F,
      .accent = 0xF0862A,
      .hillHeight = 12,
      .mountains = {0x7D6A78, 105, true},
      .lakes = 3,
      .species = {{Acacia, 0x6B9238, 3}, {Acacia, 0x557F36, 2}, {Bush, 0x87963F, 3}, {Rock, 0xA98562}},
      .wooded = 0.15f,
      .sights = {{RoundHut(), 30, 6}, {Giraffe(), 40, 4, 14, 130}, Balloons(kSignalRed, 3), Balloons(0x2BC26E, 2)}};
  savannah.air.sunColor = Color::Hex(0xFFEAC4);
  savannah.air.sunStrength = 0.56f;
  savannah.air.fogColor = Color::Hex(0xF3DDB8);
  savannah.air.skyColor = Color::Hex(0x68A6DC);
  savannah.air.fogLimit = 0.7f;
  return savannah;
}

// The season is all in the paints: Broadleaf is the plant that also grows on the coast, here with
// other foliage. Hills of 44 stay under the snow line of 120, the mountains of 165 don't.
Landscape AutumnHills() {
  Landscape hills{
      .ground = 0x86A24C,
      .patches = 0xA6A04C,
      .verge = 0x7CAA4C,
      .water = 0x4B97BA,
      .hillHeight = 44,
      .snowLine = 120,
      .mountains = {0x6A6480, 165},
      .lakes = 2,
      .species = {{Broadleaf, 0xD9482B, 3},
                  {Broadleaf, 0xEE8A2E, 3},
                  {Broadleaf, 0xEDBE3A, 2},
                  {Broadleaf, 0xB23030},
                  {Birch, 0xF2CB45},
                  {Pine, 0x2C6A45, 3}},
      .wooded = 0.62f,
      .sights = {{Pagoda(), 3, 13, 55, 130}, {ShrineGate(), 5, 7, 15, 200, Shore}, {House(0xF0EADC, 0x3D4650), 26}}};
  hills.air.sunColor = Color::Hex(0xFFECCF);
  hills.air.fogColor = Color::Hex(0xEBE2DA);
  hills.air.skyColor = Color::Hex(0x66A3DC);
  return hills;
}

}  // namespace

// Builds the models of the chosen country anew on each call, so keep the result rather than ask
// again.
Landscape LandscapeOf(TrackTheme theme) {
  switch (theme) {
    case TrackTheme::Coast:
      return Coast();
    case TrackTheme::Forest:
      return Forest();
    case TrackTheme::Desert:
      return Desert();
    case TrackTheme::Mountain:
      return Mountain();
    case TrackTheme::City:
      return City();
    case TrackTheme::Lakes:
      return NorthernLakes();
    case TrackTheme::Savannah:
      return Savannah();
    case TrackTheme::Autumn:
      return AutumnHills();
  }
  // Reached by a value that has no case above: the bare defaults, with no plants and no sights.
  return {};
}

}  // namespace pitwall::bake
