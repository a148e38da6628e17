/*
 * Sends the framework's events for plain names, ads, progress and ratings to `AnalyticsService`.
 * They all pass through the `TrackEvent` overload that takes an object, and `WithScene` adds the
 * current scene where it is wanted. A rating also goes to `AttributionService`, and `Preferences`
 * keeps the count, the average and the last value, from which the getters read.
 */
#include "framework/analytics/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/framework_settings.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/attribution_service.h"

namespace pitwall::Zephron {
namespace {

constexpr std::string_view kLastRating = "zp.lastrating";
constexpr std::string_view kRatingCount = "zp.ratingscount";
constexpr std::string_view kAverageRating = "zp.averagerating";

struct AdNames {
  std::string_view event;
  std::string_view type;
};

/// By `AdImpressionType`.
constexpr AdNames kAdNames[] = {
    {"zp.show-ad", "interstitial"},         {"zp.show-rwd-video", "rewardedVideo"}, {"zp.show-vr-ad", "vrAd"},
    {"zp.show-experience", "interstitial"}, {"zp.show-inscene", "insceneAdcube"},   {"zp.show-tile", "nativeTile"},
    {"zp.show-corner-ad", "cornerAd"},      {"zp.show-billboard", "billboard"},
};

Json WithScene(Json data) {
  const std::string& scene = Slot<Scenes>().Current();
  const FrameworkSettings* settings = FrameworkSettings::Get();
  // A null, as `WithScene({})` passes it, becomes an object at this first write. Keys of the same
  // name that came in are overwritten.
  data["scene"] = scene;
  // Without settings the number is -1, so the key is there either way.
  data["scene-number"] = settings ? settings->BuildIndex(scene) : -1;
  return data;
}

std::string_view ProgressEvent(Analytics::ProgressionStatus status) {
  using enum Analytics::ProgressionStatus;
  return status == Complete ? "zp.progress.complete" : status == Fail ? "zp.progress.fail" : "zp.progress.start";
}

}  // namespace

void Analytics::TrackEvent(std::string_view eventName) { TrackEvent(eventName, WithScene({})); }

void Analytics::TrackEvent(std::string_view eventName, float val) {
  TrackEvent(eventName, WithScene({{"value", val}}));
}

void Analytics::TrackEvent(std::string_view eventName, const Json& dicData) {
  // The other overloads end here, so this one check covers them too.
  if (!eventName.empty()) Slot<AnalyticsService>().CustomEvent(eventName, dicData);
}

void Analytics::TrackAdImpression(std::string_view ap, AdImpressionType type, bool isPaid, std::string_view customer) {
  const auto index = static_cast<std::size_t>(type);
  // The cast turns a negative value into a huge index, so one comparison catches both ends: 8 and
  // -1 alike fall back to entry 0.
  const AdNames& names = kAdNames[index < std::size(kAdNames) ? index : 0];
  VRService* vr = ZpApi::VR<VRService>();
  // Each impression sends two events: one named after the kind of ad, with the scene's number, and
  // a common one that holds the kind and whether it was paid.
  TrackEvent(names.event, WithScene({{"provider", ap}, {"customer", customer}}));
  TrackEvent("zp.ad-impression", {{"provider", ap},
                                  {"type", names.type},
                                  {"paid", isPaid},
                                  {"vrEnabled", vr && vr->IsVREnabled()},
                                  {"scene", Slot<Scenes>().Current()},
                                  {"customer", customer}});
}

void Analytics::TrackGameProgress(ProgressionStatus pg, std::string_view campaign, std::string_view level, int score) {
  TrackEvent(ProgressEvent(pg), WithScene({{"campaign", campaign}, {"level", level}, {"score", score}}));
}

void Analytics::TrackGameProgress(ProgressionStatus pg, std::string_view campaign, std::string_view level,
                                  std::string_view checkpoint, int score) {
  TrackEvent(ProgressEvent(pg),
             WithScene({{"campaign", campaign}, {"level", level}, {"checkpoint", checkpoint}, {"score", score}}));
}

void Analytics::TrackRating(int rating, std::string_view topic) {
  if (topic.empty()) topic = "default";
  // A rating of 5 without a topic goes out as "@RAT@default@5".
  Slot<AttributionService>().TrackView(fmt::format("@RAT@{}@{}", topic, rating));
  TrackEvent("zp.rating", WithScene({{"rating", rating}, {"topic", topic}}));

  const int count = GetRatingCount();
  Preferences& preferences = Slot<Preferences>();
  // Needs the count from before this rating. With 3 ratings averaging 4, a new 5 gives (5 + 4 * 3)
  // / 4 = 4.25. All topics share this one average.
  preferences.SetFloat(kAverageRating, (rating + GetAverageRating() * count) / (count + 1));
  preferences.SetInt(kRatingCount, count + 1);
  preferences.SetInt(kLastRating, rating);
  preferences.Save();
}

int Analytics::GetRatingCount() const { return Slot<Preferences>().GetInt(kRatingCount); }

float Analytics::GetAverageRating() const { return Slot<Preferences>().GetFloat(kAverageRating); }

int Analytics::GetLastRating() const { return Slot<Preferences>().GetInt(kLastRating, -1); }

}  // namespace pitwall::Zephron
