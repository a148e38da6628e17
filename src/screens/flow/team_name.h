#pragma once

#include <string>
#include <string_view>

namespace pitwall {

/// In characters, not bytes.
constexpr int kMaxTeamNameLength = 24;

/// What the player typed as the name of the team, as plain text on one line: without control characters or spaces
/// around it, at most `kMaxTeamNameLength` characters, and the default name when nothing is left.
std::string CleanTeamName(std::string_view typed);

}  // namespace pitwall
