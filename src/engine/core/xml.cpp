/*
 * Parses text with pugixml and copies the tree into elements that own their strings, so nothing
 * refers to the parser's document afterwards. One Converter serves the whole parse: it carries the
 * line count along as it descends, and the first error ends the conversion and travels up through
 * every level.
 */
#include "engine/core/xml.h"

#include <pugixml.hpp>

#include <algorithm>

namespace pitwall {
namespace {

constexpr int kMaxDepth = 64;

/// Turns the parser's nodes into elements, counting lines as it moves through the text.
class Converter {
 public:
  Converter(std::string_view text, std::string_view source) : _text(text), _source(source) {}

  int LineAt(std::ptrdiff_t offset) {
    // Counting only moves forward, so the newlines are gone through once for the whole document.
    // An offset before the part already counted, or a negative one, gives the current line.
    const std::size_t end = std::clamp<std::size_t>(std::max<std::ptrdiff_t>(offset, 0), _counted, _text.size());
    _line += static_cast<int>(std::count(_text.begin() + _counted, _text.begin() + end, '\n'));
    _counted = end;
    return _line;
  }

  // Visits elements in document order, which keeps the offsets given to LineAt rising. The
  // element's text is its first run of text only; runs after a child element are dropped.
  Result<XmlElement> Convert(pugi::xml_node node, int depth) {
    XmlElement element{.name = node.name(), .text = node.child_value(), .line = LineAt(node.offset_debug())};
    // Checked before going into the children, which bounds the recursion however deep the input
    // nests.
    if (depth > kMaxDepth) return Fail("{}:{}: nested deeper than {} levels", _source, element.line, kMaxDepth);
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (element.Attribute(attribute.name())) {
        return Fail("{}:{}: \"{}\" is given twice", _source, element.line, attribute.name());
      }
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      Result<XmlElement> converted = Convert(child, depth + 1);
      PITWALL_TRY(converted);
      element.children.push_back(*std::move(converted));
    }
    return element;
  }

 private:
  std::string_view _text;
  std::string_view _source;
  std::size_t _counted = 0;
  int _line = 1;
};

}  // namespace

// The view points into this element and lasts no longer than its attribute does.
std::optional<std::string_view> XmlElement::Attribute(std::string_view attributeName) const {
  const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
  if (found == attributes.end()) return std::nullopt;
  return found->value;
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

Result<XmlElement> ParseXml(std::string_view text, std::string_view source) {
  Converter converter(text, source);
  pugi::xml_document document;
  // Naming the encoding stops the parser from guessing and converting, so its offsets count bytes
  // of `text`.
  const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) return Fail("{}:{}: {}", source, converter.LineAt(parsed.offset), parsed.description());
  // A text without a root element has already failed to parse, so there is one here.
  return converter.Convert(document.document_element(), 0);
}

}  // namespace pitwall
