/*
 * Turns amounts into grouped text for display, and puts a dollar sign in front for cash.
 */
#include "uikit/amounts.h"

#include <cmath>
#include <cstdint>

#include "engine/assets/localisation.h"
#include "engine/core/math.h"
#include "engine/core/slots.h"

namespace pitwall {

std::string FormatAmount(double amount) {
  const std::string* separator = Slot<Localisation>().Find("Number.GroupSeparator");
  std::string text = std::to_string(Saturate<std::int64_t>(std::round(amount)));
  const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
  // Groups from the right, so the positions still to come stay valid: "1234567" is cut at 4, then
  // at 1. The minus is no digit, so "-100" stays whole.
  for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
    text.insert(end - 3, separator ? *separator : ",");
  return text;
}

std::string FormatCash(double amount) { return "$ " + FormatAmount(amount); }

}  // namespace pitwall
