#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace pitwall {

struct XmlAttribute {
  std::string name;
  std::string value;
};

/// One element of a parsed document, with everything below it.
struct XmlElement {
  std::string name;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlElement> children;
  std::string text;
  int line = 0;

  std::optional<std::string_view> Attribute(std::string_view attributeName) const;
  /// The first child of that name, or null.
  const XmlElement* Child(std::string_view childName) const;
};

/// The root element. Safe for outside bytes; an error begins with `source` and the line.
Result<XmlElement> ParseXml(std::string_view text, std::string_view source);

}  // namespace pitwall
