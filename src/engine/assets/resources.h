#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/core/json.h"
#include "engine/core/result.h"

namespace pitwall {

/// A type that can be made from a file. Its error need not name the file.
template <class T>
concept Resource = requires(std::string_view bytes, std::string_view path) {
  { T::Decode(bytes, path) } -> std::same_as<Result<T>>;
};

/// The game's files by path, from all mounted archives; the one mounted last wins. `Slot<Resources>()`.
class Resources {
 public:
  void Mount(std::shared_ptr<const Archive> archive);
  /// What was loaded from the archive lives on for as long as it is used.
  void Unmount(const Archive& archive);

  bool Exists(std::string_view path) const { return Holder(path) != nullptr; }
  Result<std::string> Read(std::string_view path) const;
  Result<Json> ReadJson(std::string_view path) const;
  /// The sorted paths of all files below `folder`.
  std::vector<std::string> List(std::string_view folder) const;

  /// Decodes the file once and shares the result.
  template <Resource T>
  Result<std::shared_ptr<const T>> Load(std::string_view path) {
    Key key{typeid(T), path};
    if (const auto found = _loaded.find(key); found != _loaded.end()) {
      return std::static_pointer_cast<const T>(found->second);
    }
    const Result<std::string> bytes = Read(path);
    PITWALL_TRY(bytes);
    Result<T> decoded = T::Decode(*bytes, path);
    if (!decoded) return Blame(path, decoded.error());
    auto resource = std::make_shared<const T>(*std::move(decoded));
    _loaded.emplace(std::move(key), resource);
    return resource;
  }

  /// Forgets what nobody uses any more.
  void DropUnused();

 private:
  using Key = std::pair<std::type_index, std::string>;

  static Error Blame(std::string_view path, const Error& error);
  const Archive* Holder(std::string_view path) const;

  std::vector<std::shared_ptr<const Archive>> _archives;
  std::map<Key, std::shared_ptr<const void>> _loaded;
};

}  // namespace pitwall
