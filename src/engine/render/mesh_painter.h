#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/view.h"

namespace pitwall {

/// Immediate drawing: puts meshes into the bound target at once, as seen in one view.
class MeshPainter {
 public:
  explicit MeshPainter(const View& view) : _view(view) {}

  void Draw(const Mesh& mesh, const Material& material, const Mat4& toWorld = Mat4(1));
  void Draw(const Mesh& mesh, const Material& material, std::span<const Instance> instances);
  /// Sets up for any number of `Mesh::Draw` calls. False when the material's shader is broken.
  bool Use(const Material& material);

 private:
  const View& _view;
};

}  // namespace pitwall
