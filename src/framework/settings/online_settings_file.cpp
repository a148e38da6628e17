/*
 * Builds the address of the online settings and picks from the downloaded XML the entries that
 * apply to this build. Fetching the file and using the entries is left to the callers.
 */
#include "framework/settings/online_settings_file.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/boot/framework_random.h"
#include "framework/boot/zp_api.h"

namespace pitwall::Zephron {
namespace {

bool Passes(const XmlElement& element, std::string_view filter, std::string_view actual) {
  // An absent filter counts as an empty one, and both let the element through.
  const std::string_view wanted = element.Attribute(filter).value_or("");
  return wanted.empty() || EqualsIgnoreCase(wanted, actual);
}

}  // namespace

std::optional<std::string> OnlineSettingsAddress(const BuildProfile& profile) {
  if (!profile.onlineSettings || profile.onlineSettingsURL.empty()) return std::nullopt;
  const int cacheBuster = FrameworkRandom().Range(0, std::numeric_limits<int>::max());
  // A new number per call gives a changing address, which keeps a cache from answering with an old
  // file. A URL without the mark stays as it is.
  return ReplaceAll(profile.onlineSettingsURL, "@@rnd@@", std::to_string(cacheBuster));
}

std::vector<XmlElement> ReadOnlineEntries(std::string_view text, std::string_view section, std::string_view entry,
                                          const BuildProfile& profile) {
  const Result<XmlElement> root = ParseXml(text, "online settings");
  if (!root || root->name != "settings") {
    LogWarning("[zephron] online settings file was invalid!");
    return {};
  }
  const XmlElement* list = root->Child(section);
  // A missing section is a normal case and is not logged.
  if (!list) return {};

  std::vector<XmlElement> entries;
  std::ranges::copy_if(list->children, std::back_inserter(entries), [&](const XmlElement& element) {
    return element.name == entry && Passes(element, "profile", profile.name) &&
           Passes(element, "platform", ZpApi::GetPlatformString());
  });
  return entries;
}

}  // namespace pitwall::Zephron
