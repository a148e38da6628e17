/*
 * Composes portraits as SVG text when they are read, from a recipe and layer files. A path is
 * parsed into a signed id, positive for "m" and negative for "f", which seeds the random draws.
 * Each trait draws one option, whose tags can sway the weights of later traits; the chosen layers
 * are then stacked back to front and their placeholders filled in. `Contains` and `Read` rely on
 * the same path checks.
 */
#include "uikit/portraits.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "engine/assets/resources.h"
#include "engine/core/random.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

constexpr std::string_view kFolder = "Characters/";

/// What the traits of one face add up to.
struct Face {
  std::vector<std::string> tags;
  /// In the order of the traits, so that a value may name one that comes later.
  Json values = Json::object();
  // Maps a place to the name of its layer file. It starts with the recipe's defaults, which the
  // options drawn override.
  Json layers;

  // A plain number is the weight itself, 1 if there is none. An object gives a weight per tag,
  // summed over the face's tags: {"male": 3, "old": 2} weighs 3 for a face tagged only "male", and
  // 0 if no tag matches.
  int WeightOf(const Json& option) const {
    const Json weight = option.value("weight", Json(1));
    if (weight.is_number()) return weight.get<int>();
    int sum = 0;
    for (const std::string& tag : tags) sum += weight.value(tag, 0);
    return sum;
  }

  void Take(const Json& option) {
    if (option.contains("tag")) tags.push_back(option["tag"].get<std::string>());
    if (option.contains("values")) values.update(option["values"]);
    if (option.contains("layers")) layers.update(option["layers"]);
  }

  // Picks one option by weight. With weights 2, 0 and 3, a ticket of 3 falls to 1, stays at 1,
  // then drops to -2 and takes the third. An option of weight 0 cannot be taken, and if all weigh
  // 0 the face stays as it is.
  void Draw(const Json& options, Random& random) {
    int total = 0;
    for (const Json& option : options) total += WeightOf(option);
    int ticket = random.Range(0, total);
    for (const Json& option : options) {
      ticket -= WeightOf(option);
      if (ticket < 0) return Take(option);
    }
  }
};

/// The shapes inside a layer's `svg` element.
Result<std::string> ReadLayer(std::string_view name) {
  const Result<std::string> file = Slot<Resources>().Read(fmt::format("art/portraits/{}.svg", name));
  PITWALL_TRY(file);
  // Cuts between the first '>' and the last '<', so the file must begin with the `svg` tag itself:
  // a declaration or comment before it would end the cut too early.
  const std::size_t begin = file->find('>') + 1;
  return file->substr(begin, file->rfind('<') - begin);
}

/// Crops the grid of 120 to head and shoulders.
std::string Framed(std::string_view shapes) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="4 3 112 112">{}</svg>)", shapes);
}

Result<std::string> Compose(const Json& recipe, int id) {
  // The draws share one generator in the recipe's order, so adding or moving a trait can change
  // the faces of existing ids.
  Random random(id);
  Face face{.tags = {id > 0 ? "male" : "female"}, .layers = recipe.at("layers")};
  for (const Json& options : recipe.at("traits")) face.Draw(options, random);

  std::string shapes;
  for (const Json& place : recipe.at("backToFront")) {
    const std::string name = face.layers.value(place.get<std::string>(), "");
    if (name.empty()) continue;
    const Result<std::string> layer = ReadLayer(name);
    PITWALL_TRY(layer);
    shapes += *layer;
  }
  for (const auto& [name, value] : face.values.items()) {
    // The doubled braces print single ones: the value "skin" replaces "{skin}".
    shapes = ReplaceAll(shapes, fmt::format("{{{}}}", name), value.get<std::string>());
  }
  return Framed(shapes);
}

bool IsShirt(std::string_view path) {
  return path == PortraitArchive::ShirtPath(1) || path == PortraitArchive::ShirtPath(-1);
}

// Any letter but 'm' is first read as female; the comparison at the end rejects the wrong ones:
// "x5" becomes -5, whose path ends in "f5". The upper bounds are exclusive.
std::optional<int> PortraitID(std::string_view path) {
  if (!path.starts_with(kFolder) || path.size() == kFolder.size()) return std::nullopt;
  const bool male = path[kFolder.size()] == 'm';
  const int number = ParseNumber<int>(path.substr(kFolder.size() + 1)).value_or(0);
  if (number < 1 || number >= (male ? UIUtil::NR_MALE_ICONS : UIUtil::NR_FEMALE_ICONS)) return std::nullopt;
  const int id = male ? number : -number;
  return path == PortraitArchive::PortraitPath(id) ? std::optional(id) : std::nullopt;
}

}  // namespace

std::string PortraitArchive::PortraitPath(std::int64_t id) {
  const auto bits = static_cast<std::uint64_t>(id);
  // Negated as unsigned, since the smallest 64-bit id has no positive counterpart. -7 gives "f7";
  // 0 gives "f0", which `PortraitID` rejects.
  return id > 0 ? fmt::format("{}m{}", kFolder, bits) : fmt::format("{}f{}", kFolder, 0 - bits);
}

std::string PortraitArchive::ShirtPath(std::int64_t id) {
  return fmt::format("{}_{}_shirt", kFolder, id > 0 ? 'm' : 'f');
}

bool PortraitArchive::Contains(std::string_view path) const {
  return path.starts_with(kFolder) && (IsShirt(path) || PortraitID(path));
}

Result<std::string> PortraitArchive::Read(std::string_view path) const {
  // Both shirt paths give the same drawing.
  if (IsShirt(path)) {
    const Result<std::string> shirt = ReadLayer("shirt-overlay");
    PITWALL_TRY(shirt);
    return Framed(*shirt);
  }
  const std::optional<int> id = PortraitID(path);
  if (!id) return Fail("there is no portrait {}", path);
  const Result<Json> recipe = Slot<Resources>().ReadJson("art/portraits/recipe.json");
  PITWALL_TRY(recipe);
  // A missing key or a wrong type in the recipe throws inside `Compose`; here it becomes a failed
  // result.
  try {
    return Compose(*recipe, *id);
  } catch (const Json::exception& exception) {
    return Fail("art/portraits/recipe.json: {}", exception.what());
  }
}

}  // namespace pitwall
