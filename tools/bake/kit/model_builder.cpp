/*
 * Collects shapes into a model of parts, which hold the meshes, and pieces, which place a part by
 * its index. `Define` stores the parts and returns their indices as a stamp, and each `Place` adds
 * only pieces, so repeated things share one mesh.
 */
#include "bake/kit/model_builder.h"

#include <map>

namespace pitwall::bake {
namespace {

// Indexes the model's materials, so the constructor must list them in this order.
enum MaterialIndex { kSolid, kSeeThrough };

}  // namespace

ModelBuilder::ModelBuilder() { _model.materials = {{}, {.transparent = true, .order = -2}}; }

ModelBuilder::Stamp ModelBuilder::Define(const std::vector<Level>& levels) {
  Stamp stamp;
  float from = 0;
  // Each level starts where the last one ended: limits of 20 and 60 give the ranges 0 to 20 and 20
  // to 60.
  for (const auto& [shape, until] : levels) AddLayers(stamp, shape, {std::exchange(from, until), until});
  return stamp;
}

void ModelBuilder::Place(const Stamp& stamp, const Pose& pose) {
  for (const auto& [part, range] : stamp.layers) _model.pieces.push_back({part, pose.Matrix(), range});
}

void ModelBuilder::AddInChunks(const Shape& shape, float chunkSize, DrawRange range) {
  std::map<std::pair<int, int>, Shape> chunks;
  for (const Shape::Face face : shape.Faces()) {
    // The first corner decides, so faces stay whole and may overlap the next square. With a size
    // of 10, x = 14 falls in cell 1 and x = 16 in cell 2.
    const Vec3 cell = face[0].position / chunkSize;
    chunks[{RoundToInt(cell.x), RoundToInt(cell.z)}].Add(face);
  }
  for (const auto& [cell, chunk] : chunks) {
    const Vec3 origin = Vec3(cell.first, 0, cell.second) * chunkSize;
    Shape centred;
    centred.Add(chunk, {-origin});
    Stamp stamp;
    AddLayers(stamp, centred, range);
    Place(stamp, {origin});
  }
}

void ModelBuilder::AddLayers(Stamp& stamp, const Shape& shape, DrawRange range) {
  std::array<Shape, 2> byMaterial;
  for (const Shape::Face face : shape.Faces()) {
    // One see-through corner is enough to make the whole face transparent.
    const bool solid = std::ranges::all_of(face, [](const Vertex& corner) { return corner.color.a == 255; });
    byMaterial[solid ? kSolid : kSeeThrough].Add(face);
  }
  for (const int material : {kSolid, kSeeThrough}) {
    if (byMaterial[material].IsEmpty()) continue;
    stamp.layers.push_back({static_cast<int>(_model.parts.size()), range});
    _model.parts.push_back({byMaterial[material].ToMesh(), material});
  }
}

std::string EncodeModel(const std::vector<ModelBuilder::Level>& levels) {
  ModelBuilder builder;
  builder.Place(builder.Define(levels));
  return builder.Built().Encode();
}

}  // namespace pitwall::bake
