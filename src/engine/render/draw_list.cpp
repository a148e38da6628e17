/*
 * Collects visible meshes as small sortable items, with their transforms and paints kept apart in
 * `_instances`. `Draw` sorts one of the two lists so that equal mesh and material pairs meet, then
 * draws each run of them as one batch of instances.
 */
#include "engine/render/draw_list.h"

#include <tuple>

#include "engine/render/gpu/state.h"
#include "engine/render/mesh_painter.h"

namespace pitwall {
namespace {

constexpr std::size_t kTrianglesToRasteriseAtOnce = 12'000;

}  // namespace

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& toWorld, const Paints& paints) {
  const Sphere bounds = mesh.Bounds().Transformed(toWorld);
  if (!view.Sees(bounds)) return;
  const bool farFirst = material.transparent && material.order >= 0;
  // Negated so that an ascending sort puts far before near: -30 comes before -10. Others get 0,
  // which leaves them free to group by material and mesh.
  const float depth = farFirst ? -glm::distance(bounds.centre, view.Eye()) : 0;
  (material.transparent || material.onTop ? _transparent : _opaque)
      .push_back({material.order, depth, &material, &mesh, static_cast<int>(_instances.size())});
  _instances.emplace_back(toWorld, paints);
}

void DrawList::Add(const Model& model, const Mat4& toWorld, const Paints& paints, const Material* material) {
  for (const Model::Piece& piece : model.pieces) {
    // Column 3 of the transform is the piece's position.
    const Vec3 origin = toWorld * piece.transform[3];
    if (!piece.range.Holds(view.ApparentDistance(origin))) continue;
    const Model::Part& part = model.parts[piece.part];
    if (piece.range.HasEnd() && view.FogSwallows({origin, part.mesh.Bounds().radius})) continue;
    Add(part.mesh, material ? *material : model.materials[part.material], toWorld * piece.transform, paints);
  }
}

void DrawList::Draw(std::vector<Item>& items) {
  // `order` outranks all else. The index comes last, so that equals keep the order in which they
  // were added.
  std::ranges::sort(items, {}, [](const Item& item) {
    return std::tuple(item.order, item.depth, item.material, item.mesh, item.index);
  });

  MeshPainter painter(view);
  const Material* inUse = nullptr;
  std::vector<Instance> batch;
  std::size_t waitingTriangles = 0;
  for (auto item = items.begin(); item != items.end();) {
    const Item& first = *item;
    batch.clear();
    for (; item != items.end() && item->mesh == first.mesh && item->material == first.material; ++item) {
      batch.push_back(_instances[item->index]);
    }
    // If the material cannot be used, its batch is skipped, and null makes the next batch try
    // again.
    if (inUse != first.material) inUse = painter.Use(*first.material) ? first.material : nullptr;
    if (inUse) first.mesh->Draw(batch);

    // Three indices make a triangle: 100 instances of a mesh with 600 indices add 20,000, enough
    // to start rasterising at once.
    waitingTriangles += batch.size() * first.mesh->Indices().size() / 3;
    if (waitingTriangles > kTrianglesToRasteriseAtOnce) {
      gpu::StartRasterising();
      waitingTriangles = 0;
    }
  }
}

}  // namespace pitwall
