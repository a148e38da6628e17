/*
 * Turns a layout into the files of its scenery: two models and the prefab that places them. One
 * `Site` passes through all the steps, which add to its model and share its random sequence, so
 * their order is part of the result. Garages, clouds and billboards are not baked into a circuit's
 * own models; the prefab refers to them by path. `SharedSceneryFiles` has to write the garages and
 * clouds under the same paths, which is why both sides take them from `kCloudsModel` and
 * `TeamPitModel`.
 */
#include "bake/scenery/scenery.h"

#include "bake/scenery/countryside.h"
#include "bake/scenery/pits.h"
#include "bake/scenery/roadway.h"
#include "bake/scenery/terrain.h"
#include "bake/scenery/trackside.h"

namespace pitwall::bake {
namespace {

constexpr std::string_view kCloudsModel = "tracks/shared/clouds.glb";
constexpr std::array kBillboardArt{"pitwall", "veltrix", "oktana", "zenalt"};

std::string TeamPitModel(bool shortLane) {
  return fmt::format("tracks/shared/pit-{}.glb", shortLane ? "short" : "long");
}

/// Under cloud the sun gives way to an even, grey light. `gloom` is 1 in rain.
Atmosphere Clouded(const Atmosphere& sunny, float gloom) {
  // Starts as a copy, so that what is not set below, such as the sun's direction, stays as on a
  // sunny day.
  Atmosphere grey = sunny;
  grey.sunColor = kWhite;
  grey.sunStrength = 0.06f;
  grey.ambientAbove = Color::Hex(0xE2EAF6);
  grey.ambientBelow = Color::Hex(0xA8ACB0);
  grey.ambientStrength = 0.8f;
  grey.fogColor = Color::Hex(0xA3ADB7);
  grey.fogStart = 0;
  grey.fogEnd = 430;
  grey.fogLimit = 0.92f;
  grey.skyColor = Color::Hex(0x687380);
  Atmosphere clouded = Lerp(sunny, grey, gloom);
  // Replaces the blended sky colour. The blend starts from a pale grey instead of the sunny sky,
  // so that no blue is left in an overcast one.
  clouded.skyColor = Lerp(Color::Hex(0xC3CCD6), grey.skyColor, gloom);
  return clouded;
}

std::string Numbers(Vec3 value) { return fmt::format("{:.2f} {:.2f} {:.2f}", value.x, value.y, value.z); }

std::string Attributes(const Pose& pose) {
  return fmt::format(R"(position="{}" rotation="{}" scale="{}")", Numbers(pose.position), Numbers(pose.angles),
                     Numbers(pose.scale));
}

std::string WeatherXml(std::string_view name, bool active, const Atmosphere& air, std::string_view children) {
  // The placeholders are filled by position, so the arguments must keep the order of the
  // attributes. `children` goes in as it is and has to be valid XML.
  return fmt::format(
      R"(    <Environment name="{}" active="{}" fadeSeconds="3" toSun="{}" sunColor="{}" sunStrength="{}"
                 ambientAbove="{}" ambientBelow="{}" ambientStrength="{}" skyColor="{}" skyAngle="{}"
                 fogColor="{}" fogStart="{}" fogEnd="{}" fogLimit="{}">{}</Environment>
)",
      name, active, Numbers(air.toSun), air.sunColor.ToHex(), air.sunStrength, air.ambientAbove.ToHex(),
      air.ambientBelow.ToHex(), air.ambientStrength, air.skyColor.ToHex(), air.skyAngle, air.fogColor.ToHex(),
      air.fogStart, air.fogEnd, air.fogLimit, children);
}

std::string PrefabXml(const Site& site, std::string_view folder, const std::vector<Pose>& billboards) {
  const Atmosphere& air = site.landscape.air;
  std::string xml = fmt::format(R"(<Prefab>
  <Object name="scenery">
    <Mesh name="road" model="{0}/road.glb"/>
    <Mesh name="landscape" model="{0}/landscape.glb"/>
)",
                                folder);
  xml +=
      WeatherXml("sunny", true, air,
                 fmt::format(R"(<Mesh name="clouds" model="{}" material="materials/clear-air.json"/>)", kCloudsModel));
  // Only the sunny weather starts active. At a gloom of 0.55 a sun of strength 1 falls to about
  // 0.48, in rain to 0.06.
  xml += WeatherXml("overcast", false, Clouded(air, 0.55f), "");
  xml += WeatherXml("rainy", false, Clouded(air, 1), "<Rainfall/>");

  int team = 0;
  for (const Pose& pose : TeamPitPoses(site.layout)) {
    // The scheme is the garage's place in the order of the boxes, counted from 0.
    xml += fmt::format("    <Mesh name=\"teamPit\" model=\"{}\" {}><Livery scheme=\"{}\"/></Mesh>\n",
                       TeamPitModel(site.layout.pit.isShort), Attributes(pose), team++);
  }
  // A board is blank in the track's first frame and shows its picture from the next, so that the first frame, which
  // sends the whole circuit to the GPU, does not send the pictures too.
  for (std::size_t i = 0; i < billboards.size(); ++i) {
    // The pictures repeat in turn: with four of them, the fifth board shows the first again.
    xml += fmt::format(
        "    <Prefab source=\"tracks/billboard\" art=\"blank\" {}>"
        "<ObjectPerformanceManager patcher=\"materials/billboards/{}.json\"/></Prefab>\n",
        Attributes(billboards[i]), kBillboardArt[i % kBillboardArt.size()]);
  }
  return xml + "  </Object>\n</Prefab>\n";
}

}  // namespace

Files SceneryFiles(const TrackLayout& layout) {
  Site site(layout);
  AddTerrain(site);
  AddVerges(site);
  AddPits(site);
  AddTrackside(site);
  // The boards' poses are kept for the prefab, which places each one as an object of its own.
  const std::vector<Pose> billboards = AddBillboards(site);
  AddCountryside(site);

  // Built after the other steps, which it does not disturb, as it takes the site as const. The pit
  // lane joins the road's shape here and so becomes part of the same model.
  Shape asphalt = Asphalt(site);
  asphalt.Add(PitAsphalt(site));
  ModelBuilder road;
  road.AddInChunks(asphalt, 150);

  const std::string folder = "tracks/" + layout.id;
  return {{folder + "/road.glb", road.Built().Encode()},
          {folder + "/landscape.glb", site.model.Built().Encode()},
          {"prefabs/" + folder + "/scenery.xml", PrefabXml(site, folder, billboards)}};
}

Files SharedSceneryFiles() {
  Files files{{std::string(kCloudsModel), EncodeModel({{Clouds()}})}};
  // Both lengths are written, since a circuit's prefab may name either.
  for (const bool shortLane : {false, true}) files[TeamPitModel(shortLane)] = EncodeModel(TeamPit(shortLane));
  return files;
}

}  // namespace pitwall::bake
