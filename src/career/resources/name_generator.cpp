/*
 * Builds names of people and companies by joining randomly drawn words with a space. Both public
 * methods take the shared tables from `Slot<NameTables>`, draw a first part and then a last name
 * or an ending. The sequence of draws decides the result for a seed, so adding, dropping or
 * reordering one changes the names that follow.
 */
#include "career/resources/name_generator.h"

#include <fmt/format.h>

#include <vector>

#include "career/resources/draws.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"

namespace pitwall {
namespace {

/// The words of one file.
class NameTable {
 public:
  explicit NameTable(std::string_view path) {
    const Result<std::string> text = Slot<Resources>().Read(path);
    if (text) {
      for (const std::string_view word : Words(*text)) _entries.emplace_back(word);
    }
    // A file that can't be read and one without words end alike: the "?" keeps the list from being
    // empty, so `Draw` has something to pick.
    if (_entries.empty()) {
      LogError("No names in {}", path);
      _entries.emplace_back("?");
    }
  }

  const std::string& Draw() const { return DrawFrom(_entries); }

 private:
  std::vector<std::string> _entries;
};

struct NameTables {
  NameTable firstNames{"names/first-names-male.txt"};
  NameTable firstNamesF{"names/first-names-female.txt"};
  NameTable lastNames{"names/last-names.txt"};
  NameTable companyNames{"names/company-names.txt"};
  NameTable companyEndings{"names/company-endings.txt"};
};

std::string SometimesDoubled(const std::string& name) {
  constexpr std::size_t kLongestDoubled = 4;
  // The length is tested first, so a longer name uses up no draw. "Anna" may become "Anna-Anna";
  // "Peter", with five characters, never doubles.
  const bool doubled = CountCharacters(name) <= kLongestDoubled && DrawInt(0, 5) == 0;
  return doubled ? fmt::format("{0}-{0}", name) : name;
}

char DrawCapital() { return static_cast<char>(DrawInt('A', 'Z')); }

std::string DrawCompanyStem(const NameTables& tables) {
  switch (DrawInt(0, 4)) {
    case 0:
      return SometimesDoubled(tables.firstNames.Draw());
    case 1:
      return tables.lastNames.Draw();
    case 2:
      return SometimesDoubled(tables.firstNamesF.Draw());
    case 3:
      // Initials such as "A.B."; a braced list is evaluated from left to right, which fixes the
      // order of the two draws.
      return {DrawCapital(), '.', DrawCapital(), '.'};
    default:
      return tables.companyNames.Draw();
  }
}

}  // namespace

std::string NameGenerator::GenerateHumanName(bool isMale) {
  const auto& tables = Slot<NameTables>();
  const std::string& given = (isMale ? tables.firstNames : tables.firstNamesF).Draw();
  return given + " " + tables.lastNames.Draw();
}

std::string NameGenerator::GenerateCompanyName() {
  const auto& tables = Slot<NameTables>();
  // Drawn in a statement of its own, because the operands of + have no fixed order of evaluation.
  const std::string stem = DrawCompanyStem(tables);
  return stem + " " + tables.companyEndings.Draw();
}

}  // namespace pitwall
