#pragma once

#include <string_view>

#include "engine/scene/signal.h"

namespace pitwall::ZP::Privacy::API {

/// The user's consent, topic by topic.
class zpPrivacy {
 public:
  static constexpr std::string_view TOPIC_BASIC = "basic";
  static constexpr std::string_view TOPIC_PERSONALADS = "personalads";

  /// Whether the user has never answered.
  static bool IsConsentEmpty(std::string_view consentTopic);
  static bool CheckConsent(std::string_view consentTopic);
  static void SetConsent(std::string_view consentTopic, bool allowed);
  /// Carries the topic, once its answer is saved.
  static Signal<std::string_view>& OnConsentChanged();

 private:
  Signal<std::string_view> _onConsentChanged;
};

}  // namespace pitwall::ZP::Privacy::API

namespace pitwall {
using ZP::Privacy::API::zpPrivacy;
}
