/*
 * Mutes the listener while an ad plays and restores the saved volume in the first Update after a
 * resume was requested; rewards go on to the ad manager if there is one.
 */
#include "ads/ad_provider_base.h"

#include "ads/ads.h"
#include "engine/audio/audio.h"
#include "engine/core/slots.h"
#include "framework/boot/zp_api.h"

namespace pitwall::Zephron {

void AdProviderBase::Reward(int amount) {
  if (Ads* ads = ZpApi::Ads()) ads->RewardUser(amount);
}

void AdProviderBase::PauseSound() {
  _volume = Slot<Audio>().listenerVolume;
  Slot<Audio>().listenerVolume = 0;
}

void AdProviderBase::Update() {
  if (!restoreSound) return;
  Slot<Audio>().listenerVolume = _volume;
  restoreSound = false;
}

}  // namespace pitwall::Zephron
