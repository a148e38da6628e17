/*
 * Ties the ad components to the names by which the type table knows them. The single function
 * hands each class and its string to ComponentTypes and keeps no state of its own; a name can be
 * resolved only after it has run. Apart from the manager, whose name comes from AdService, each
 * string is the class name without its namespaces.
 */
#include "ads/ads_components.h"

#include "ads/ads.h"
#include "ads/checks/ad_checks.h"
#include "ads/easy_ad.h"
#include "ads/experience_ad_scene_manager.h"
#include "ads/surfaces/billboard_ad.h"
#include "ads/surfaces/corner_ad.h"
#include "ads/surfaces/cross_promo_tile.h"
#include "ads/surfaces/in_scene_ad_cube.h"
#include "ads/surfaces/outside_billboard_providers.h"
#include "ads/surfaces/ui_badge_ad.h"
#include "ads/surfaces/ui_tile_ad.h"
#include "engine/scene/component_types.h"
#include "services/ads/house_ad_card.h"

namespace pitwall {

// The classes come from several namespaces but their names share one flat table, so a new class
// needs a string unlike the rest.
void AddAdsComponents(ComponentTypes& types) {
  using namespace Zephron;

  // The manager, made by the boot object by this name, and the house network's card
  types.Add<Ads>(std::string(AdService::kComponent));
  types.Add<HouseAdCard>("HouseAdCard");

  // Scene ads
  types.Add<Internal::ExperienceAdSceneManager>("ExperienceAdSceneManager");
  types.Add<EasyAd>("EasyAd");
  // Has no behaviour, yet is registered so that its name resolves to a type.
  types.Add<EasyNativeAd>("EasyNativeAd");

  // Checks
  types.Add<AdCachedCheck>("AdCachedCheck");
  types.Add<GetMoreGamesCheck>("GetMoreGamesCheck");
  types.Add<IsAdActiveCheck>("IsAdActiveCheck");
  types.Add<RewardedVideoCachedCheck>("RewardedVideoCachedCheck");

  // Promotion tiles
  types.Add<UITileAd>("UITileAd");
  types.Add<CrossPromoTile>("CrossPromoTile");

  // Ads in scenes
  types.Add<ZP::Ads::Behaviours::BillboardAd>("BillboardAd");
  types.Add<ZP::Ads::Behaviours::WaitBillboardAds>("WaitBillboardAds");
  types.Add<ZP::Ads::Behaviours::PlacardBillboardProvider>("PlacardBillboardProvider");
  types.Add<ZP::Ads::Behaviours::PlacardVideoBillboardProvider>("PlacardVideoBillboardProvider");
  types.Add<ZP::Ads::Behaviours::GantryBillboardProvider>("GantryBillboardProvider");
  types.Add<ZP::Ads::Behaviours::HoardingBillboardProvider>("HoardingBillboardProvider");
  types.Add<ZP::Ads::Behaviours::BanderoleBillboardProvider>("BanderoleBillboardProvider");
  types.Add<ZP::Ads::Behaviours::CornerAd>("CornerAd");
  types.Add<ZP::Ads::Behaviours::implementation::UIBadgeAd>("UIBadgeAd");
  types.Add<InSceneAdCube>("InSceneAdCube");
  // Registered on every platform, whatever its name says: no condition surrounds these calls.
  types.Add<GoogleAdCubeHandlerIOS>("GoogleAdCubeHandlerIOS");
}

}  // namespace pitwall
