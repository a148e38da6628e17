#pragma once

#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/string_map.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace pitwall {

/// How a mesh's surface is drawn. Its file is a JSON object of these members, with paths for texture and shader.
struct Material {
  static Result<Material> Decode(std::string_view bytes, std::string_view path);

  Color color = kWhite;
  std::shared_ptr<const Texture> texture;
  bool lit = true;
  bool fog = true;
  /// Blended over what is behind it, after everything opaque.
  bool transparent = false;
  bool doubleSided = false;
  /// Drawn whatever is in front of it.
  bool onTop = false;
  /// Lower ones are drawn earlier. Transparent things of one order are drawn from far to near, except below 0: those
  /// lie flat on the ground, like shadows, and are batched instead.
  int order = 0;
  /// Null for the standard one.
  std::shared_ptr<const Shader> shader;
  StringMap<Vec4> parameters;
};

}  // namespace pitwall
