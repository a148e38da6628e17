#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/archive.h"

namespace pitwall {

/// Serves every portrait as the SVG file "Characters/m<id>" or "Characters/f<id>", composed on demand from the layers
/// in "art/portraits/", and the shirt that is tinted and laid over it as "Characters/_m_shirt" or
/// "Characters/_f_shirt".
///
/// "recipe.json" lists the traits of a face. The id draws one option of each, by a weight that may depend on the tags
/// gathered so far ("male", "fair"); an option brings layers, and values for the `{placeholders}` in them.
class PortraitArchive final : public Archive {
 public:
  static std::string PortraitPath(std::int64_t id);
  static std::string ShirtPath(std::int64_t id);

  bool Contains(std::string_view path) const override;
  Result<std::string> Read(std::string_view path) const override;
  /// Lists nothing: portraits are asked for by id.
  std::vector<std::string> List(std::string_view) const override { return {}; }
};

}  // namespace pitwall
