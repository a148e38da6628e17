/*
 * Holds the car's values and research projects as named members and lists them again in two
 * pointer arrays, so other code can use either a name or a loop. Setup, storage and turn handling
 * walk the arrays, so a member left out of them would be neither configured nor stored. The
 * completed-turn and frame hooks lead back to CalcResourceConfig, which refreshes the project
 * settings and the alert.
 */
#pragma once

#include <array>
#include <span>

#include "career/cloud/cloud_data_group.h"
#include "career/groups/game_logic.h"
#include "career/resources/car_research_project.h"
#include "career/resources/performance_resource.h"

namespace pitwall {

/// The player's car: its six attributes, and the five research slots that raise them.
class CarDevData final : public CloudDataGroup, public IGameLogic {
 public:
  CarDevData();

  std::span<PerformanceResource* const> GetAttributes() { return _attributes; }
  std::span<CarResearchProject* const> GetProjects() { return _projects; }
  int GetProjectCount() const { return static_cast<int>(_projects.size()); }
  // at throws for a slot outside 0 to 4; a negative one turns into a huge index and throws too.
  CarResearchProject& GetProject(int slot) { return *_projects.at(slot); }

  /// Replaces the offers of all five slots.
  void GenerateNewProjects();
  void CalcResourceConfig();

  void OnGameTurnFinalize() override;
  void OnGameTurnCompleted() override { CalcResourceConfig(); }
  void OnGameFrame() override { CalcResourceConfig(); }
  void ListFields(StoredFields& field) override;

  // The id also serves as the key under which ListFields stores the value, so a changed id would
  // no longer match an old entry.
  PerformanceResource TopSpeed{CarResearchProject::TOPSPEED, "Top Speed", UIUtil::carTopSpeed};
  PerformanceResource Grip{CarResearchProject::GRIP, "Grip", UIUtil::carGrip};
  PerformanceResource Breaking{CarResearchProject::BREAKING, "Breaking", UIUtil::carBreaking};
  PerformanceResource Acceleration{CarResearchProject::ACCELERATION, "Acceleration", UIUtil::carAcceleration};
  PerformanceResource TireEndurance{CarResearchProject::TIREENDURANCE, "Tire Wear", UIUtil::carTireEndurance};
  PerformanceResource Reliability{CarResearchProject::RELIABILITY, "Reliability", UIUtil::carReliability};
  /// Also carries the alert of the whole research department.
  CarResearchProject CurrentResearch1{"CurrentResearch1"};
  CarResearchProject CurrentResearch2{"CurrentResearch2"};
  CarResearchProject CurrentResearch3{"CurrentResearch3"};
  CarResearchProject CurrentResearch4{"CurrentResearch4"};
  CarResearchProject CurrentResearch5{"CurrentResearch5"};

 private:
  // These point at the members above, which are declared first and so exist when the constructor
  // body walks the arrays.
  std::array<PerformanceResource*, 6> _attributes{&TopSpeed,     &Grip,          &Breaking,
                                                  &Acceleration, &TireEndurance, &Reliability};
  std::array<CarResearchProject*, 5> _projects{&CurrentResearch1, &CurrentResearch2, &CurrentResearch3,
                                               &CurrentResearch4, &CurrentResearch5};
};

}  // namespace pitwall
