#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "services/analytics/journal.h"

namespace pitwall {

/// Where analytics events end up: in "analytics.jsonl". Nothing leaves the machine. `Slot<AnalyticsService>()`.
class AnalyticsService {
 public:
  /// `data` is an object.
  void CustomEvent(std::string_view name, const Json& data);
  /// The events since the last call: an array of objects with "name" and "data".
  Json TakeEvents();

 private:
  Journal _journal{"analytics.jsonl"};
};

}  // namespace pitwall
