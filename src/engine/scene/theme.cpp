/*
 * Reads named colours and styles from an XML file and later writes a style's values into a
 * component's fields. Load hands the elements to Add in file order, so one can refer only to those
 * above it. Styles are kept as flat lists of unparsed text, which Apply passes on to the
 * component's type.
 */
#include "engine/scene/theme.h"

#include "engine/assets/resources.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/scene/object.h"

namespace pitwall {

Result<> Theme::Load(std::string_view path) {
  const Result<std::string> text = Slot<Resources>().Read(path);
  PITWALL_TRY(text);
  const Result<XmlElement> root = ParseXml(*text, path);
  PITWALL_TRY(root);
  for (const XmlElement& element : root->children) {
    // Loading stops at the first bad element, but what was added before it stays.
    if (const Result<> added = Add(element); !added)
      return Fail("{}:{}: {}", path, element.line, added.error().message);
  }
  return {};
}

Result<> Theme::Add(const XmlElement& element) {
  const std::string name(element.Attribute("name").value_or(""));
  if (name.empty()) return Fail("<{}> needs a name", element.name);

  if (element.name == "Color") {
    // Names already in the theme work here too, so a colour may be a share of an earlier one.
    const Result<Color> color = ParseColor(element.Attribute("value").value_or(""));
    PITWALL_TRY(color);
    if (!_colors.emplace(name, *color).second) return Fail("there already is a colour \"{}\"", name);
    return {};
  }
  if (element.name != "Style") return Fail("expected <Color> or <Style>, not <{}>", element.name);

  std::vector<XmlAttribute> fields;
  for (const std::string_view base : Words(element.Attribute("style").value_or(""))) {
    const auto* inherited = Lookup(_styles, base);
    if (!inherited) return Fail("unknown style \"{}\"", base);
    // Inherited values come first and the style's own last. Apply sets them in that order, so for
    // a field named twice the later value holds.
    fields.insert(fields.end(), inherited->begin(), inherited->end());
  }
  for (const XmlAttribute& attribute : element.attributes) {
    if (attribute.name != "name" && attribute.name != "style") fields.push_back(attribute);
  }
  if (!_styles.emplace(name, std::move(fields)).second) return Fail("there already is a style \"{}\"", name);
  return {};
}

Result<Color> Theme::ParseColor(std::string_view text) const {
  const std::size_t space = text.find(' ');
  const std::string_view name = text.substr(0, space);
  const Color* named = Lookup(_colors, name);
  const std::optional<Color> color = named ? *named : Color::Parse(name);
  if (color && space == text.npos) return *color;

  // For "green 25%" the slice is " 25", and an alpha of 0.8 becomes 0.2. The test of `color` comes
  // first because an unknown name without a space gets this far with `space` at npos.
  const auto percent =
      color && text.ends_with('%') ? ParseNumber<float>(text.substr(space, text.size() - space - 1)) : std::nullopt;
  if (!percent) return Fail("\"{}\" is not a colour", text);
  return color->WithAlpha(color->a * *percent / 100);
}

Result<> Theme::Apply(std::string_view styles, Component& component) const {
  for (const std::string_view style : Words(styles)) {
    const auto* fields = Lookup(_styles, style);
    if (!fields) return Fail("unknown style \"{}\"", style);
    for (const auto& [name, text] : *fields) {
      // Fields set before a failure keep their new values.
      const Result<> set = component.Type().SetField(&component, name, text, component.GetObject());
      if (!set) return Fail("style \"{}\": {}", style, set.error().message);
    }
  }
  return {};
}

}  // namespace pitwall
