/*
 * Checks the baked landscape of each track file against that track's own layout. The fixture reads
 * the layout and decodes the landscape anew for each test instance, and both helpers walk the
 * model's pieces: one collects where vertices lie within a height band, the other counts triangles
 * from a camera behind a car. The test compares those points with the surface that is driven on
 * and with the camera's path, then holds the triangle count under a limit. Its instances come from
 * the content folder, so an added track file is covered without a change here.
 */
#include "bake/scenery/scenery.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include <set>

#include "engine/core/files.h"
#include "engine/render/model.h"
#include "engine/render/view.h"

namespace pitwall::bake {
namespace {

class SceneryTest : public testing::TestWithParam<std::string> {
 protected:
  const TrackLayout layout = *ReadTrackLayout(*ReadFile(InstallFolder() / "content/tracks" / GetParam()), GetParam());
  // Must stay below layout: members are initialised in the order of their declaration, and this
  // one reads layout.
  const Model landscape = *Model::Decode(SceneryFiles(layout).at("tracks/" + layout.id + "/landscape.glb"));

  /// Where on the ground there are vertices between two heights.
  std::vector<Vec3> PointsBetween(float bottom, float top) const {
    std::vector<Vec3> points;
    for (const Model::Piece& piece : landscape.pieces) {
      const Mesh& mesh = landscape.parts[piece.part].mesh;
      for (const Vertex& vertex : mesh.Vertices()) {
        const Vec3 point = piece.transform * Vec4(vertex.position, 1);
        if (point.y > bottom && point.y < top) points.emplace_back(point.x, 0, point.z);
      }
    }
    return points;
  }

  int TrianglesSeenFromHelicopter(int sample) const {
    const TrackSample& car = layout.Sample(sample);
    // lookAtLH maps the world into the camera, so its inverse is the camera's pose. The camera
    // hangs 36 behind the car and 18 up, aimed 7 above the track.
    const Mat4 pose =
        glm::inverse(glm::lookAtLH(car.centre - car.forward * 36.0f + kUp * 18.0f, car.centre + kUp * 7.0f, kUp));
    const View view(pose, glm::perspectiveLH_NO(glm::radians(43.0f), 1.5f, 1.0f, 4000.0f), {});
    int triangles = 0;
    for (const Model::Piece& piece : landscape.pieces) {
      const Mesh& mesh = landscape.parts[piece.part].mesh;
      // A piece counts in full or not at all, by the distance of its origin and by its transformed
      // bounds.
      if (piece.range.Holds(view.ApparentDistance(piece.transform[3])) &&
          view.Sees(mesh.Bounds().Transformed(piece.transform))) {
        triangles += mesh.Indices().size() / 3;
      }
    }
    return triangles;
  }
};

TEST_P(SceneryTest, KeepsOutOfTheWayAndWithinItsBudget) {
  std::set<std::pair<int, int>> driven;
  const auto cell = [](Vec3 point) { return std::pair(RoundToInt(point.x), RoundToInt(point.z)); };
  const auto drive = [&](Vec3 from, Vec3 to, Vec3 right, float halfWidth) {
    // A segment 4 long is walked in 8 steps of 0.125. Half-unit steps along and across are finer
    // than the one-unit cells, so a straight stretch is marked without holes.
    for (float t = 0; t < 1; t += 0.5f / glm::distance(from, to)) {
      for (float offset = -halfWidth; offset < halfWidth; offset += 0.5f)
        driven.insert(cell(Lerp(from, to, t) + right * offset));
    }
  };
  for (int i = 0; i < layout.Count(); ++i) {
    const TrackSample& sample = layout.Sample(i);
    drive(sample.centre, layout.Sample(i + 1).centre, sample.right, sample.halfWidth);
  }
  for (int leg = 0; leg < 3; ++leg) drive(layout.pit.route[leg], layout.pit.route[leg + 1], layout.samples[0].right, 2);

  for (const Vec3 point : PointsBetween(0.2f, 5.5f)) {
    ASSERT_FALSE(driven.contains(cell(point))) << "something stands at " << point.x << ", " << point.z;
  }
  // The camera flies 18 above the track, so the band begins just below it.
  const std::vector<Vec3> tall = PointsBetween(17, 40);
  for (int sample = 0; sample < layout.Count(); sample += 10) {
    const auto isNear = [&](Vec3 point) { return glm::distance(point, layout.Sample(sample).centre) < 40; };
    EXPECT_TRUE(std::ranges::none_of(tall, isNear)) << "the helicopter hits something at sample " << sample;
  }
  for (int sample = 0; sample < layout.Count(); sample += 25) {
    EXPECT_LT(TrianglesSeenFromHelicopter(sample), 55'000) << "at sample " << sample;
  }
}

std::vector<std::string> TrackFiles() {
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(InstallFolder() / "content/tracks")) {
    names.push_back(file.path().filename());
  }
  // A directory is listed in no particular order; sorting gives each track the same test index on
  // every machine.
  std::ranges::sort(names);
  return names;
}

INSTANTIATE_TEST_SUITE_P(EveryTrack, SceneryTest, testing::ValuesIn(TrackFiles()));

}  // namespace
}  // namespace pitwall::bake
