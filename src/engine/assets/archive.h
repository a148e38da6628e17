#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace pitwall {

/// A read-only tree of files, named by relative paths with forward slashes.
class Archive {
 public:
  virtual ~Archive() = default;

  virtual bool Contains(std::string_view path) const = 0;
  virtual Result<std::string> Read(std::string_view path) const = 0;
  /// The paths of all files below `folder`, at any depth.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

class FolderArchive final : public Archive {
 public:
  explicit FolderArchive(std::filesystem::path root) : _root(std::move(root)) {}

  bool Contains(std::string_view path) const override;
  Result<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::filesystem::path _root;
};

class MemoryArchive final : public Archive {
 public:
  std::map<std::string, std::string, std::less<>> files;

  bool Contains(std::string_view path) const override { return files.contains(path); }
  Result<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;
};

}  // namespace pitwall
