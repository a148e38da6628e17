/*
 * Hides the badge object when it starts and, when a picture arrives, puts it into the image and
 * marks the badge as loaded.
 */
#include "ads/surfaces/ui_badge_ad.h"

#include "engine/scene/describe.h"

namespace pitwall::ZP::Ads::Behaviours::implementation {

void UIBadgeAd::Describe(TypeInfo& type) {
  type.Field("autoDisableNoFill", &UIBadgeAd::autoDisableNoFill);
  type.Field("imgBadge", &UIBadgeAd::imgBadge);
}

void UIBadgeAd::Start() { GetObject().SetActive(false); }

void UIBadgeAd::OnAttachSprite(std::shared_ptr<const Texture> sprite) {
  if (imgBadge) {
    imgBadge->texture = std::move(sprite);
    imgBadge->SetColor(kWhite);
  }
  // Set even when there is no image to fill.
  _loaded = true;
}

}  // namespace pitwall::ZP::Ads::Behaviours::implementation
