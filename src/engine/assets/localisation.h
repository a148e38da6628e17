#pragma once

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
  const std::string* Find(std::string_view term) const { return Lookup(_texts, term); }

 private:
  std::string _language{kFallbackLanguage};
  StringMap<std::string> _texts;
};

/// The text of `term` in the current language; the term itself when it has none.
std::string Translate(std::string_view term);

}  // namespace pitwall
