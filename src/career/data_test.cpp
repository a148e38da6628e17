/*
 * Shows the facilities' timer and amount and the cash on a panel, refreshed each frame, and logs
 * the wallet and the facilities as JSON at the start. A purchase and its later completion both act
 * on the shared career and are followed by CacheAll, which keeps them on the device.
 */
#include "career/data_test.h"

#include "career/groups/currencies_data.h"
#include "career/groups/facilities_staff_data.h"
#include "career/management_data.h"
#include "engine/core/log.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace pitwall {
namespace {

std::string WholeAmount(const AbstractResource& resource) { return std::to_string(Saturate(resource.GetUnitAmount())); }

}  // namespace

void DataTest::Describe(TypeInfo& type) {
  type.Field("txtTimer", &DataTest::txtTimer);
  type.Field("txtAmount", &DataTest::txtAmount);
  type.Field("txtCash", &DataTest::txtCash);
  type.Action("OnPurchase", &DataTest::OnPurchase);
}

void DataTest::Start() {
  LogInfo("{}", ManagementData::Currencies().JsonExport());
  LogInfo("{}", ManagementData::FacilitiesStaff().JsonExport());
}

void DataTest::Update() {
  TimedResource& facilities = ManagementData::FacilitiesStaff().Facilities;
  facilities.ValidateCompletedTransaction([](TimedResource&) { ManagementData::CacheAll(); });
  if (txtTimer) txtTimer->SetText(facilities.IsRunning() ? facilities.GetTimer().GetRemainingTimeFormatted() : "-");
  if (txtAmount) txtAmount->SetText(WholeAmount(facilities));
  if (txtCash) txtCash->SetText(WholeAmount(ManagementData::Currencies().SoftCurrency));
}

void DataTest::OnPurchase() {
  ManagementData::FacilitiesStaff().Facilities.Purchase();
  // CacheAll runs whether or not the purchase went through, and writes nothing while the data is
  // being processed.
  ManagementData::CacheAll();
}

}  // namespace pitwall
