#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "engine/core/string_map.h"

namespace pitwall {

/// The texts of one language: every "locale/<code>/*.json", each an object from term to text. `Slot<Localisation>()`.
class Localisation {
 public:
  static constexpr std::string_view kFallbackLanguage = "en";

  /// The codes of the languages that the content has.
  static std::vector<std::string> Languages();
  /// Fails on a term that two files translate differently.
  static Result<StringMap<std::string>> ReadTexts(std::string_view language);

  Result<> SetLanguage(std::string_view language);
  const std::string& Language() const { return _language; }
  /// Null when the language has no text for the term, which is then noted as missing.
  const std::string* Find(std::string_view term) const;
  /// The terms looked up since the language was set that it has no text for.
  const std::set<std::string, std::less<>>& Missing() const { return _missing; }

 private:
  std::string _language{kFallbackLanguage};
  StringMap<std::string> _texts;
  mutable std::set<std::string, std::less<>> _missing;
};

/// The text of `term` in the current language; the term itself when it has none.
std::string Translate(std::string_view term);

}  // namespace pitwall
