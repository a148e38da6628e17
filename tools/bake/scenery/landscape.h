#pragma once

#include <vector>

#include "bake/scenery/plants.h"
#include "bake/track/layout.h"
#include "engine/render/atmosphere.h"

namespace pitwall::bake {

/// Everything that makes one kind of country look unlike another.
struct Landscape {
  struct Species {
    Plant plant;
    Paint foliage;
    int share = 1;
  };
  enum class Ground { Land, Shore, Water, Air };
  /// Something to find places for, between `nearest` and `farthest` from the barriers.
  struct Sight {
    Shape shape;
    int count = 1;
    float radius = 8;
    float nearest = 25;
    float farthest = 200;
    Ground ground = Ground::Land;
  };
  struct Mountains {
    Paint paint = 0x3F7A72;
    float height = 70;
    bool flatTopped = false;
  };

  Paint ground = 0x62A548;
  /// Takes over from `ground` in broad patches.
  Paint patches = 0x559A45;
  Paint verge = 0x68AE4C;
  Paint shore = 0xD9CB9C;
  Paint water = 0x4AA5D8;
  Paint road = 0x666B74;
  Paint kerb = 0xE8372F;
  Paint runOff = 0x2F8F77;
  Paint gravel = 0xDCC592;
  /// Of roofs, bridges and barriers.
  Paint accent = 0xE8372F;

  float hillHeight = 18;
  /// Above these heights there is bare rock, then snow.
  float treeLine = 1000;
  float snowLine = 1000;
  Mountains mountains;
  bool sea = false;
  int lakes = 0;
  bool city = false;
  bool floodlit = false;

  std::vector<Species> species;
  /// The share of the land that woods cover; single plants stand everywhere.
  float wooded = 0.45f;
  std::vector<Sight> sights;

  /// In sunshine.
  Atmosphere air{.fogStart = 50, .fogEnd = 760, .fogLimit = 0.7f};
};

Landscape LandscapeOf(TrackTheme theme);

}  // namespace pitwall::bake
