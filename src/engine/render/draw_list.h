#pragma once

#include <vector>

#include "engine/render/model.h"
#include "engine/render/view.h"

namespace pitwall {

/// Gathers what one view shows, drops what it cannot see, and draws the rest in few calls. Meshes and materials must
/// live until it has drawn.
class DrawList {
 public:
  explicit DrawList(const View& view) : view(view) {}

  void Add(const Mesh& mesh, const Material& material, const Mat4& toWorld, const Paints& paints = {});
  /// `material`, if given, takes the place of the model's own.
  void Add(const Model& model, const Mat4& toWorld, const Paints& paints = {}, const Material* material = nullptr);

  void DrawOpaque() { Draw(_opaque); }
  void DrawTransparent() { Draw(_transparent); }

  const View& view;

 private:
  struct Item {
    int order;
    float depth;  ///< Negative distance where far must come before near, else 0.
    const Material* material;
    const Mesh* mesh;
    int index;  ///< Into `_instances`.
  };

  void Draw(std::vector<Item>& items);

  std::vector<Item> _opaque;
  std::vector<Item> _transparent;
  std::vector<Instance> _instances;
};

}  // namespace pitwall
