/*
 * Puts a request for a live advert through a few gates and turns the answer into a promotion
 * entry. VR, the profile's weight and token and an earlier request in the scene can each end the
 * attempt with a message to `failed`. What passes becomes a request component whose callbacks
 * report the outcome.
 */
#include "ads/promo/native_ad_rt.h"

#include "ads/vr_state.h"
#include "engine/core/random.h"
#include "engine/core/slots.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/platform/native_utils.h"
#include "framework/settings/settings.h"
#include "services/promotion/native_ad_request.h"

namespace pitwall::Zephron::Internal {

void NativeAdRT::LoadAd(PromoSucceeded succeeded, PromoFailed failed) {
  const auto fail = [&failed](const std::string& message) {
    if (failed) failed(message);
  };
  if (IsVROn()) return fail("No VR support");
  const Settings& settings = *ZpApi::Settings();
  const std::string& token = settings.Profile().nativeAdAppToken;
  const int weight = settings.Profile().nativeAdWeight;
  // The draw gives 1 to 100, so a weight of 30 lets draws 1 to 30 through, about 30 attempts in
  // 100, and a weight of 100 passes each time.
  if (weight < 1 || token.empty() || Random::Looks().Range(0, 100) + 1 > weight)
    return fail("No apptoken or weight (skip)");
  // The request's object goes with the scene, which makes this a limit of one request a scene.
  if (!Slot<World>().All<NativeAdRequest>().empty()) return fail("Scene limit");

  auto& request = Object::Create("[native ad]").Add<NativeAdRequest>();
  request.server = settings.NativeAdServer();
  request.AddParameter("apptoken", token);
  request.AddParameter("bundleid", settings.GetAppID());
  // These callbacks hold their own copies, because `fail` refers to this call's parameter and must
  // not outlive it.
  request.RequestAd(
      [succeeded = std::move(succeeded), failed](const NativeAd& ad) {
        if (!ad.appId.empty() && NativeUtils::IsPackageInstalled(ad.appId)) {
          if (failed) failed("App already installed");
          return;
        }
        // The final false keeps the entry off tiles during VR.
        auto entry = std::make_shared<CrossPromoEntry>(ad.title, ad.bannerUrl, ad.clickUrl, "sponsored",
                                                       std::string(kCustomer), ad.appId, false);
        entry->isRealtime = true;
        entry->impressionBeacons = ad.impressionBeacons;
        entry->clickBeacons = ad.clickBeacons;
        if (succeeded) succeeded(std::move(entry));
      },
      [failed](const std::string& message) {
        if (failed) failed(message);
      });
}

}  // namespace pitwall::Zephron::Internal
