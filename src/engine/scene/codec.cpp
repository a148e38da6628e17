/*
 * Turns text from files into object references, truth values and colours. `ResolveReference` walks
 * a path name by name and uses `Nearest` for each step; failures come back as errors that quote
 * the text.
 */
#include "engine/scene/codec.h"

#include "engine/scene/theme.h"

namespace pitwall {
namespace {

/// The shallowest objects called `name` at or below `top`, leaving out the branch `searched`.
std::vector<Object*> Nearest(Object& top, std::string_view name, const Object* searched) {
  std::vector<Object*> matches;
  // Goes down one level at a time and finishes a level before it stops, so that two equally near
  // matches are both returned and the caller can report the ambiguity.
  for (std::vector<Object*> level{&top}, below; matches.empty() && !level.empty(); level = std::exchange(below, {})) {
    for (Object* object : level) {
      if (object == searched) continue;
      if (object->name == name) matches.push_back(object);
      below.insert(below.end(), object->Children().begin(), object->Children().end());
    }
  }
  return matches;
}

}  // namespace

Result<Object*> ResolveReference(std::string_view text, Object& origin) {
  if (!text.starts_with('#')) return Fail("a reference begins with #, unlike \"{}\"", text);
  if (text == "#") return &origin;

  Object* found = nullptr;
  for (const std::string_view name : Split(text.substr(1), '/')) {
    Object* scope = found ? found : &origin;
    std::vector<Object*> matches = Nearest(*scope, name, nullptr);
    // Only the first name may search outward; once something is found, later names must match
    // within it. Each step up leaves out the branch just searched. For "#a/b", "a" may turn up
    // under a grandparent, but "b" is looked for only from that "a" downward.
    for (; matches.empty() && !found && scope->Parent(); scope = scope->Parent()) {
      matches = Nearest(*scope->Parent(), name, scope);
    }
    if (matches.empty()) return Fail("there is no object \"{}\"", text);
    if (matches.size() > 1) return Fail("\"{}\" could be {} or {}", text, matches[0]->Path(), matches[1]->Path());
    found = matches.front();
  }
  return found;
}

Result<bool> Codec<bool>::Parse(std::string_view text, Object&) {
  if (text != "true" && text != "false") return Fail("\"{}\" is neither true nor false", text);
  return text == "true";
}

Result<Color> Codec<Color>::Parse(std::string_view text, Object&) { return Slot<Theme>().ParseColor(text); }

}  // namespace pitwall
