/*
 * Checks the game's own content through the running game: scenes and prefabs are built, terms
 * compared between languages, dialog buttons matched to their sounds, and championships to their
 * track bundles. `Content` starts the game before each of its tests, because they list, read and
 * mount through its `Resources`. Two recursive helpers gather terms and buttons from parsed XML
 * for the tests to judge. The showcase test uses `GameTest` directly, since its start scene has to
 * be chosen before `Start`.
 */
#include "engine/assets/archive.h"
#include "engine/assets/localisation.h"
#include "engine/assets/resources.h"
#include "engine/core/strings.h"
#include "engine/core/xml.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "framework/settings/zp_settings.h"
#include "game_test.h"

namespace pitwall {
namespace {

using testing::IsEmpty;

class Content : public GameTest {
 protected:
  void SetUp() override { Start(); }
};

/// The paths below `folder`, without it and without ".xml".
std::vector<std::string> NamesIn(std::string_view folder) {
  std::vector<std::string> names;
  for (const std::string& path : Slot<Resources>().List(folder)) {
    // For the folder "prefabs", "prefabs/race/panel.xml" becomes "race/panel", the form in which
    // scenes are built and prefabs named as a source.
    names.push_back(std::filesystem::path(path).lexically_relative(folder).replace_extension());
  }
  return names;
}

TEST_F(Content, EverySceneAndPrefabLoads) {
  // An empty listing would let the loop below pass without having built a scene.
  ASSERT_FALSE(NamesIn("scenes").empty());
  for (const std::string& name : NamesIn("scenes")) {
    const Result<Object*> scene = BuildScene(name);
    EXPECT_TRUE(scene) << scene.error().message;
  }
  // Each prefab in a scene of its own, beside the interface's sounds that its buttons may play.
  auto scene = std::make_shared<MemoryArchive>();
  Slot<Resources>().Mount(scene);
  for (const std::string& source : NamesIn("prefabs")) {
    // The one file of the mounted archive is rewritten in each round, so the same scene name
    // builds a different prefab.
    scene->files[ScenePath("prefab")] =
        fmt::format(R"(<Scene><Prefab source="audio/interface"/><Prefab source="{}"/></Scene>)", source);
    Slot<Resources>().DropUnused();
    const Result<Object*> prefab = BuildScene("prefab");
    EXPECT_TRUE(prefab) << prefab.error().message;
  }
  Slot<Resources>().Unmount(*scene);
}

void CollectTerms(const XmlElement& element, std::set<std::string>& terms) {
  const std::string_view term = element.Attribute("term").value_or("");
  // Only literal terms are gathered: "BACK" is, while one that starts with "$(" or is absent is
  // not.
  if (!term.empty() && !term.starts_with("$(")) terms.emplace(term);
  for (const XmlElement& child : element.children) CollectTerms(child, terms);
}

TEST_F(Content, EveryLanguageHasEveryTerm) {
  std::set<std::string> terms;
  for (const std::string& path : Slot<Resources>().List("")) {
    if (path.starts_with("scenes/") || path.starts_with("prefabs/")) {
      CollectTerms(*ParseXml(*Slot<Resources>().Read(path), path), terms);
    }
  }
  std::map<std::string, StringMap<std::string>> languages;
  for (const std::string& language : Localisation::Languages()) {
    const auto texts = Localisation::ReadTexts(language);
    ASSERT_TRUE(texts) << texts.error().message;
    // A language's own terms join the set too. If only English has a term, it is reported as
    // missing in German, even when no scene uses it.
    for (const auto& [term, text] : languages[language] = *texts) terms.insert(term);
  }
  // This needs a loop of its own, as `terms` is complete only once the last language has been
  // read.
  for (const auto& [language, texts] : languages) {
    std::set<std::string> missing = terms;
    std::erase_if(missing, [&](const std::string& term) { return texts.contains(term); });
    EXPECT_THAT(missing, IsEmpty()) << language;
  }
}

// The pointers lead into the tree of `element`, so the parsed document must outlive the list.
void CollectButtons(const XmlElement& element, std::vector<const XmlElement*>& buttons) {
  if (element.name == "Button") buttons.push_back(&element);
  for (const XmlElement& child : element.children) CollectButtons(child, buttons);
}

TEST_F(Content, EveryDialogsCancelAndCloseSoundAsTheySay) {
  constexpr std::array<std::string_view, 4> kCancels = {"CANCEL", "BACK", "NO THANKS", "NOT NOW"};
  int cancels = 0;
  for (const std::string& path : Slot<Resources>().List("")) {
    // The race view's panels belong to the track, whose sounds are the race's own.
    if (!(path.starts_with("scenes/") || path.starts_with("prefabs/")) || path.starts_with("prefabs/race/")) continue;
    std::vector<const XmlElement*> buttons;
    const Result<XmlElement> document = ParseXml(*Slot<Resources>().Read(path), path);
    ASSERT_TRUE(document) << document.error().message;
    CollectButtons(*document, buttons);
    for (const XmlElement* button : buttons) {
      const std::string_view term = button->Attribute("term").value_or("");
      const std::string_view onClick = button->Attribute("onClick").value_or("");
      // The comparison is exact, so "Cancel" would not count as "CANCEL".
      if (std::ranges::find(kCancels, term) != kCancels.end()) {
        ++cancels;
        EXPECT_THAT(onClick, testing::HasSubstr("#sounds.OnCancel()")) << path << ": " << term;
      }
      if (Contains(onClick, "ClickCloseConfirm"))
        EXPECT_THAT(onClick, testing::HasSubstr("#sounds.OnConfirm()")) << path;
    }
  }
  // Without a lower bound, renamed terms would leave nothing to check and the test would still
  // pass.
  EXPECT_GE(cancels, 15);
}

TEST_F(Content, EveryChampionshipRacesOnTracksThatTheGameShips) {
  const auto read = [](std::string_view id) {
    return *ParseJson(*Slot<Resources>().Read(fmt::format("backend/entities/{}.json", id)));
  };
  EXPECT_TRUE(Slot<Resources>().Exists("bundles/shared"));
  int highest = 0;
  // Kept in a variable, because before C++23 a loop over `read(...)["content"]` would walk through
  // a temporary already destroyed.
  const Json championships = read("championships");
  for (const Json& championship : championships["content"]) {
    // With required levels of 1, 3 and 5 this ends at 5, and the setting checked last must be at
    // least 6.
    highest = std::max(highest, championship["requiredLevel"].get<int>());
    const Json season = read(championship["dataID"].get<std::string>());
    for (const Json& race : season["races"]) {
      const std::string track = race["trackID"].get<std::string>();
      EXPECT_TRUE(Slot<Resources>().Exists("bundles/" + ToLower(track))) << track;
    }
  }
  // The title of the highest championship raises the level once more.
  EXPECT_GE(ParseNumber<int>(zpSettings::GetVariable("levelTracksIncluded", "0")), highest + 1);
}

TEST_F(GameTest, TheShowcaseIsPlayedAndDrawnWithoutADisplay) {
  options.app.launch.startScene = "showcase";
  Start();
  Do("wait scene showcase");
  const Result<Picture> picture = game->Screenshot();
  ASSERT_TRUE(picture) << picture.error().message;
  const Json start = Do("ui")["controls"][0]["rect"];
  // The sample point is counted from the first listed control, so the start button has to stay
  // first.
  const Picture::Pixel pixel = picture->At(start[0].get<int>() + 10, start[1].get<int>() + 36);
  EXPECT_TRUE(pixel.g > 190 && pixel.r < 90) << "the start button is green";

  Do({"click options", "wait 0.5", "click #team", "type Cinderfox", "click 20 races"});
  EXPECT_TRUE(IsTextShown("Cinderfox"));
  EXPECT_THAT(LayoutProblems(), IsEmpty());
  // `RunCommand` is called directly because `Do` would throw on the failure that is expected here.
  EXPECT_FALSE(RunCommand(*game, "click Start")) << "it lies beneath the dialog";
}

}  // namespace
}  // namespace pitwall
