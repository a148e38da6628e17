/*
 * Draws one variant from a semicolon-separated setting and keeps it in the preferences, from which
 * later sessions read it back.
 */
#include "framework/settings/ab_helper.h"

#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "framework/boot/framework_random.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"

namespace pitwall::Zephron {
namespace {

constexpr std::string_view kVariantKey = "[zephron].ab";

}  // namespace

void ABHelper::Init() {
  Preferences& preferences = Slot<Preferences>();
  std::string& id = Slot<ABHelper>()._abId;
  id = preferences.GetString(kVariantKey);
  // A stored variant is never redrawn, and an installation that left its first session without one
  // stays without.
  if (!ZpApi::IsFirstSession() || !id.empty()) return;

  const std::string list = ZpApi::Settings()->GetVariable("zp_ab", "");
  const std::vector<std::string_view> variants = Split(list, ';');
  // A list such as "a" offers no choice, so nothing is stored.
  if (variants.size() < 2) return;
  id = variants[FrameworkRandom().Range(0, static_cast<int>(variants.size()))];
  preferences.SetString(kVariantKey, id);
  preferences.Save();
}

const std::string& ABHelper::GetABId() { return Slot<ABHelper>()._abId; }

}  // namespace pitwall::Zephron
