#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/analytics/journal.h"

namespace pitwall {

/// Notes what an advertiser would want to know in "attribution.jsonl". `Slot<AttributionService>()`.
class AttributionService {
 public:
  std::string appId;

  /// `kind` tells views from ad events.
  void Track(std::string_view kind, std::string_view name);
  void TrackView(std::string_view name) { Track("view", name); }
  /// An ad was shown: where ("Interstitial", "Rewarded"), by which network, and what it earned, in dollars.
  void TrackAdView(std::string_view placement, std::string_view network, double price);
  /// The events since the last call: an array of objects with "app", "kind" and "name".
  Json TakeEvents();

 private:
  Journal _journal{"attribution.jsonl"};
};

/// Hands its app id to the attribution service when its object is first activated.
class AttributionConfiguration : public Component {
 public:
  static void Describe(TypeInfo& type);

  std::string androidAppId;

 private:
  void OnCreate() override;
};

}  // namespace pitwall
