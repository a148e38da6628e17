#pragma once

#include <string>

#include "engine/scene/component.h"
#include "screens/management/ui_sponsor_row.h"

namespace pitwall {

class SponsorResource;

/// The sponsors' view of the hub: the main and the two secondary slots, and the offers for an open one.
class UISponsorsManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  /// Its parent holds rows only.
  Ref<UISponsorRow> row0;

  static std::string GetTypeLabel(int nr);
  static std::string GetRaceGoalText(int pos);
  static std::string GetSeasonGoalText(int pos);

  void PopulateList();
  void ClearList() const;
  void ScoutSponsors(UISponsorRow& row);
  void SignSponsor(UISponsorRow& row);

  void OnConfirm() {}
  void OnCancel();

 private:
  void OnEnable() override;

  void ShowOffer(UISponsorRow& row, const SponsorResource& offer, bool isMain) const;
  static void ShowSponsor(UISponsorRow& row, const SponsorResource& sponsor, bool isMain);

  bool _inScoutMode = false;
  std::string _scoutingForID;
  bool _scoutingMain = false;
};

}  // namespace pitwall
