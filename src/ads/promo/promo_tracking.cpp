// What a promotion tile reports when it shows an entry or when the player taps it.

#include <nlohmann/json.hpp>

#include "ads/promo/cross_promo_data.h"
#include "ads/vr_state.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/net/url_opener.h"
#include "engine/net/web.h"
#include "engine/scene/scenes.h"
#include "framework/analytics/analytics.h"

namespace pitwall::Zephron::Internal {
namespace {

/// Nobody reads what a beacon answers; this much is plenty.
constexpr std::size_t kBeaconSizeLimit = 64 << 10;

}  // namespace

void CrossPromoData::TrackImpression(const CrossPromoEntry& entry) {
  // Track sends the analytics event in either case and returns null when there are no beacons, so
  // a routine starts only if it has something to send.
  if (ZpApi* boot = Track("vorth.impression", entry, entry.impressionBeacons))
    boot->StartRoutine(TrackImpressionBeacons(entry.impressionBeacons));
}

void CrossPromoData::TrackClick(const CrossPromoEntry& entry) {
  if (ZpApi* boot = Track("vorth.click", entry, entry.clickBeacons))
    boot->StartRoutine(TrackClickBeacons(entry.clickBeacons));
}

// The event goes out first, if analytics exist. The result then tells the caller whether to send
// beacons and which object can run the routine.
ZpApi* CrossPromoData::Track(std::string_view eventName, const CrossPromoEntry& entry,
                             const std::vector<std::string>& beacons) {
  const Json parameters = {{"customer", entry.customer.empty() ? "crosspromo" : entry.customer},
                           {"title", GetTrackingName(entry)},
                           {"vrEnabled", IsVROn()},
                           {"scene", Slot<Scenes>().Current()}};
  if (Analytics* analytics = ZpApi::Analytics()) analytics->TrackEvent(eventName, parameters);
  return beacons.empty() ? nullptr : ZpApi::Instance();
}

// The list is taken by value because the routine may still be sending after the entry it came from
// has gone.
Routine CrossPromoData::TrackImpressionBeacons(std::vector<std::string> beacons) {
  co_await TrackBeacons(std::move(beacons));
}

Routine CrossPromoData::TrackClickBeacons(std::vector<std::string> beacons) {
  co_await TrackBeacons(std::move(beacons));
}

Routine CrossPromoData::TrackBeacons(std::vector<std::string> beacons) {
  // The beacons go out one after another, each waiting for the one before. The answer isn't looked
  // at, so it has no bearing on the next. Each address is moved out, which is fine as the list is
  // this routine's own.
  for (std::string& beacon : beacons) {
    const auto transfer = Slot<Web>().Send({.url = std::move(beacon), .sizeLimit = kBeaconSizeLimit});
    co_await Until([&] { return transfer->IsDone(); });
  }
}

// The first usable value wins. With no title, a tile of TILE_PREFIX followed by "racer.png" is
// reported as "racer.png", while a tile without the prefix is passed over in favour of the package
// name.
std::string CrossPromoData::GetTrackingName(const CrossPromoEntry& entry) {
  if (!entry.title.empty()) return entry.title;
  if (!entry.tileURL.empty() && entry.tileURL.find(TILE_PREFIX) != std::string::npos)
    return ReplaceAll(entry.tileURL, TILE_PREFIX, "");
  if (!entry.appid.empty()) return entry.appid;
  return entry.customer;
}

void CrossPromoData::OpenCrossPromo(std::string_view url, std::string_view /*customerTag*/) {
  Slot<UrlOpener>().Open(url);
}

}  // namespace pitwall::Zephron::Internal
