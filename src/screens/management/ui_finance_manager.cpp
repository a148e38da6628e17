/*
 * Each time the view is enabled, AssignFinancials picks the records to count, adds them up in a
 * FinanceSums and writes the results to the texts, so the figures stay as they are until it is
 * called again.
 */
#include "screens/management/ui_finance_manager.h"

#include "career/career.h"
#include "engine/scene/describe.h"
#include "screens/management/finance_sums.h"
#include "uikit/amounts.h"
#include "uikit/ui_util.h"

namespace pitwall {

void UIFinanceManager::Describe(TypeInfo& type) {
  type.Field("txtTopLabel", &UIFinanceManager::txtTopLabel);
  type.Field("txtProfit", &UIFinanceManager::txtProfit);
  type.Field("txtPrizeMoney", &UIFinanceManager::txtPrizeMoney);
  type.Field("txtSponsor", &UIFinanceManager::txtSponsor);
  type.Field("txtSponsorBonus", &UIFinanceManager::txtSponsorBonus);
  type.Field("txtCarDev", &UIFinanceManager::txtCarDev);
  type.Field("txtFacilities", &UIFinanceManager::txtFacilities);
  type.Field("txtWages", &UIFinanceManager::txtWages);
}

std::string UIFinanceManager::FormatAmount(std::int64_t amount) { return FormatCash(static_cast<double>(amount)); }

void UIFinanceManager::AssignFinancials() {
  SeasonData& season = ManagementData::Season();
  FinanceData& finance = ManagementData::Finance();
  const bool completed = season.IsSeasonCompleted();
  FinanceSums sums;
  // With race 5 next, the records of number 4 are summed. If the season is not completed and no
  // next race number above 0 exists, the sums keep their initial values.
  if (completed) {
    sums = FinanceSums::Of(finance.GetAllRecords());
  } else if (const int next = season.GetNextRaceNumber(); next > 0) {
    sums = FinanceSums::Of(finance.GetRecords(next - 1));
  }

  const std::int64_t profit = sums.Profit();
  txtTopLabel->SetText(completed ? "PROFIT / LOSS (<b>SEASON</b>)" : "PROFIT / LOSS (Last Race)");
  txtProfit->SetText(FormatAmount(profit));
  // Breaking even is coloured like a loss: 0 is red, and green starts at 1.
  txtProfit->color = profit >= 1 ? UIUtil::green : UIUtil::red;
  txtPrizeMoney->SetText(FormatAmount(sums.prizeMoney));
  txtSponsor->SetText(FormatAmount(sums.sponsor));
  txtSponsorBonus->SetText(FormatAmount(sums.sponsorBonus));
  txtCarDev->SetText(FormatAmount(sums.carDev));
  txtFacilities->SetText(FormatAmount(sums.facilities));
  txtWages->SetText(FormatAmount(sums.wages));
}

}  // namespace pitwall
