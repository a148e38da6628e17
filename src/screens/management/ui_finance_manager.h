#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace pitwall {

/// The finance view of the hub: the profit or loss of the last race, or of the whole season once it is over.
class UIFinanceManager : public Component {
 public:
  static void Describe(TypeInfo& type);

  Ref<Text> txtTopLabel;
  Ref<Text> txtProfit;
  Ref<Text> txtPrizeMoney;
  Ref<Text> txtSponsor;
  Ref<Text> txtSponsorBonus;
  Ref<Text> txtCarDev;
  Ref<Text> txtFacilities;
  Ref<Text> txtWages;

  void AssignFinancials();
  /// "$ -1,500".
  static std::string FormatAmount(std::int64_t amount);

 private:
  void OnEnable() override { AssignFinancials(); }
};

}  // namespace pitwall
