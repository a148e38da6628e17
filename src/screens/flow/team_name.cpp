/*
 * Reduces typed text to a team name by walking its bytes once as UTF-8.
 */
#include "screens/flow/team_name.h"

#include "career/groups/player_data.h"
#include "engine/core/strings.h"

namespace pitwall {
namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }
bool StartsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

std::string CleanTeamName(std::string_view typed) {
  std::string name;
  int characters = 0;
  for (const char c : Trim(typed)) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsControl(byte)) continue;
    // Only a byte that starts a character counts, so the cut comes before the 25th character and
    // never splits one.
    if (StartsCharacter(byte) && ++characters > kMaxTeamNameLength) break;
    name += c;
  }
  // The cut can leave a space at the end, so it trims again.
  name = std::string(Trim(name));
  return name.empty() ? PlayerData::kDefaultTeamName : name;
}

}  // namespace pitwall
