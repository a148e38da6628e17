#pragma once

#include "ads/promo/cross_promo_data.h"

namespace pitwall::Zephron::Internal {

/// The store's live provider: asks the native-ad service for an advert, as often as the profile's weight says and
/// at most once a scene, and presents it as a promotion entry.
class NativeAdRT : public IRealTimeVorthProvider {
 public:
  /// The customer of every live entry.
  static constexpr std::string_view kCustomer = "nativeads";

  void LoadAd(PromoSucceeded succeeded, PromoFailed failed) override;
};

}  // namespace pitwall::Zephron::Internal
