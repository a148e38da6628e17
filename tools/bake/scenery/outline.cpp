/*
 * Draws the circuit from above as an SVG: the centres of the track samples become one closed path,
 * stroked three times as shadow, road and middle stripe, with a chequered line across it at the
 * first sample.
 */
#include "bake/scenery/outline.h"

namespace pitwall::bake {

std::string OutlinePicture(const TrackLayout& layout) {
  constexpr Vec2 kSize{280, 210};
  // Has to hold half of the 14 wide stroke plus the shadow's offset of 4, which is 11.
  constexpr float kMargin = 12;
  constexpr float kSquare = 4.5f;
  const Vec2 room = (kSize - 2 * kMargin) / layout.bounds.Size();
  const auto project = [&](Vec3 point) {
    // The smaller scale serves both axes, so the shape keeps its proportions; z is negated because
    // y runs downward in an SVG.
    return kSize / 2.0f + (Vec2(point.x, point.z) - layout.bounds.Centre()) * Vec2(1, -1) * std::min(room.x, room.y);
  };

  std::string path;
  for (int i = 0; i < layout.Count(); i += 3) {
    const Vec2 point = project(layout.samples[i].centre);
    path += fmt::format("{}{:.1f} {:.1f}", i == 0 ? 'M' : 'L', point.x, point.y);
  }
  std::string chequer;
  // One white square per row, shifted in every other row; the dark rectangle beneath shows as the
  // rest.
  for (int row = 0; row < 4; ++row) {
    chequer += fmt::format("M{} {}h{s}v{s}h-{s}z", -kSquare * (row % 2), kSquare * (row - 2), fmt::arg("s", kSquare));
  }

  // Needs at least one sample. The angle below negates z too, to match the flip in `project`.
  const TrackSample& line = layout.samples[0];
  return fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="560" height="420" viewBox="0 0 {width} {height}">
  <g fill="none" stroke-linejoin="round">
    <path d="{path}Z" stroke="#0c0d0f" stroke-width="14" transform="translate(0 4)"/>
    <path d="{path}Z" stroke="#4d535c" stroke-width="14"/>
    <path d="{path}Z" stroke="#e7e7e7" stroke-width="5"/>
  </g>
  <g transform="translate({x:.1f} {y:.1f}) rotate({angle:.1f})">
    <rect x="-6" y="-10.5" width="12" height="21" fill="#16181a"/>
    <path d="{chequer}" fill="#ffffff"/>
  </g>
</svg>
)svg",
      fmt::arg("width", kSize.x), fmt::arg("height", kSize.y), fmt::arg("path", path),
      fmt::arg("x", project(line.centre).x), fmt::arg("y", project(line.centre).y),
      fmt::arg("angle", glm::degrees(std::atan2(-line.forward.z, line.forward.x))), fmt::arg("chequer", chequer));
}

}  // namespace pitwall::bake
