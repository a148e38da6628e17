#pragma once

#include <string>

namespace pitwall {

/// Invents names from the tables in "names/", with the game's shared generator: the same seed gives the same names.
struct NameGenerator {
  static std::string GenerateHumanName(bool isMale);
  static std::string GenerateCompanyName();
};

}  // namespace pitwall
