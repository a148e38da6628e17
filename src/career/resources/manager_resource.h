#pragma once

#include <string>

#include "career/resources/performance_resource.h"
#include "career/resources/person_resource.h"

namespace pitwall {

/// A management post of the player's team, or a candidate for one.
class ManagerResource final : public PersonResource {
 public:
  enum class ManagerType { Technical, Commercial, DriverScout };

  ManagerResource(const std::string& resourceID, ManagerType type);

  float GetSalaryIndication() const override;
  void RandomizeSkills(float min, float max);

  /// Becomes `other` in all that is stored. The resource ids stay.
  void Assign(const ManagerResource& other) { CopyStoredFields(other); }
  void ListFields(StoredFields& field) override;

  ManagerType managementType;
  /// An empty post keeps the values of its last holder. Set on every candidate.
  bool vacancy = false;
  /// Research, negotiation or driver training.
  PerformanceResource Skill1;
  /// Staff development, acquisition or talent scouting.
  PerformanceResource Skill2;
};

using ManagerType = ManagerResource::ManagerType;

}  // namespace pitwall
