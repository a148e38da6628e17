#pragma once

// The file that the start-up takes its settings from, and the update check its versions:
//
//     <settings>
//       <properties><prop name="" value="" platform="" profile=""/></properties>
//       <versions><version store_url="" version="" min_version="" platform="" profile=""/></versions>
//     </settings>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/xml.h"
#include "framework/settings/build_profile.h"

namespace pitwall::Zephron {

/// The address for one request; nothing when the profile has no online settings.
std::optional<std::string> OnlineSettingsAddress(const BuildProfile& profile);

/// The `entry` elements of the first `section` that are meant for this profile and platform, in their order.
/// An invalid file has none, and is logged.
std::vector<XmlElement> ReadOnlineEntries(std::string_view text, std::string_view section, std::string_view entry,
                                          const BuildProfile& profile);

}  // namespace pitwall::Zephron
