#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/promo/cross_promo_entry.h"
#include "engine/scene/routine.h"

namespace pitwall {
struct XmlElement;
namespace Zephron {
class ZpApi;
}  // namespace Zephron
}  // namespace pitwall

namespace pitwall::Zephron::Internal {

using PromoSucceeded = std::function<void(std::shared_ptr<CrossPromoEntry>)>;
using PromoFailed = std::function<void(const std::string& message)>;

/// Fetches a live advert and presents it as an entry. Calls one of the two, at once or when its request answers.
class IRealTimeVorthProvider {
 public:
  virtual ~IRealTimeVorthProvider() = default;
  virtual void LoadAd(PromoSucceeded succeeded, PromoFailed failed) = 0;
};

/// The process-wide store of cross-promotion entries: built once at start-up from the promotion feed or from the
/// settings "zp_promo_1", "zp_promo_2" ..., and handed out in rotation, after a live advert when there is one.
class CrossPromoData {
 public:
  static constexpr int MAX_NOTIFICATIONS = 1;
  /// Where tile images live, unless an entry gives a whole address.
  static constexpr std::string_view TILE_PREFIX = "https://pitwall.invalid/cp/img/";
  /// The App Store's provider token of the publisher account; the setting "zp_promo_pt" may replace it.
  static constexpr std::string_view kDefaultProviderToken = "604731925";
  static constexpr std::string_view kCustomerSource = "mosaro";

  /// Once, at start-up. The count is that of the entries added; a feed reports it when it arrives.
  static void InitCrossPromos(std::function<void(int count)> completed);
  /// Hands out a live advert or the next entry of the feed. Either callback may be empty.
  static void LoadCrossPromo(PromoSucceeded succeeded, PromoFailed failed);

  static void TrackImpression(const CrossPromoEntry& entry);
  static void TrackClick(const CrossPromoEntry& entry);
  static void OpenCrossPromo(std::string_view url, std::string_view customerTag);

  static void AddForNotification(const std::shared_ptr<CrossPromoEntry>& entry);
  static bool HasNotificationSlots();
  static void ClearPendingNotifications();
  static const std::vector<std::shared_ptr<CrossPromoEntry>>& GetPendingNotifications();

  /// The feed, in the order added.
  static const std::vector<std::shared_ptr<CrossPromoEntry>>& Entries();
  static int CurrentEntry();

  // Addresses

  static std::string ProcessTileValue(std::string_view tile);
  static std::string ProcessLinkValue(std::string_view link, bool customerCampaign);
  static std::string GetSource(bool customerCampaign);
  static std::string GetCampaign(bool customerCampaign);
  /// Puts device and app values in place of "@@aid@@", "@@lang@@" and the others.
  static std::string GetUrlWithParameters(std::string_view url);
  static std::string GetLang();
  static std::string GetUserAdID();
  static std::string GetDeviceID();
  static std::string GetUserAgent();

  // Parts of the feed, for the tests

  /// The number of entries added.
  static int AddVorthEntries(std::string_view xmlData);
  /// title, tile, link, then optionally hint, customer and appid. Says whether an entry was added.
  static bool AddData(const std::vector<std::string>& fields, std::string_view vrTarget);
  static std::string GetTrackingName(const CrossPromoEntry& entry);

 private:
  static void LoadVorthServerEntries(std::function<void(int)> completed);
  static Routine FetchVorthAsync(std::string serverURL, std::function<void(int)> completed);
  /// The beacons one after the other; what each answers does not matter.
  static Routine TrackImpressionBeacons(std::vector<std::string> beacons);
  static Routine TrackClickBeacons(std::vector<std::string> beacons);
  static Routine TrackBeacons(std::vector<std::string> beacons);
  /// The analytics event, and the routine host for the beacons: the boot object, so that they outlast the scene.
  static ZpApi* Track(std::string_view eventName, const CrossPromoEntry& entry,
                      const std::vector<std::string>& beacons);
  /// The real-time provider's entry, or the failure "No realtime provider" when there is none.
  static void LoadRealtimeCrossPromo(PromoSucceeded succeeded, PromoFailed failed);
  /// The attribute's value, or "" where it is missing.
  static std::string GetAtt(const XmlElement& element, std::string_view attribute);
  static std::shared_ptr<CrossPromoEntry> GetNextFeedCrossPromo();
};

}  // namespace pitwall::Zephron::Internal
