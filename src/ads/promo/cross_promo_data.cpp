// The feed: building it once, and handing out its entries in rotation. Addresses are in store_links.cpp, tracking in
// promo_tracking.cpp.

#include "ads/promo/cross_promo_data.h"

#include <algorithm>

#include "ads/promo/native_ad_rt.h"
#include "ads/vr_state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/core/xml.h"
#include "engine/net/web.h"
#include "framework/boot/zp_api.h"
#include "framework/platform/native_utils.h"
#include "framework/settings/settings.h"

namespace pitwall::Zephron::Internal {
namespace {

/// A feed document larger than this is refused.
constexpr std::size_t kFeedSizeLimit = 1 << 20;

// Entries are only added, so currentEntry stays a valid index as the list grows. They are shared:
// an entry handed out is the same object as the one in rotation.
struct Store {
  std::vector<std::shared_ptr<CrossPromoEntry>> entries;
  int currentEntry = 0;
  std::vector<std::shared_ptr<CrossPromoEntry>> pendingNotifications;
  std::unique_ptr<IRealTimeVorthProvider> realtimeProvider = std::make_unique<NativeAdRT>();
};

Store& TheStore() { return Slot<Store>(); }

std::string Setting(std::string_view name) { return ZpApi::Settings()->GetVariable(name, ""); }

// Looks for the word anywhere in the value, so the setting may hold other words as well.
bool KeepsOrder() { return Contains(Setting("zp_promo_mode"), "ordered"); }

/// Ads draw from the generator of the looks, so that they never change the course of the game.
void StartRotationAtRandom() {
  Store& store = TheStore();
  if (!KeepsOrder() && store.entries.size() > 1)
    store.currentEntry = Random::Looks().Range(0, static_cast<int>(store.entries.size()));
}

std::string Field(const std::vector<std::string>& fields, std::size_t index) {
  // A settings line may leave off its optional fields; they read as empty instead of running past
  // the end.
  return index < fields.size() ? fields[index] : "";
}

}  // namespace

const std::vector<std::shared_ptr<CrossPromoEntry>>& CrossPromoData::Entries() { return TheStore().entries; }

int CrossPromoData::CurrentEntry() { return TheStore().currentEntry; }

void CrossPromoData::InitCrossPromos(std::function<void(int count)> completed) {
  // A server setting rules out the numbered ones: they are not read even if the fetch fails, and
  // the count is then 0. Until the feed arrives the store is empty, so only a live advert can be
  // handed out.
  if (!Setting("zp_promo_server").empty()) {
    return LoadVorthServerEntries([completed = std::move(completed)](int count) {
      if (count > 1) StartRotationAtRandom();
      if (completed) completed(count);
    });
  }
  int count = 0;
  // The numbers must run without a gap: with 1, 2 and 4 set, the loop stops at 3 and never reads
  // 4. A line that AddData refuses is not counted but does not end the loop.
  for (int n = 1;; ++n) {
    const std::string line = Setting("zp_promo_" + std::to_string(n));
    if (line.empty()) break;
    std::vector<std::string> fields;
    for (const std::string_view field : Split(line, ',')) fields.emplace_back(field);
    if (AddData(fields, "")) ++count;
  }
  StartRotationAtRandom();
  if (completed) completed(count);
}

// The callback must not be empty here; InitCrossPromos wraps its own, which may be. Both early
// exits call it before this function returns.
void CrossPromoData::LoadVorthServerEntries(std::function<void(int)> completed) {
  const std::string server = Setting("zp_promo_server");
  if (server.empty()) return completed(0);
  ZpApi* boot = ZpApi::Instance();
  if (!boot) return completed(0);
  // The boot object outlives every scene, and so does the fetch.
  boot->StartRoutine(FetchVorthAsync(GetUrlWithParameters(server), std::move(completed)));
}

// The parameters are taken by value because the routine runs on after its caller has returned, and
// references would dangle at the first wait.
Routine CrossPromoData::FetchVorthAsync(std::string serverURL, std::function<void(int)> completed) {
  const auto transfer = Slot<Web>().Send({.url = std::move(serverURL), .sizeLimit = kFeedSizeLimit});
  co_await Until([&] { return transfer->IsDone(); });
  const WebResponse& response = transfer->Response();
  if (!response.Succeeded()) LogWarning("[zephron] promotion feed not available: {}", response.error);
  // Reports a failed transfer as 0 entries, so whoever waits for the count hears back either way.
  completed(response.Succeeded() ? AddVorthEntries(response.body) : 0);
}

int CrossPromoData::AddVorthEntries(std::string_view xmlData) {
  const Result<XmlElement> document = ParseXml(xmlData, "promotion feed");
  // The root must be "ads". Anything else adds nothing, and the entries already stored stay as
  // they are.
  if (!document || document->name != "ads") {
    LogWarning("[zephron] vorth data invalid!");
    return 0;
  }
  int count = 0;
  for (const XmlElement& ad : document->children) {
    if (ad.name != "ad") continue;
    const auto attribute = [&](std::string_view name) { return GetAtt(ad, name); };
    // Each attribute reaches the entry whole, commas and all; only the title loses its commas.
    const std::vector<std::string> fields = {ReplaceAll(attribute("title"), ",", " "),
                                             attribute("image"),
                                             attribute("url"),
                                             attribute("hint"),
                                             attribute("customer"),
                                             attribute("appid")};
    // The order of the fields above is the one AddData reads by position. Missing attributes
    // arrive as empty strings, so a feed entry always has six fields and passes the minimum of
    // three, which matters only for settings lines.
    if (AddData(fields, attribute("vr"))) ++count;
  }
  return count;
}

std::string CrossPromoData::GetAtt(const XmlElement& element, std::string_view attribute) {
  return std::string(element.Attribute(attribute).value_or(""));
}

bool CrossPromoData::AddData(const std::vector<std::string>& fields, std::string_view vrTarget) {
  if (fields.size() < 3) return false;
  const std::string& title = fields[0];
  const std::string& tile = fields[1];
  const std::string& link = fields[2];
  const std::string hint = Field(fields, 3);
  const std::string customer = Field(fields, 4);
  std::string appid = Field(fields, 5);

  const std::string ownId = ZpApi::Settings()->GetAppID();
  // The app does not promote itself. This compares the raw link, before it is turned into an
  // address, since a link may be a bare app id.
  if (link == ownId || appid == ownId) return false;
  // Parameters are filled in now, once, so the entry keeps the values of the moment it was added.
  std::string tileURL = GetUrlWithParameters(ProcessTileValue(tile));
  std::string linkURL = GetUrlWithParameters(ProcessLinkValue(link, !customer.empty()));
  // A link that is no web address doubles as the app id: "Turbo,turbo.png,com.example.turbo" gets
  // the appid "com.example.turbo", and the next line then drops it if that package is installed. A
  // link starting with "http" leaves the appid empty, and the installed test is skipped.
  if (!link.starts_with("http") && appid.empty()) appid = link;
  if (!appid.empty() && NativeUtils::IsPackageInstalled(appid)) return false;
  // Ignores case. Settings lines pass an empty target and so suit any display.
  if (!vrTarget.empty() && ToLower(vrTarget) != ToLower(VRRuntimeName())) return false;

  TheStore().entries.push_back(std::make_shared<CrossPromoEntry>(title, std::move(tileURL), std::move(linkURL), hint,
                                                                 customer, std::move(appid), true));
  return true;
}

// Tries the live advert first and turns to the feed only when that fails. The callbacks are
// captured by copy because the live answer may come after this function has returned. The message
// of the live failure is dropped; the caller hears "No promo" only when the feed is empty too.
void CrossPromoData::LoadCrossPromo(PromoSucceeded succeeded, PromoFailed failed) {
  const auto fromFeed = [succeeded, failed](const std::string& /*message*/) {
    if (auto entry = GetNextFeedCrossPromo()) {
      if (succeeded) succeeded(std::move(entry));
    } else if (failed) {
      failed("No promo");
    }
  };
  LoadRealtimeCrossPromo(
      [succeeded](std::shared_ptr<CrossPromoEntry> entry) {
        if (succeeded) succeeded(std::move(entry));
      },
      fromFeed);
}

void CrossPromoData::LoadRealtimeCrossPromo(PromoSucceeded succeeded, PromoFailed failed) {
  IRealTimeVorthProvider* provider = TheStore().realtimeProvider.get();
  // Calls failed without testing it, which holds because LoadCrossPromo always passes its own
  // fallback.
  if (!provider) return failed("No realtime provider");
  provider->LoadAd(std::move(succeeded), std::move(failed));
}

std::shared_ptr<CrossPromoEntry> CrossPromoData::GetNextFeedCrossPromo() {
  Store& store = TheStore();
  if (store.entries.empty()) return nullptr;
  auto entry = store.entries[static_cast<std::size_t>(store.currentEntry)];
  // Advances after the pick and wraps: with three entries and a start at 2, the picks are 2, 0, 1,
  // 2. The index is thus in range again before the next call.
  if (++store.currentEntry >= std::ssize(store.entries)) store.currentEntry = 0;
  return entry;
}

// Entries set aside for a local notification, one at most. The game's own notifications promote nothing, so nothing
// in the game calls these.

void CrossPromoData::AddForNotification(const std::shared_ptr<CrossPromoEntry>& entry) {
  auto& pending = TheStore().pendingNotifications;
  // Compares pointers, so only the same object counts as a duplicate, not another entry with equal
  // contents. When the slot is taken, the new entry is ignored and the old one stays.
  if (HasNotificationSlots() && std::ranges::find(pending, entry) == pending.end()) pending.push_back(entry);
}

bool CrossPromoData::HasNotificationSlots() { return std::ssize(TheStore().pendingNotifications) < MAX_NOTIFICATIONS; }

void CrossPromoData::ClearPendingNotifications() { TheStore().pendingNotifications.clear(); }

const std::vector<std::shared_ptr<CrossPromoEntry>>& CrossPromoData::GetPendingNotifications() {
  return TheStore().pendingNotifications;
}

}  // namespace pitwall::Zephron::Internal
