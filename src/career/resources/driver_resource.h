#pragma once

#include <string>

#include "career/resources/performance_resource.h"
#include "career/resources/person_resource.h"
#include "career/resources/timed_resource.h"

namespace pitwall {

/// A contract slot of the player's team, or a candidate of the scouting list.
class DriverResource final : public PersonResource {
 public:
  /// The age at which training stops adding skill.
  static constexpr int RETIREMENT_AGE = 35;
  static constexpr int TRAINING_TIME = 14400;
  static constexpr int TRAINING_TIME_MARGIN = 3600;
  static constexpr int TRAINING_HURRY = 16;
  static constexpr int STANDARD_RETIREMENT = 35;
  static constexpr int RETIREMENT_MARGIN = 3;
  static constexpr int kNoSeat = -1;

  explicit DriverResource(const std::string& resourceID);

  bool IsUnderContract() const { return seat >= 0; }
  float GetSalaryIndication() const override;
  void RandomizeRetirementAge();
  /// Draws each skill from `min` to `max`, and lifts it to `atLeast`.
  void RandomizeSkills(float min, float max, float atLeast = 0);

  /// Draws the length of the next training.
  void RandomizeTrainigTime();
  TimedResource& GetTrainingProgress() { return currentTraining; }
  /// What one training adds to a skill that stands at `current`; an old driver loses skill.
  float GetTrainingGrowth(float current) const;

  /// Becomes `other` in all that is stored. The resource ids stay.
  void Assign(const DriverResource& other) { CopyStoredFields(other); }
  void ListFields(StoredFields& field) override;

  float morale = 1;
  /// 0 and 1 race, 2 and 3 are in reserve.
  int seat = kNoSeat;
  int seasonPoints = 0;
  TimedResource currentTraining{"Training." + GetResourceID()};
  /// The resource id of the skill that is being trained.
  std::string currentTrainingID;
  PerformanceResource SkillSpeed{GetResourceID() + ".Speed", "Cornering", UIUtil::carTopSpeed};
  PerformanceResource SkillOvertaking{GetResourceID() + ".Overtaking", "Overtaking", UIUtil::carGrip};
  PerformanceResource SkillStart{GetResourceID() + ".Start", "Start", UIUtil::carAcceleration};
  PerformanceResource SkillReliability{GetResourceID() + ".Reliability", "Consistency", UIUtil::carReliability};
  PerformanceResource SkillSmoothness{GetResourceID() + ".Smoothness", "Smoothness", UIUtil::carTireEndurance};
  /// Whether the scouting list shows this candidate. Not stored.
  bool includeOffer = true;

 private:
  void ConfigTraining(int seconds) { currentTraining.Config(1, 0, TRAINING_HURRY, seconds); }
};

}  // namespace pitwall
