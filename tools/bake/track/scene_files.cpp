/*
 * Turns a finished track layout into the text of files, keyed by path: the racing line and the
 * ground as JSON, and a scene in XML that refers to them by those same paths. TrackSceneFiles
 * collects a triangle list for each surface and sets the names and paths into the scene, beside
 * the track's settings. The layout is only read, so samples, verges, pit lane and waypoints must
 * be laid beforehand.
 */
#include "bake/track/scene_files.h"

#include <fmt/ranges.h>

#include "bake/track/pit_plan.h"
#include "engine/core/enum_names.h"

namespace pitwall {
namespace {

/// The wheels need no finer ground than this many samples to a quad.
constexpr int kGroundStride = 2;

/// Flat triangles for a `MeshCollider`.
class Ground {
 public:
  /// The corners go around the quad.
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Cuts the quad along the diagonal from a to c, so that both triangles turn the same way as
    // the corners do. Each quad adds six corners, or 18 numbers.
    for (const Vec3 corner : {a, b, c, a, c, d}) _numbers.insert(_numbers.end(), {corner.x, corner.y, corner.z});
  }
  bool IsEmpty() const { return _numbers.empty(); }
  std::string ToJson() const { return fmt::format("{{\"triangles\":[{:.2f}]}}\n", fmt::join(_numbers, ",")); }

 private:
  std::vector<float> _numbers;
};

/// A strip on each side, from `inner` to `outer` as distances from the centre, wherever it has a width.
template <class Inner, class Outer>
Ground Strips(const TrackLayout& layout, Inner inner, Outer outer) {
  Ground ground;
  for (const int side : {-1, 1}) {
    // The last quad asks for a sample at or past Count(), from 4 to 6 when there are 6 samples,
    // which closes the strip around the lap.
    for (int i = 0; i < layout.Count(); i += kGroundStride) {
      const TrackSample& from = layout.Sample(i);
      const TrackSample& to = layout.Sample(i + kGroundStride);
      const Verge& verge = from.VergeOn(side);
      // Both distances are measured at `from` and used at both ends, so a strip changes its width
      // from quad to quad.
      const float near = inner(from, verge);
      const float far = outer(from, verge);
      if (far > near) ground.AddQuad(from.At(side * near), from.At(side * far), to.At(side * far), to.At(side * near));
    }
  }
  return ground;
}

Ground Road(const TrackLayout& layout) {
  Ground road;
  for (int i = 0; i < layout.Count(); i += kGroundStride) {
    const TrackSample& from = layout.Sample(i);
    const TrackSample& to = layout.Sample(i + kGroundStride);
    road.AddQuad(from.At(-from.halfWidth), from.At(from.halfWidth), to.At(to.halfWidth), to.At(-to.halfWidth));
  }
  // The start line's sideways direction serves the whole pit lane, so neighbouring quads share an
  // edge exactly. A route of n points gives n - 1 quads, and a route of one point or none gives no
  // quads.
  const Vec3 across = layout.samples[0].right * (PitLane::kHalfWidth + PitLane::kBoxInset);
  const auto& route = layout.pit.route;
  for (std::size_t i = 1; i < route.size(); ++i) {
    road.AddQuad(route[i - 1] - across, route[i - 1] + across, route[i] + across, route[i] - across);
  }
  return road;
}

/// By the name that tells the wheels what they are on.
std::map<std::string, Ground> Surfaces(const TrackLayout& layout) {
  const auto roadEdge = [](const TrackSample& sample, const Verge&) { return sample.halfWidth; };
  const auto kerbEdge = [](const TrackSample& sample, const Verge& verge) {
    return sample.halfWidth + (verge.kerb ? kKerbWidth : 0);
  };
  // Gravel is measured from the road's edge, not from the kerb's, so beside a kerb only the part
  // wider than kKerbWidth becomes a strip.
  const auto gravelEdge = [](const TrackSample& sample, const Verge& verge) { return sample.halfWidth + verge.gravel; };
  return {{"road", Road(layout)},
          {"curb", Strips(layout, roadEdge, kerbEdge)},
          {"gravel", Strips(layout, kerbEdge, gravelEdge)}};
}

std::string RacingLineJson(const TrackLayout& layout) {
  std::vector<float> points;
  for (int i = 0; i < layout.Count(); ++i) points.insert(points.end(), {layout.LineAt(i).x, 0, layout.LineAt(i).z});
  std::vector<int> waypoints;
  waypoints.reserve(layout.waypoints.size());
  // Every sample gives one point, in order, so a sample's index is also the index of its point,
  // counted in points and not in numbers.
  for (const LayoutWaypoint& waypoint : layout.waypoints) waypoints.push_back(waypoint.sample);
  return fmt::format("{{\"points\":[{:.3f}],\n\"waypoints\":[{}]}}\n", fmt::join(points, ","),
                     fmt::join(waypoints, ","));
}

std::string TrackInfoXml(const TrackLayout& layout) {
  const PitLane& pit = layout.pit;
  const float lap = layout.lapLength;
  const float line = layout.samples[0].line;
  // The map fills the height of a view that is at least 4:3, less the strip beside it.
  const Vec2 size = layout.bounds.Size();
  // The tighter direction decides: bounds of 1450 by 900 compare 900 with 1000 and give 580.
  const float mapViewSize = 0.58f * std::max(size.y, size.x / 1.45f);
  // The TV coverage looks down the main straight, so the race opens behind the grid.
  const Vec3 straight = layout.samples[0].forward;
  // Measured from the z axis towards the x axis: a straight along x gives 90 degrees.
  const float coverage = glm::degrees(std::atan2(straight.x, straight.z));

  // Lengths along the track become shares of the lap, and sideways offsets become relative to the
  // racing line at the start. On a lap of 5000, a pit entry of -200 is written as 0.96. The
  // arguments fill the braces by position, so a new attribute needs its value at the same place in
  // the list.
  std::string xml = fmt::format(
      R"(    <TrackInfo trackName="{}" laps="{}" chanceRain="{}" path="#racingLine"
               trackPositionCarLength="{}" speedBias="{}" mapViewSize="{:.0f}"
               gridOffset1="{:.2f}" gridOffset2="{:.2f}" startPosition="0" gridGap="{}"
               pitLeft="{}" pitIsShort="{}" pitOffset="{:.2f}" pitBoxInset="{}"
               pitStart="{}" pitEnd="{}" pitExitSpeed="{}" pitExitPct="{}" tvCoverageAngle="{:.1f}">
)",
      layout.name, layout.laps, layout.chanceRain, kCarLength / lap, kFullSpeed / lap, mapViewSize,
      -pit.side * kGridStagger - line, pit.side * kGridStagger - line, kGridGap / lap, pit.side < 0, pit.isShort,
      std::abs(pit.offset - line), PitLane::kBoxInset, 1 + pit.entry / lap, pit.laneEnd / lap, kPitExitSpeed,
      kPitExitShare, coverage);
  for (const LayoutWaypoint& waypoint : layout.waypoints) {
    xml +=
        fmt::format("      <waypoints type=\"{}\" side=\"{}\" speed=\"{}\" isSector=\"{}\"/>\n",
                    EnumName(waypoint.type), waypoint.side < 0 ? "LEFT" : "RIGHT", waypoint.speed, waypoint.isSector);
  }
  return xml + "    </TrackInfo>\n";
}

}  // namespace

