/*
 * Wraps each event with its name and leaves writing and keeping it to the journal.
 */
#include "services/analytics/analytics_service.h"

#include <nlohmann/json.hpp>

namespace pitwall {

void AnalyticsService::CustomEvent(std::string_view name, const Json& data) {
  _journal.Append({{"name", name}, {"data", data}});
}

Json AnalyticsService::TakeEvents() { return _journal.Take(); }

}  // namespace pitwall
