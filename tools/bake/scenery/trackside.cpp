/*
 * Places the man-made things along the track: gantry, footbridges, grandstands, marshal posts,
 * braking boards, floodlights and billboards. Poses come from the site's track samples, and most
 * things are placed only where the site reports enough clearance and no earlier reservation.
 * Whatever is placed first therefore wins the ground, and the order of the calls decides what
 * gives way. Models used repeatedly are defined once and then stamped at each pose.
 */
#include "bake/scenery/trackside.h"

#include "bake/scenery/furniture.h"

namespace pitwall::bake {
namespace {

constexpr int kMostCornerStands = 7;
constexpr float kFurnitureUntil = 420;

// The offset is in the pose's own axes, so it is turned by the pose's angles before it is added.
Pose Moved(Pose pose, Vec3 local) {
  pose.position += FromEuler(pose.angles) * local;
  return pose;
}

/// Reserves the place if it is clear of the circuit and of everything else.
bool Claim(Site& site, Vec3 point, float radius) {
  // Half the radius is enough clearance from the circuit, but other reservations are tested with
  // the whole of it. A refusal reserves nothing.
  if (site.Clearance(point) < radius / 2 || !site.IsFree(point, radius)) return false;
  site.Reserve(point, radius);
  return true;
}

class Grandstands {
 public:
  explicit Grandstands(Site& site) : _site(site) {
    for (int i = 0; i < 3; ++i)
      _sections.push_back(site.model.Define(StandSection(site.landscape.accent, site.random)));
  }

  /// Builds nothing unless all of it fits.
  bool TryBuild(const Pose& middle, int sections) {
    std::vector<Pose> poses;
    poses.reserve(sections);
    // Sections are spread evenly about the middle: four of them sit at -1.5, -0.5, 0.5 and 1.5
    // widths.
    for (int i = 0; i < sections; ++i)
      poses.push_back(Moved(middle, kRight * (i - (sections - 1) / 2.0f) * kStandSectionWidth));
    // The pose is at the front edge of a section, so its middle is half a depth further back.
    const auto centre = [](const Pose& pose) { return Moved(pose, kForward * kStandDepth / 2.0f).position; };
    // Besides free space, a section needs level land: the height under its centre must be between
    // -0.28 and -0.08.
    const auto fits = [&](const Pose& pose) {
      return _site.Clearance(pose.position) > 1.5f && _site.Clearance(centre(pose)) > 6 &&
             _site.IsFree(centre(pose), 8) && std::abs(_site.Height(centre(pose)) - kGroundLevel) < 0.1f;
    };
    if (!std::ranges::all_of(poses, fits)) return false;
    // Reserving starts only after every section has passed, or a section could be refused because
    // of its own neighbour.
    for (const Pose& pose : poses) {
      _site.model.Place(_sections[_site.random.Range(0, static_cast<int>(_sections.size()))], pose);
      _site.Reserve(centre(pose), 9);
    }
    // The shadow's width depends on the number of sections, so each stand defines its own.
    Shape shadow;
    shadow.Blob({0, 0.14, kStandDepth * 0.6f}, {sections * kStandSectionWidth * 1.3f, kStandDepth * 1.9f},
                kBlack.WithAlpha(0.3), 12);
    _site.model.Place(_site.model.Define({{shadow, 300}}), middle);
    return true;
  }

