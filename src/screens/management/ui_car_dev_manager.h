#pragma once

#include <string>

#include "career/bindings/ui_purchase_button.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pitwall {

class CarResearchProject;

/// A research project as a tile: its title, the attributes it changes and how long it takes.
class UIResearchInfoTile : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtTitle;
  Ref<Image> imgIcon;
  Ref<Text> txtImprovementLabel1;
  Ref<Text> txtImprovementLabel2;
  Ref<Text> txtImprovement1;
  Ref<Text> txtImprovement2;
  /// Icons: up for a gain, down for a loss.
  Ref<Text> imgImprovementArrow1;
  Ref<Text> imgImprovementArrow2;
  Ref<Text> txtTime;
};

/// One project of the research list, with its buy-and-hurry button.
class UIResearchRow : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<UIPurchaseButton> rootPurchase;
  Ref<UIResearchInfoTile> projectUI;
  Ref<UIResearchInfoTile> nextProjectUI;
};

/// The car research view of the hub: the projects on offer, the one under way, and the result of a finished one,
/// which reaches the car only here.
class UICarDevManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<UIResearchRow> row0;
  /// The button that asks for new projects.
  Ref<Object> rootShowReady;
  Ref<Object> rootStaffTip;
  /// The garage camera, large while the list is collapsed.
  Ref<Widget> video;
  /// Shown when the list is not collapsed to the video.
  bool expandProjects = false;

  void PopulateList(bool clear);
  void ClearList(bool hideAll) const;
  static bool IsProgress();
  static bool WasProjectCompleted();
  static bool NeedNewProjects();
  void ClickNewProjects();
  void SetVideoSize(bool large) const;
  static void AssignResearchResult(CarResearchProject& project);
  /// Nudges a value away from zero, so that cutting it to two decimals rounds it.
  static float RoundF(float n);
  /// `RoundF` of the value, cut after two decimals.
  static std::string FormatChange(float n);
  static std::string GetLabel(const std::string& resourceID);
  static Color GetColor(const std::string& resourceID);

  void OnConfirm() { expandProjects = false; }
  void OnCancel() { expandProjects = false; }
  void OnPurchase(std::string resID);
  void OnHurry(std::string resID);

 private:
  void OnEnable() override;
  Routine ProjectCompleted(CarResearchProject& project);
  void ShowProject(UIResearchInfoTile& tile, CarResearchProject& project) const;

  CarResearchProject* projectReady = nullptr;
};

}  // namespace pitwall
