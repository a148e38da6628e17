/*
 * Sets up a rating and derives the translation key of its label from its resource id. The key
 * drops the owner's number, so that numbered owners of one kind share a translation.
 */
#include "career/resources/performance_resource.h"

#include <fmt/format.h>

#include "engine/assets/localisation.h"
#include "engine/core/strings.h"

namespace pitwall {
namespace {

/// Owners numbered from 1 to `count`, and the name under which their skills are translated.
struct NumberedOwner {
  std::string_view stem;
  int count;
  std::string_view term;
};

constexpr NumberedOwner kNumberedOwners[] = {
    {"DriverScout", 10, "Driver."},
    {"Driver", 4, "Driver."},
    {"ManagerScoutTD", 10, "TechnicalDirector."},
    {"ManagerScoutCD", 10, "CommercialDirector."},
    {"ManagerScoutDC", 10, "DriverScout."},
};

}  // namespace

PerformanceResource::PerformanceResource(const std::string& resourceID, std::string label, Color color)
    : ExpenseResource(resourceID) {
  Config(0, 0, 100, false);
  ConfigStyle(std::move(label), color);
}

void PerformanceResource::ConfigStyle(std::string label, Color color) {
  _label = std::move(label);
  _color = color;
}

std::string PerformanceResource::GetTranslationID() const {
  std::string id = GetResourceID();
  // "Driver2.Pace" becomes "Driver.Pace", and "ManagerScoutTD10.Pace" becomes
  // "TechnicalDirector.Pace". The dot in the pattern keeps number 1 from matching inside 10. An id
  // that fits no row comes back unchanged.
  for (const auto& [stem, count, term] : kNumberedOwners) {
    for (int number = 1; number <= count && Contains(id, stem); ++number) {
      id = ReplaceAll(id, fmt::format("{}{}.", stem, number), term);
    }
  }
  return id;
}

std::string PerformanceResource::GetLabel() const { return Translate(GetTranslationID()); }

}  // namespace pitwall
