/*
 * Collects the string literals that the sources pass to Translate or SetTerm and checks that each
 * language's texts hold every one, so a term used in code but absent from a language fails the
 * test. The map from term to file name exists for the failure message, which says where the term
 * is used.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/assets/localisation.h"
#include "game_test.h"

namespace pitwall {
namespace {

using testing::IsEmpty;

/// The terms that the code names where it translates them, with the file that names each.
std::map<std::string, std::string> TermsInTheCode() {
  // Sees only calls whose whole argument is one plain literal: Translate("Update required")
  // counts, while Translate(name), or a literal with a backslash in it, goes unnoticed.
  const std::regex call(R"re(\b(?:Translate|SetTerm)\("([^"\\]+)"\))re");
  std::map<std::string, std::string> terms;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PITWALL_SOURCE_DIR)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    std::ifstream file(entry.path());
    const std::string code{std::istreambuf_iterator<char>(file), {}};
    for (std::sregex_iterator match(code.begin(), code.end(), call), end; match != end; ++match) {
      terms.emplace((*match)[1], entry.path().filename());
    }
  }
  return terms;
}

TEST_F(GameTest, EveryLanguageHasTheTermsThatTheCodeTranslates) {
  const std::map<std::string, std::string> terms = TermsInTheCode();
  ASSERT_TRUE(terms.contains("WARNING")) << "the sources are where they should be";
  Start();
  for (const std::string& language : Localisation::Languages()) {
    const auto texts = Localisation::ReadTexts(language);
    ASSERT_TRUE(texts) << texts.error().message;
    std::vector<std::string> missing;
    for (const auto& [term, file] : terms) {
      if (!texts->contains(term)) missing.push_back(fmt::format("\"{}\" ({})", term, file));
    }
    EXPECT_THAT(missing, IsEmpty()) << language;
  }
}

}  // namespace
}  // namespace pitwall
