#include "ads/surfaces/billboard_ad_provider.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"

namespace pitwall::ZP::Ads::Behaviours {
namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

}  // namespace

int BillboardAdProvider::GetSettingsInt(std::string_view name, int def) {
  const std::string value = Zephron::ZpApi::Settings()->GetVariable(name, std::to_string(def));
  return ParseNumber<int>(value).value_or(def);
}

int BillboardAdProvider::GetCpmConfig(int defaultCpm) {
  const std::string p = "zp_" + ToLower(GetProviderName());
  const int low = GetSettingsInt(p + "_cpmlow", 0);
  const int high = GetSettingsInt(p + "_cpmhigh", -1);
  const int cpm = GetSettingsInt(p + "_cpm", defaultCpm);
  // Both ends count; the draw's upper bound is one past the top, which the largest setting cannot take.
  if (high > low && high >= 0) return Random::Looks().Range(low, high == kLargest ? high : high + 1);
  return cpm;
}

}  // namespace pitwall::ZP::Ads::Behaviours
