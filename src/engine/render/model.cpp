/*
 * Converts between binary glTF and `Model`, changing handedness and colour curve on the way.
 * `Decode` parses the bytes, reads materials, then turns each glTF primitive into a part, and last
 * walks the node tree into pieces. Parts refer to materials and pieces to parts by index, so the
 * order in which lists are filled matters in both directions. `Encode` writes one mesh for each
 * part and one root node for each piece. File data is checked before it is used, and failures come
 * back as a `Result`.
 */
#include "engine/render/model.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <sstream>

namespace pitwall {
namespace {

namespace gltf = tinygltf;

/// glTF is right-handed. Mirroring x converts either way, and reverses the corners of each triangle.
constexpr Vec3 kMirror{-1, 1, 1};
// glTF wants names outside its standard to begin with an underscore. The first component holds the
// paint slot, the second whether the vertex glows.
constexpr const char* kPaintAttribute = "_PAINT";
constexpr const char* kUnlitExtension = "KHR_materials_unlit";

// The mirror is its own inverse, so this converts both ways: a move by (2, 3, 4) becomes (-2, 3,
// 4). Mirrored transforms also multiply to the mirror of their product, so parents and children
// can be converted separately.
Mat4 Mirrored(const Mat4& transform) {
  const Mat4 mirror = glm::scale(Mat4(1), kMirror);
  return mirror * transform * mirror;
}

// Swaps the last two corners of each triangle, so (0, 1, 2) becomes (0, 2, 1). Doing it twice
// restores the order, which is why reading and writing share it.
void ReverseCorners(std::vector<std::uint32_t>& indices) {
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

// glTF's colours are linear and ours are sRGB; the square is the curve that the lighting uses too.
Vec4 ToLinear(Vec4 color) { return {Vec3(color) * Vec3(color), color.a}; }

Color FromLinear(Vec4 color) {
  // Written so that a NaN fails the comparison and becomes 0, as negative values do. Alpha is
  // clamped but has no curve.
  const auto channel = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0; };
  return {std::sqrt(channel(color.r)), std::sqrt(channel(color.g)), std::sqrt(channel(color.b)), channel(color.a)};
}

// Looks up an index from the file. tinygltf uses -1 for a reference that is absent, so that and an
// index past the end both give null.
template <class T>
const T* Element(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// An accessor's elements, checked to lie inside their buffer.
class Column {
 public:
  // Follows accessor, view and buffer, and gives a column only when its last element still lies
  // inside the buffer. The column points into `file`, which must outlive it.
  static Result<Column> Open(const gltf::Model& file, int index) {
    const gltf::Accessor* accessor = Element(file.accessors, index);
    const gltf::BufferView* view = accessor ? Element(file.bufferViews, accessor->bufferView) : nullptr;
    const gltf::Buffer* buffer = view ? Element(file.buffers, view->buffer) : nullptr;
    if (!buffer) return Fail("accessor {} has no data", index);

    Column column;
    column._accessor = accessor;
    column._stride = accessor->ByteStride(*view);
    column._components = gltf::GetNumComponentsInType(accessor->type);
    const int width = column._components * gltf::GetComponentSizeInBytes(accessor->componentType);
    // Worked out in floating point, so that huge offsets or counts cannot wrap round and pass the
    // check below.
    const double start = static_cast<double>(view->byteOffset) + accessor->byteOffset;
    // The last row needs its width rather than a whole stride: three rows of 12 bytes, 16 apart
    // from byte 8, end at 8 + 2 * 16 + 12 = 52. More than four components would not fit a `Vec4`.
    // An empty accessor is refused, so an opened column has at least one row.
    if (column._components > 4 || width <= 0 || column._stride < width || accessor->count == 0 ||
        start + (accessor->count - 1.0) * column._stride + width > buffer->data.size()) {
      return Fail("accessor {} does not fit its buffer", index);
    }
    column._data = buffer->data.data() + view->byteOffset + accessor->byteOffset;
    return column;
  }

  std::size_t Size() const { return _accessor->count; }

  /// Missing components are 0, 0, 0, 1.
  Vec4 operator[](std::size_t row) const {
    switch (_accessor->componentType) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Read<float>(row);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Read<std::uint32_t>(row);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Read<std::uint16_t>(row);
      case TINYGLTF_COMPONENT_TYPE_SHORT:
        return Read<std::int16_t>(row);
      case TINYGLTF_COMPONENT_TYPE_BYTE:
        return Read<std::int8_t>(row);
      default:
        return Read<std::uint8_t>(row);
    }
  }

 private:
  template <class T>
  Vec4 Read(std::size_t row) const {
    Vec4 element{0, 0, 0, 1};
    for (int i = 0; i < _components; ++i) {
      T value;
      // Copied rather than cast, because the file's bytes need not be aligned for the type.
      std::memcpy(&value, _data + row * _stride + i * sizeof value, sizeof value);
      // Normalised integers are scaled by the largest value of their type, so an unsigned byte of
      // 255 reads as 1.
      element[i] = _accessor->normalized ? value / static_cast<float>(std::numeric_limits<T>::max()) : value;
    }
    return element;
  }

  const gltf::Accessor* _accessor = nullptr;
  const unsigned char* _data = nullptr;
  int _stride = 0;
  int _components = 0;
};

// Reads the attributes one by one into the same vertices. Positions are required and come first,
// so they set the count that the others must match. An absent optional attribute leaves the
// defaults of `Vertex`, and a zero normal is later filled in by `Mesh`.
Result<std::vector<Vertex>> ReadVertices(const gltf::Model& file, const gltf::Primitive& primitive) {
  if (!primitive.attributes.contains("POSITION")) return Fail("a mesh has no positions");
  std::vector<Vertex> vertices;
  const auto read = [&](const char* attribute, auto store) -> Result<> {
    const auto found = primitive.attributes.find(attribute);
    if (found == primitive.attributes.end()) return {};
    const Result<Column> column = Column::Open(file, found->second);
    PITWALL_TRY(column);
    if (vertices.empty()) vertices.resize(column->Size());
    if (column->Size() != vertices.size()) return Fail("{} does not match the positions", attribute);
    for (std::size_t i = 0; i < vertices.size(); ++i) store(vertices[i], (*column)[i]);
    return {};
  };
  PITWALL_TRY(read("POSITION", [](Vertex& vertex, Vec3 value) { vertex.position = value * kMirror; }));
  PITWALL_TRY(read("NORMAL", [](Vertex& vertex, Vec3 value) { vertex.SetNormal(value * kMirror); }));
  PITWALL_TRY(read("TEXCOORD_0", [](Vertex& vertex, Vec2 value) { vertex.uv = value; }));
  // A colour without alpha is opaque, since a column supplies 1 for the missing fourth component.
  PITWALL_TRY(read("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.color = FromLinear(value).ToBytes(); }));
  PITWALL_TRY(read(kPaintAttribute, [](Vertex& vertex, Vec2 value) {
    vertex.slot = static_cast<PaintSlot>(Saturate<std::uint8_t>(value.x));
    vertex.glows = value.y > 0;
  }));
  return vertices;
}

// Builds one mesh from a primitive, which must be a list of triangles. The mirrored positions and
// reversed corners belong together: with just one of them the triangles would face the wrong way.
Result<Mesh> ReadMesh(const gltf::Model& file, const gltf::Primitive& primitive) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES) return Fail("a mesh is not made of triangles");
  Result<std::vector<Vertex>> vertices = ReadVertices(file, primitive);
  PITWALL_TRY(vertices);

  std::vector<std::uint32_t> indices;
  // Without indices the vertices are used in order, so they are numbered 0, 1, 2 and so on.
  if (primitive.indices < 0) {
    while (indices.size() < vertices->size()) indices.push_back(indices.size());
  } else {
    const Result<Column> column = Column::Open(file, primitive.indices);
    PITWALL_TRY(column);
    for (std::size_t i = 0; i < column->Size(); ++i) indices.push_back(Saturate<std::uint32_t>((*column)[i].x));
  }
  // This has to come before the `Mesh` is made, whose constructor uses indices unchecked. The list
  // is not empty here, as `max` requires, because `Column::Open` refuses accessors without
  // elements.
  if (std::ranges::max(indices) >= vertices->size()) return Fail("an index names no vertex");
  ReverseCorners(indices);
  return Mesh(*std::move(vertices), std::move(indices));
}

Result<Material> ReadMaterial(const gltf::Model& file, const gltf::Material& source) {
  const gltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
  // Any alpha mode but `OPAQUE` counts as transparent, so a masked material is blended as well.
  Material material{.lit = !source.extensions.contains(kUnlitExtension),
                    .transparent = source.alphaMode != "OPAQUE",
                    .doubleSided = source.doubleSided};
  // tinygltf leaves the factor empty when the file has none, and the default colour then stays.
  if (surface.baseColorFactor.size() == 4) material.color = FromLinear(glm::make_vec4(surface.baseColorFactor.data()));
  if (source.extras.Has("order")) material.order = Saturate(source.extras.Get("order").GetNumberAsDouble());

  const gltf::Texture* texture = Element(file.textures, surface.baseColorTexture.index);
  if (const gltf::Image* image = texture ? Element(file.images, texture->source) : nullptr) {
    // The image still holds its encoded bytes, because the loader set in `Parse` does not decode
    // them.
    Result<Picture> picture = Picture::Decode(std::string(image->image.begin(), image->image.end()));
    PITWALL_TRY(picture);
    material.texture = std::make_shared<Texture>(*std::move(picture), gpu::Sampling{gpu::Filter::Mipmaps, true});
  }
  return material;
}

// A node has either a matrix or separate parts, which are applied as scale, then rotation, then
// translation. The result is mirrored as a whole.
Mat4 TransformOf(const gltf::Node& node) {
  if (node.matrix.size() == 16) return Mirrored(glm::make_mat4(node.matrix.data()));
  glm::dmat4 transform(1);
  if (node.translation.size() == 3) transform = glm::translate(transform, glm::make_vec3(node.translation.data()));
  // glTF stores a quaternion as x, y, z, w, whereas this constructor takes w first.
  if (const auto& q = node.rotation; q.size() == 4) transform *= glm::mat4_cast(glm::dquat(q[3], q[0], q[1], q[2]));
  if (node.scale.size() == 3) transform = glm::scale(transform, glm::make_vec3(node.scale.data()));
  return Mirrored(transform);
}

DrawRange RangeOf(const gltf::Node& node) {
  DrawRange range;
  if (node.extras.Has("from")) range.from = node.extras.Get("from").GetNumberAsDouble();
  if (node.extras.Has("to")) range.to = node.extras.Get("to").GetNumberAsDouble();
  return range;
}

/// `firstParts` has the index of each mesh's first part, and then the number of parts.
Result<std::vector<Model::Piece>> ReadPieces(const gltf::Model& file, const std::vector<int>& firstParts) {
  // A file that names no default scene has -1 here, and its first scene is taken.
  const gltf::Scene* scene = Element(file.scenes, std::max(file.defaultScene, 0));
  if (!scene) return Fail("there is no scene");
  // A queue of nodes with the transforms of their parents. It grows while it is walked, so deep
  // trees need no recursion.
  std::vector<std::pair<int, Mat4>> waiting;
  waiting.reserve(scene->nodes.size());
  for (const int root : scene->nodes) waiting.emplace_back(root, Mat4(1));

  std::vector<Model::Piece> pieces;
  std::vector<bool> seen(file.nodes.size());
  for (std::size_t next = 0; next < waiting.size(); ++next) {
    // Copied, not referenced: adding the children below can move the queue's storage.
    const auto [index, parent] = waiting[next];
    const gltf::Node* node = Element(file.nodes, index);
    // Refusing a node that was met before also ends the walk on a cycle, which would otherwise go
    // on for ever.
    if (!node || seen[index]) return Fail("node {} is missing or has two parents", index);
    seen[index] = true;
    const Mat4 transform = parent * TransformOf(*node);
    for (const int child : node->children) waiting.emplace_back(child, transform);
    // A node without a mesh adds no piece, but its children were queued above with its transform.
    if (!Element(file.meshes, node->mesh)) continue;
    // A glTF mesh may have become several parts. With `firstParts` of 0, 2, 3, mesh 0 gives pieces
    // for parts 0 and 1, and mesh 1 for part 2.
    for (int part = firstParts[node->mesh]; part < firstParts[node->mesh + 1]; ++part) {
      pieces.push_back({part, transform, RangeOf(*node)});
    }
  }
  return pieces;
}

Result<gltf::Model> Parse(std::string_view bytes) {
  gltf::TinyGLTF parser;
  // Without file callbacks the parser cannot open files that a model refers to, so buffers and
  // images have to be inside the bytes.
  parser.SetFsCallbacks({});
  // Keeps each image as it is stored in the file. `ReadMaterial` decodes those that a material
  // uses.
  parser.SetImageLoader(
      [](gltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* data, int size, void*) {
        image->image.assign(data, data + size);
        return true;
      },
      nullptr);
  gltf::Model file;
  std::string error;
  std::string warning;
  try {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (parser.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) return file;
  } catch (const std::exception& thrown) {
    error = thrown.what();
  }
  // The parser may report several lines; the first is enough, and a message without a line break
  // is kept whole.
  return Fail("not a binary glTF model: {}", error.substr(0, error.find('\n')));
}

/// Appends the elements to the file's one buffer, and gives their accessor's index.
template <class T>
int AddColumn(gltf::Model& file, const std::vector<T>& elements, int type, int componentType, bool normalised = false) {
  std::vector<unsigned char>& data = file.buffers[0].data;
  gltf::BufferView& view = file.bufferViews.emplace_back();
  view.buffer = 0;
  // The elements used here take 12, 8 or 4 bytes, so offsets stay at multiples of 4, as glTF
  // requires.
  view.byteOffset = data.size();
  view.byteLength = elements.size() * sizeof(T);
  data.resize(data.size() + view.byteLength);
  std::memcpy(&data[view.byteOffset], elements.data(), view.byteLength);

  gltf::Accessor& accessor = file.accessors.emplace_back();
  accessor.bufferView = file.bufferViews.size() - 1;
  accessor.count = elements.size();
  accessor.type = type;
  accessor.componentType = componentType;
  accessor.normalized = normalised;
  return file.accessors.size() - 1;
}

// Writes a part as a mesh with a single primitive, so that a part's index is also its mesh's
// index. Normals are left out, and `Mesh` works them out again on reading.
void AddPart(gltf::Model& file, const Model::Part& part) {
  std::vector<Vec3> positions;
  std::vector<glm::u16vec4> colors;
  std::vector<glm::u8vec4> paints;
  // Starting from the extremes the wrong way round lets the first position replace both.
  Vec3 min(std::numeric_limits<float>::max());
  Vec3 max = -min;
  for (const Vertex& vertex : part.mesh.Vertices()) {
    positions.push_back(vertex.position * kMirror);
    // Sixteen bits keep dark colours apart once squared: a byte of 1 still gives 1, whereas in
    // eight bits those up to 11 would round to 0. Adding a half rounds to the nearest.
    colors.emplace_back(ToLinear(Vec4(vertex.color) / 255.0f) * 65535.0f + 0.5f);
    // The two zeros pad the element to 4 bytes; the reader uses just the first two components.
    paints.emplace_back(static_cast<int>(vertex.slot), vertex.glows, 0, 0);
    min = glm::min(min, positions.back());
    max = glm::max(max, positions.back());
  }
  std::vector indices(part.mesh.Indices().begin(), part.mesh.Indices().end());
  ReverseCorners(indices);

  gltf::Primitive& primitive = file.meshes.emplace_back().primitives.emplace_back();
  primitive.mode = TINYGLTF_MODE_TRIANGLES;
  primitive.material = part.material;
  primitive.attributes["POSITION"] = AddColumn(file, positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
  // glTF demands bounds for positions. The last accessor is the one just added, so this has to
  // precede the next `AddColumn`.
  file.accessors.back().minValues = {min.x, min.y, min.z};
  file.accessors.back().maxValues = {max.x, max.y, max.z};
  primitive.attributes["COLOR_0"] =
      AddColumn(file, colors, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, true);
  // Written only when some vertex has a slot or glows, since the reader's defaults say the same.
  if (std::ranges::any_of(paints, [](glm::u8vec4 paint) { return paint.x || paint.y; })) {
    primitive.attributes[kPaintAttribute] =
        AddColumn(file, paints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
  }
  primitive.indices = AddColumn(file, indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
}

void AddMaterial(gltf::Model& file, const Material& material) {
  gltf::Material& added = file.materials.emplace_back();
  const Vec4 color = ToLinear(material.color.ToVec4());
  added.pbrMetallicRoughness.baseColorFactor = {color.r, color.g, color.b, color.a};
  // glTF takes 1 when this is absent, and other programs would show the surface as metal.
  added.pbrMetallicRoughness.metallicFactor = 0;
  added.alphaMode = material.transparent ? "BLEND" : "OPAQUE";
  added.doubleSided = material.doubleSided;
  // glTF has no draw order of its own, so it travels in the extras, where `ReadMaterial` looks for
  // it.
  added.extras = gltf::Value(gltf::Value::Object{{"order", gltf::Value(material.order)}});
  if (material.lit) return;
  added.extensions[kUnlitExtension] = gltf::Value(gltf::Value::Object{});
  // Assigned rather than appended, so several unlit materials list the extension once.
  file.extensionsUsed = {kUnlitExtension};
}

void AddPiece(gltf::Model& file, const Model::Piece& piece) {
  // The node's index is the current count, so this must run before the node is added.
  file.scenes[0].nodes.push_back(file.nodes.size());
  gltf::Node& node = file.nodes.emplace_back();
  node.mesh = piece.part;
  const Mat4 transform = Mirrored(piece.transform);
  node.matrix.assign(glm::value_ptr(transform), glm::value_ptr(transform) + 16);
  // A default range is left out, and `RangeOf` gives the same one when it finds no extras.
  if (piece.range == DrawRange{}) return;
  node.extras =
      gltf::Value(gltf::Value::Object{{"from", gltf::Value(piece.range.from)}, {"to", gltf::Value(piece.range.to)}});
}

}  // namespace

Result<Model> Model::Decode(std::string_view bytes, std::string_view) {
  const Result<gltf::Model> file = Parse(bytes);
  PITWALL_TRY(file);

  Model model;
  for (const gltf::Material& source : file->materials) {
    Result<Material> material = ReadMaterial(*file, source);
    PITWALL_TRY(material);
    model.materials.push_back(*std::move(material));
  }
  // Placed after the file's own materials, so their indices hold and primitives without a material
  // have one to use.
  const int defaultMaterial = model.materials.size();
  model.materials.emplace_back();

  // Gains an entry after each mesh: meshes of two and one primitives give 0, 2, 3. The extra last
  // entry lets `ReadPieces` find where the last mesh ends.
  std::vector<int> firstParts{0};
  for (const gltf::Mesh& source : file->meshes) {
    for (const gltf::Primitive& primitive : source.primitives) {
      Result<Mesh> mesh = ReadMesh(*file, primitive);
      // One entry more than the finished meshes makes the size less one the index of the mesh
      // being read.
      if (!mesh) return Fail("mesh {}: {}", firstParts.size() - 1, mesh.error().message);
      const bool hasMaterial = Element(file->materials, primitive.material);
      model.parts.push_back({*std::move(mesh), hasMaterial ? primitive.material : defaultMaterial});
    }
    firstParts.push_back(model.parts.size());
  }

  Result<std::vector<Piece>> pieces = ReadPieces(*file, firstParts);
  PITWALL_TRY(pieces);
  model.pieces = *std::move(pieces);
  return model;
}

Model Model::Of(Mesh mesh, Material material) {
  Model model{.materials = {std::move(material)}, .pieces = {Piece{}}};
  model.parts.push_back({std::move(mesh)});
  return model;
}

std::string Model::Encode() const {
  gltf::Model file;
  file.asset.version = "2.0";
  // The helpers write to buffer 0 and scene 0, so both must exist before the first is called.
  file.buffers.emplace_back();
  file.scenes.emplace_back();
  file.defaultScene = 0;
  for (const Material& material : materials) AddMaterial(file, material);
  for (const Part& part : parts) AddPart(file, part);
  for (const Piece& piece : pieces) AddPiece(file, piece);

  std::ostringstream bytes;
  // The last two arguments turn off indented JSON and choose the binary form, which is what
  // `Parse` reads.
  gltf::TinyGLTF().WriteGltfSceneToStream(&file, bytes, false, true);
  return std::move(bytes).str();
}

}  // namespace pitwall
