#include "services/analytics/attribution_service.h"

#include <nlohmann/json.hpp>

#include "engine/scene/describe.h"

namespace pitwall {

void AttributionService::Track(std::string_view kind, std::string_view name) {
  _journal.Append({{"app", appId}, {"kind", kind}, {"name", name}});
}

Json AttributionService::TakeEvents() { return _journal.Take(); }

void AttributionConfiguration::Describe(TypeInfo& type) {
  type.Field("androidAppId", &AttributionConfiguration::androidAppId);
}

void AttributionConfiguration::OnCreate() { Slot<AttributionService>().appId = androidAppId; }

}  // namespace pitwall
