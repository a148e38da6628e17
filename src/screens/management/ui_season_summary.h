#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace pitwall {

/// The end of a season in a few lines: the main sponsor's objective, the titles won, and the profit or loss.
class UISeasonSummary : public Component {
 public:
  static void Describe(TypeInfo& type);

  static constexpr const char* GREEN_START = "<color=#2BC26EFF>";
  static constexpr const char* RED_START = "<color=#FD7371FF>";
  static constexpr const char* COLOR_END = "</color>";

  Ref<Text> txtSummary;

  /// The main sponsor's season bonus when it was earned, 0 when it was not, -1 without a main sponsor.
  static int CalcObjectivesCompleted();
  static bool CalcDriverChampionship();
  /// From 1; the number of teams when the player's is not found.
  static int GetTeamPos();
  static std::int64_t CalcProfit();
  static std::string FormatAmount(std::int64_t amount);
  static std::string GenerateSummary();

 private:
  void OnEnable() override { txtSummary->SetText(GenerateSummary()); }
};

}  // namespace pitwall
