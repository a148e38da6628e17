/*
 * Merges the JSON files of one language from the mounted archives into one table, which
 * `Translate` reads through the shared `Localisation`. `SetLanguage` fills that table, and until
 * it has succeeded once every lookup comes back empty and is noted as missing.
 */
#include "engine/assets/localisation.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"

namespace pitwall {

std::vector<std::string> Localisation::Languages() {
  std::vector<std::string> languages;
  for (const std::string& path : Slot<Resources>().List("locale")) {
    const std::string_view language = Split(path, '/')[1];
    // The list is sorted, so the files of a language stand together and comparing with the last
    // entry is enough: "locale/en/a.json" and "locale/en/b.json" give one "en".
    if (languages.empty() || languages.back() != language) languages.emplace_back(language);
  }
  return languages;
}

Result<StringMap<std::string>> Localisation::ReadTexts(std::string_view language) {
  StringMap<std::string> texts;
  for (const std::string& path : Slot<Resources>().List(fmt::format("locale/{}", language))) {
    const Result<Json> file = Slot<Resources>().ReadJson(path);
    PITWALL_TRY(file);
    if (!file->is_object()) return Fail("{}: expected an object from term to text", path);
    for (const auto& entry : file->items()) {
      const auto* text = entry.value().get_ptr<const std::string*>();
      if (!text) return Fail("{}: the text of \"{}\" is not a string", path, entry.key());
      // An existing term keeps its text, so the same translation twice passes and only a different
      // one fails.
      if (texts.try_emplace(entry.key(), *text).first->second != *text) {
        return Fail("{}: another file translates \"{}\" differently", path, entry.key());
      }
    }
  }
  return texts;
}

Result<> Localisation::SetLanguage(std::string_view language) {
  const std::vector<std::string> languages = Languages();
  if (std::ranges::find(languages, language) == languages.end()) {
    return Fail("There is no language \"{}\". The game has: {}", language, fmt::join(languages, ", "));
  }
  // Read into a local first, so that a broken file leaves the current language as it was.
  Result<StringMap<std::string>> texts = ReadTexts(language);
  PITWALL_TRY(texts);
  _texts = *std::move(texts);
  _language = language;
  _missing.clear();
  return {};
}

const std::string* Localisation::Find(std::string_view term) const {
  const std::string* text = Lookup(_texts, term);
  if (!text && !_missing.contains(term)) _missing.emplace(term);
  return text;
}

std::string Translate(std::string_view term) {
  const std::string* text = Slot<Localisation>().Find(term);
  return text ? *text : std::string(term);
}

}  // namespace pitwall
