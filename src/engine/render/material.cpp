/*
 * Decodes a material from JSON by walking its members and letting `ReadMember` store each into a
 * default `Material`. Members left out therefore keep their defaults, and an unknown name is an
 * error. Textures and shaders are loaded at once through the shared `Resources`. The first failure
 * ends the decoding, and the half-filled material is dropped.
 */
#include "engine/render/material.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/slots.h"

namespace pitwall {
namespace {

// The field is written after a successful load alone, so a failure leaves it as it was.
template <Resource T>
Result<> LoadInto(std::shared_ptr<const T>& field, const Json& path) {
  const auto loaded = Slot<Resources>().Load<T>(path.get<std::string>());
  PITWALL_TRY(loaded);
  field = *loaded;
  return {};
}

/// Throws for a value of the wrong type.
Result<> ReadMember(Material& material, std::string_view name, const Json& value) {
  // The table ties names to members of this very material, so a further flag needs no branch of
  // its own.
  const std::pair<std::string_view, bool*> flags[] = {{"lit", &material.lit},
                                                      {"fog", &material.fog},
                                                      {"transparent", &material.transparent},
                                                      {"doubleSided", &material.doubleSided},
                                                      {"onTop", &material.onTop}};
  if (name == "texture") return LoadInto(material.texture, value);
  if (name == "shader") return LoadInto(material.shader, value);
  if (const auto flag = std::ranges::find_if(flags, [&](const auto& entry) { return entry.first == name; });
      flag != std::end(flags)) {
    value.get_to(*flag->second);
  } else if (name == "order") {
    // Read as a double, so that a number outside the range of an int reaches `Saturate` before it
    // is narrowed.
    material.order = Saturate(value.get<double>());
  } else if (name == "color") {
    const std::optional<Color> color = Color::Parse(value.get<std::string>());
    if (!color) return Fail("\"color\" is not a colour");
    material.color = *color;
  } else if (name == "parameters") {
    for (const auto& [parameter, numbers] : value.items()) {
      // An array of fewer than four numbers throws, which `Decode` turns into an error.
      const auto [x, y, z, w] = numbers.get<std::array<float, 4>>();
      material.parameters[parameter] = {x, y, z, w};
    }
  } else {
    return Fail("a material has no \"{}\"", name);
  }
  return {};
}

}  // namespace

Result<Material> Material::Decode(std::string_view bytes, std::string_view) {
  const Result<Json> json = ParseJson(bytes);
  PITWALL_TRY(json);
  Material material;
  for (const auto& [name, value] : json->items()) {
    try {
      PITWALL_TRY(ReadMember(material, name, value));
    } catch (const Json::exception& wrongType) {
      // The JSON library's exceptions stop here, with the member's name put in front; callers see
      // a `Result`.
      return Fail("\"{}\": {}", name, wrongType.what());
    }
  }
  return material;
}

}  // namespace pitwall
