#include "ads/surfaces/billboard_ad_provider.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"

namespace pitwall::ZP::Ads::Behaviours {

int BillboardAdProvider::GetSettingsInt(std::string_view name, int def) {
  const std::string value = Zephron::ZpApi::Settings()->GetVariable(name, std::to_string(def));
  return ParseNumber<int>(value).value_or(def);
}

int BillboardAdProvider::GetCpmConfig(int defaultCpm) {
  const std::string p = "zp_" + ToLower(GetProviderName());
  const int low = GetSettingsInt(p + "_cpmlow", 0);
  const int high = GetSettingsInt(p + "_cpmhigh", -1);
  const int cpm = GetSettingsInt(p + "_cpm", defaultCpm);
  if (high > low && high >= 0) return Random::Looks().Range(low, high + 1);
  return cpm;
}

}  // namespace pitwall::ZP::Ads::Behaviours