std::map<std::string, std::string> TrackSceneFiles(const TrackLayout& layout) {
  std::map<std::string, std::string> files;
  const std::string folder = "tracks/" + layout.id;
  files[folder + "/racing-line.json"] = RacingLineJson(layout);

  std::string surfaces;
  for (const auto& [name, ground] : Surfaces(layout)) {
    // A track without kerbs or gravel gets neither the file nor the object, so the scene names no
    // mesh that was not written.
    if (ground.IsEmpty()) continue;
    const std::string path = fmt::format("{}/ground-{}.json", folder, name);
    files[path] = ground.ToJson();
    surfaces += fmt::format("      <Object name=\"{}\"><MeshCollider mesh=\"{}\"/></Object>\n", name, path);
  }

  // The land reaches beyond the track's bounds. Its box is 2 high around a centre at -1.02, so its
  // top lies at -0.02, just under a road at height 0.
  const Vec2 land = layout.bounds.Grown(100).Size();
  files[fmt::format("scenes/{}.xml", layout.id)] =
      fmt::format(R"(<Scene>
  <Object name="track">
{info}    <Object name="racingLine"><PathFollower path="{folder}/racing-line.json"/></Object>
    <Object name="surfaces">
{surfaces}      <Object name="{land}" position="0 -1.02 0"><BoxCollider size="{width:.0f} 2 {depth:.0f}"/></Object>
    </Object>
  </Object>
  <Prefab name="scenery" source="{folder}/scenery"><TeamPits/></Prefab>
  <Prefab name="weather" source="race/weather" sunny="#scenery/sunny" overcast="#scenery/overcast"
          rainy="#scenery/rainy" road="#scenery/road"/>
  <Prefab name="weekend" source="race/weekend"/>
</Scene>
)",
                  fmt::arg("info", TrackInfoXml(layout)), fmt::arg("folder", folder), fmt::arg("surfaces", surfaces),
                  fmt::arg("land", layout.theme == TrackTheme::Desert ? "sand" : "grass"), fmt::arg("width", land.x),
                  fmt::arg("depth", land.y));
  return files;
}

}  // namespace pitwall
