#pragma once

#include <memory>

#include "engine/render/drawable.h"

namespace pitwall {

/// Draws a model where its object is. Disable it to hide the model.
class MeshRenderer : public Drawable {
 public:
  static void Describe(TypeInfo& type);

  /// Null for a `Mesh::Quad`.
  std::shared_ptr<const Model> model;
  /// Takes the place of the model's own materials.
  std::shared_ptr<const Material> material;
  /// Multiplies every colour of this one renderer.
  Color color = kWhite;
  // For the model's paint slots.
  Color primary = kWhite;
  Color secondary = kWhite;
  Color accent = kWhite;

  /// Gives this renderer a material of its own, which shows the texture and is otherwise like the one that it had.
  void SetTexture(std::shared_ptr<const Texture> texture);

  void AddTo(DrawList& list) const override;

 protected:
  void AddAt(DrawList& list, const Mat4& toWorld) const;
};

}  // namespace pitwall
