#pragma once

#include <string>
#include <vector>

#include "bake/kit/shape.h"
#include "engine/render/model.h"

namespace pitwall::bake {

/// Puts shapes together into a model.
class ModelBuilder {
 public:
  /// A shape, or its levels of detail, kept once however often it is placed.
  struct Stamp {
    struct Layer {
      int part;
      DrawRange range;
    };
    std::vector<Layer> layers;
  };
  struct Level {
    Shape shape;
    float until = DrawRange().to;  ///< The distance at which the next level takes over.
  };

  ModelBuilder();

  /// From the finest level to the coarsest.
  Stamp Define(const std::vector<Level>& levels);
  void Place(const Stamp& stamp, const Pose& pose = {});
  /// Cuts a wide shape into squares of ground, so that those out of sight or range cost nothing.
  void AddInChunks(const Shape& shape, float chunkSize, DrawRange range = {});

  const Model& Built() const { return _model; }

 private:
  void AddLayers(Stamp& stamp, const Shape& shape, DrawRange range);

  Model _model;
};

/// The glTF file of one thing that stands at the origin.
std::string EncodeModel(const std::vector<ModelBuilder::Level>& levels);

}  // namespace pitwall::bake
