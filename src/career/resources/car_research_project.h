#pragma once

#include <span>
#include <string>

#include "career/resources/timed_resource.h"

namespace pitwall {

/// A research slot. Its project lasts some races and raises one attribute of the car, sometimes with a small side
/// effect on another.
class CarResearchProject final : public TimedResource {
 public:
  static constexpr const char* TOPSPEED = "TopSpeed";
  static constexpr const char* GRIP = "Grip";
  static constexpr const char* TIREENDURANCE = "TireEndurance";
  static constexpr const char* ACCELERATION = "Acceleration";
  static constexpr const char* RELIABILITY = "Reliability";
  static constexpr const char* BREAKING = "Breaking";

  struct CarProjectInfo {
    std::string title;
    std::string description;
    Obscured<int> price;
    Obscured<int> priceHurry;
    Obscured<int> devTurns;
    Obscured<std::string> resourceID1;
    /// Per race, before the director and the staff add their part.
    Obscured<float> change1;
    /// Empty when there is no side effect.
    Obscured<std::string> resourceID2;
    /// May be negative.
    Obscured<float> change2;
    Obscured<float> aggregatedChange1;
    Obscured<float> aggregatedChange2;

    void ListFields(StoredFields& field);
  };

  explicit CarResearchProject(const std::string& resourceID);

  /// The first two are cheap, short and weak.
  static void GenerateProjects(std::span<CarResearchProject* const> projects);
  /// `cheapoMultiplier` scales both the price and the effect.
  static void GenerateProject(CarResearchProject& project, float cheapoMultiplier);

  void Reset() override;
  /// A hurried project yields its whole estimate, whatever it had gathered.
  bool QuickComplete() override;

  /// What one race adds, with today's director and staff.
  float GetTurnChange1() const;
  float GetTurnChange2() const;
  float GetEstimatedChange1() const { return Estimate(GetTurnChange1(), ProjectInfo.aggregatedChange1); }
  float GetEstimatedChange2() const { return Estimate(GetTurnChange2(), ProjectInfo.aggregatedChange2); }
  float GetFinalChange1() const { return ProjectInfo.aggregatedChange1; }
  float GetFinalChange2() const { return ProjectInfo.aggregatedChange2; }

  void ListFields(StoredFields& field) override;

  CarProjectInfo ProjectInfo;

 private:
  float Estimate(float turnChange, float aggregatedChange) const;
};

}  // namespace pitwall
