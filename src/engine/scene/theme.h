#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/string_map.h"
#include "engine/core/xml.h"

namespace pitwall {

class Component;

/// Named colours, and styles: named sets of field values. `Slot<Theme>()`.
class Theme {
 public:
  Result<> Load(std::string_view path);

  /// "#RRGGBB", "#RRGGBBAA" or a name, and perhaps a share of its alpha: "green 25%".
  Result<Color> ParseColor(std::string_view text) const;

  bool HasStyle(std::string_view name) const { return _styles.contains(name); }
  /// Sets the fields that the styles name, from left to right.
  Result<> Apply(std::string_view styles, Component& component) const;

 private:
  Result<> Add(const XmlElement& element);

  StringMap<Color> _colors;
  StringMap<std::vector<XmlAttribute>> _styles;
};

}  // namespace pitwall
