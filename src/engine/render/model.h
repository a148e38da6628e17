#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace pitwall {

/// The distances from the camera at which something is drawn; pieces with adjoining ranges are levels of detail.
struct DrawRange {
  float from = 0;
  float to = std::numeric_limits<float>::max();

  /// What has an end is a detail, and also left out in thick fog.
  bool HasEnd() const { return to < DrawRange().to; }
  bool Holds(float distance) const { return distance >= from && distance < to; }
  bool operator==(const DrawRange&) const = default;
};

/// Meshes placed in a space of their own: a wheel, or a whole landscape. Its file is binary glTF, in which paint slots
/// are the attribute "_PAINT" and a node's draw range is in its "extras".
struct Model {
  struct Part {
    Mesh mesh;
    int material = 0;
  };
  /// Pieces that show one part are drawn in one call.
  struct Piece {
    int part = 0;
    Mat4 transform{1};
    DrawRange range;  ///< Measured to the piece's origin.
  };

  /// Safe for outside bytes, and reads no other file.
  static Result<Model> Decode(std::string_view bytes, std::string_view path = {});
  /// One mesh at the origin.
  static Model Of(Mesh mesh, Material material = {});

  /// Keeps positions, colours and paint slots: what flat-shaded, untextured models have.
  std::string Encode() const;

  std::vector<Material> materials;
  std::vector<Part> parts;
  std::vector<Piece> pieces;
};

}  // namespace pitwall
