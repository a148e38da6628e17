/*
 * Turns views, ad events and ad earnings into journal entries, each stamped with the app id held
 * at that moment. AttributionConfiguration sets the id in OnCreate, so entries made before then
 * carry whatever appId held earlier, at first nothing.
 */
#include "services/analytics/attribution_service.h"

#include <nlohmann/json.hpp>

#include "engine/scene/describe.h"

namespace pitwall {

void AttributionService::Track(std::string_view kind, std::string_view name) {
  _journal.Append({{"app", appId}, {"kind", kind}, {"name", name}});
}

void AttributionService::TrackAdView(std::string_view placement, std::string_view network, double price) {
  _journal.Append({{"app", appId}, {"kind", "ad view"}, {"name", placement}, {"network", network}, {"price", price}});
}

Json AttributionService::TakeEvents() { return _journal.Take(); }

void AttributionConfiguration::Describe(TypeInfo& type) {
  type.Field("androidAppId", &AttributionConfiguration::androidAppId);
}

void AttributionConfiguration::OnCreate() { Slot<AttributionService>().appId = androidAppId; }

}  // namespace pitwall
