/*
 * Adds one model to a draw list with its object's transform and its own paints. Nothing is drawn
 * here; the list receives the model, the colours and an optional material.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/describe.h"

namespace pitwall {
namespace {

// Kept in a slot, so that renderers without a model share one quad.
struct SharedQuad {
  Model model = Model::Of(Mesh::Quad());
};

}  // namespace

void MeshRenderer::Describe(TypeInfo& type) {
  type.Field("model", &MeshRenderer::model);
  type.Field("material", &MeshRenderer::material);
  type.Field("color", &MeshRenderer::color);
  type.Field("primary", &MeshRenderer::primary);
  type.Field("secondary", &MeshRenderer::secondary);
  type.Field("accent", &MeshRenderer::accent);
}

void MeshRenderer::SetTexture(std::shared_ptr<const Texture> texture) {
  // The current material may be shared with other renderers, so it is copied and the copy changed.
  Material own = material ? *material : Material();
  own.texture = std::move(texture);
  material = std::make_shared<Material>(std::move(own));
}

void MeshRenderer::AddTo(DrawList& list) const { AddAt(list, GetObject().LocalToWorld()); }

void MeshRenderer::AddAt(DrawList& list, const Mat4& toWorld) const {
  // A null material goes through as null, which leaves the model's own ones in place.
  list.Add(model ? *model : Slot<SharedQuad>().model, toWorld, {color, primary, secondary, accent}, material.get());
}

}  // namespace pitwall
