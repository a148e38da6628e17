#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "screens/management/ui_driver_row.h"

namespace pitwall {

class DriverResource;

/// The drivers' view of the hub: the team's four contract slots, and the candidates for a vacant one. Renews, fires,
/// trains and swaps seats; every change is made on the career at once.
class UIDriversManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Its parent holds rows only.
  Ref<UIDriverRow> row0;
  /// Shown while scouting with bad finances.
  Ref<Object> noticeFinance;

  void PopulateList();
  void ClearList() const;
  /// Race seats in order, then the slots without a seat.
  static std::vector<DriverResource*> SortDrivers(std::span<DriverResource* const> drivers);

  void ScoutPlayer(UIDriverRow& row);
  void HireOpen(UIDriverRow& row);
  void HireOffer(UIDriverRow& row);
  void HireCancel(UIDriverRow& row);
  void FireOpen(UIDriverRow& row);
  void FireConfirm(UIDriverRow& row);
  void FireCancel(UIDriverRow& row);
  void TrainingOpen(UIDriverRow& row);
  void TrainingCancel(UIDriverRow& row);
  void TrainingConfirm(UIDriverRow& row);
  void SwapOpen(UIDriverRow& row);
  static void NormalizeSeats();

  void OnConfirm() {}
  void OnCancel();
  void OnHurry(std::string resID);

 private:
  void OnEnable() override;
  void Update() override;

  void ShowCandidate(UIDriverRow& row, int i) const;
  void ShowSkills(UIDriverRow& row, const std::string& prefix) const;
  void ShowPortrait(UIDriverRow& row, const DriverResource& driver) const;
  void CloseOffer(UIDriverRow& row) const;
  void EnableTrainingPickers(UIDriverRow& row, bool on) const;
  void ClearUIRowsForSwap(bool on);
  void UpdateTrainingUI();
  void UpdateTrainingRowUI(UIDriverRow& row, DriverResource& driver);
  /// Makes room on the trained skill's line, and none on the others when `trainedSkill` is empty.
  void PlaceTrainingTimer(UIDriverRow& row, std::string_view trainedSkill) const;

  bool _inScoutMode = false;
  std::string _scoutingForID;
  int _scoutingForSeat = 0;
  bool _inSwapMode = false;
  Ref<UIDriverRow> _swapSource;
  bool _inTrainingMode = false;
};

}  // namespace pitwall