 private:
  Site& _site;
  std::vector<ModelBuilder::Stamp> _sections;
};

void AddGrandstands(Site& site) {
  const TrackLayout& layout = site.layout;
  Grandstands stands(site);
  // Two main stands opposite the pits, shortly before the start. They come first and don't count
  // towards `kMostCornerStands`.
  for (const int sample : {-8, -46}) stands.TryBuild(site.Beside(sample, -layout.pit.side, 4), 6);

  // The slowest corners have the most to see.
  std::vector<TrackCorner> corners = layout.corners;
  // The first sample breaks ties in speed, since this sort doesn't keep equal corners in order. It
  // works on a copy because `Straights` needs the corners in lap order.
  std::ranges::sort(corners, {}, [](const TrackCorner& corner) { return std::pair(corner.speed, corner.first); });
  int built = 0;
  for (const TrackCorner& corner : corners) {
    // The apex is preferred, then just after the corner, then just before it. The first place that
    // fits ends the search.
    for (const int sample : {corner.apex, corner.last + 14, corner.first - 14}) {
      // Stands alternate between four and five sections. Once the limit is reached, `TryBuild` is
      // no longer called and the loops run out.
      if (built == kMostCornerStands || !stands.TryBuild(site.Beside(sample, -corner.side, 4), 4 + built % 2)) continue;
      ++built;
      break;
    }
  }
}

/// The middle samples of the straights, other than the main one, that are at least `length` long.
std::vector<int> Straights(const TrackLayout& layout, float length) {
  std::vector<int> middles;
  // Starting at 1 leaves out the stretch from the last corner round to the first, which is the
  // main straight. Fewer than two corners give no straights.
  for (std::size_t i = 1; i < layout.corners.size(); ++i) {
    const int from = layout.corners[i - 1].last;
    const int to = layout.corners[i].first;
    if ((to - from) * layout.spacing >= length) middles.push_back((from + to) / 2);
  }
  return middles;
}

// Bridges go over every second straight, and their feet are reserved without a test, so this has
// to run before anything that claims ground.
void AddSpans(Site& site) {
  site.model.Place(site.model.Define({{StartGantry(2 * site.layout.samples[0].halfWidth + 5)}}), site.Across(0));

  const std::vector<int> straights = Straights(site.layout, 90);
  for (std::size_t i = 0; i < straights.size(); i += 2) {
    const TrackSample& sample = site.layout.Sample(straights[i]);
    // The bridge is centred on the road, so the wider verge sets both halves. A half width of 6
    // with barriers at 8 and 12 gives a reach of 19 and a span of 38.
    const float reach = sample.halfWidth + std::max(sample.verges[0].barrier, sample.verges[1].barrier) + 1;
    site.model.Place(site.model.Define({{Footbridge(2 * reach, site.landscape.accent)}}), site.Across(straights[i]));
    for (const float side : {-1.0f, 1.0f}) site.Reserve(sample.At(side * reach), 5);
  }
}

void AddCornerFurniture(Site& site) {
  const auto post = site.model.Define({{MarshalPost(), kFurnitureUntil}});
  std::vector<ModelBuilder::Stamp> boards;
  for (int bars = 1; bars <= 3; ++bars) boards.push_back(site.model.Define({{BrakingBoard(bars), 200}}));

  for (const TrackCorner& corner : site.layout.corners) {
    if (const Pose pose = site.Beside(corner.apex, corner.side, 4); Claim(site, pose.position, 3.5))
      site.model.Place(post, pose);
    // One bar stands 10 samples before the corner, two bars 20 and three bars 30. Fast corners get
    // none.
    for (int i = 0; i < 3 && corner.speed < 0.7f; ++i) {
      const int sample = corner.first - 10 * (i + 1);
      const Verge& verge = site.layout.Sample(sample).VergeOn(-corner.side);
      // Going back from the corner, the first pit verge or bend ends the row; boards already
      // placed nearer the corner stay.
      if (verge.pit || site.layout.Sample(sample).curvature != 0) break;
      // The negative distance puts the board on the track's side of the barrier, where `Claim`
      // would refuse it. Its angle is taken from the road, so it faces along the track and not
      // across it.
      site.model.Place(boards[i],
                       Pose::At(site.Beside(sample, -corner.side, -1.2).position, site.Across(sample).angles.y));
    }
  }
}

void AddFloodlights(Site& site) {
  const auto mast = site.model.Define({{Floodlight(), kFurnitureUntil}});
  // The side changes at every step, even where no mast could be placed.
  for (int sample = 0, side = 1; sample < site.layout.Count(); sample += 22, side = -side) {
    if (const Pose pose = site.Beside(sample, side, 2); Claim(site, pose.position, 1)) site.model.Place(mast, pose);
  }
}

}  // namespace

void AddTrackside(Site& site) {
  AddSpans(site);
  AddGrandstands(site);
  AddCornerFurniture(site);
  if (site.landscape.floodlit) AddFloodlights(site);
}

std::vector<Pose> AddBillboards(Site& site) {
  constexpr Vec2 kSize{13, 3.25};
  constexpr float kHeight = 3.8f;
  constexpr float kTurnToCars = 40;
  const auto frame = site.model.Define({{BillboardFrame(kSize, kHeight)}});

  std::vector<Pose> pictures;
  const auto tryAt = [&](int sample, int side) {
    Pose pose = site.Beside(sample, side, 8);
    // The sign follows the side, so boards on both sides turn towards the oncoming cars.
    pose.angles.y -= side * kTurnToCars;
    if (!Claim(site, pose.position, kSize.x * 0.6f)) return;
    site.model.Place(frame, pose);
    // Reserved without a test, and it holds back only what is placed later.
    site.Reserve(Moved(pose, kForward * -8.0f).position, 7);  // No tree shall hide it.
    pictures.push_back({pose.position + kUp * kHeight, pose.angles, {kSize, 1}});
  };
  for (const TrackCorner& corner : site.layout.corners) tryAt(corner.first - 6, -corner.side);
  // Twelve samples past the middle keeps the board away from a footbridge, which stands at the
  // middle itself.
  for (const int middle : Straights(site.layout, 60)) tryAt(middle + 12, middle % 2 ? 1 : -1);
  return pictures;
}

}  // namespace pitwall::bake
