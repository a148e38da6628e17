/*
 * Maps request paths to files below the content or bundle folder, reads them whole and lists
 * folders. Serving and listing both go through `Locate`, so the same path rules hold for both. A
 * path that breaks the rules and a file that cannot be read get the same refusal.
 */
#include "backend/static_files.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "backend/refusal.h"

namespace pitwall::backend {
namespace {

constexpr std::string_view kBundlesPath = "/bundles/";

constexpr std::pair<std::string_view, std::string_view> kContentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".jpg", "image/jpeg"},
    {".json", "application/json"},
    {".manifest", "text/plain"},
    {".mp4", "video/mp4"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".txt", "text/plain; charset=utf-8"},
    {".xml", "application/xml"},
};

// Endings are compared with case, so "A.PNG" is sent as plain bytes.
std::string ContentType(std::string_view path) {
  for (const auto& [ending, type] : kContentTypes) {
    if (path.ends_with(ending)) return std::string(type);
  }
  return "application/octet-stream";
}

Refusal NoSuchFile() { return {reason::kNotFound, "There is no such file"}; }

/// No step of the path may be empty or start with a dot, which keeps it inside the served folders.
std::filesystem::path Locate(const Config& config, std::string_view path) {
  const auto has = [&](std::string_view piece) { return path.find(piece) != path.npos; };
  // "/." catches ".." steps as well as hidden names. The null character needs its explicit length:
  // as an ordinary literal it would be an empty piece, which is found in every path.
  if (!path.starts_with('/') || has("/.") || has("//") || has({"\0", 1})) throw NoSuchFile();
  const bool isBundle = path.starts_with(kBundlesPath);
  const std::filesystem::path& root = isBundle ? config.bundleFolder : config.contentFolder;
  // An empty root would make the result relative to the working directory.
  if (root.empty()) throw NoSuchFile();
  // "/bundles/a/b.png" becomes a/b.png in the bundle folder, and "/x.html" becomes www/x.html in
  // the content folder. The leading slash must go, because appending an absolute path would
  // replace the root.
  return isBundle ? root / path.substr(kBundlesPath.size()) : root / "www" / path.substr(1);
}

}  // namespace

Response ServeFile(const Config& config, std::string_view path) {
  auto bytes = ReadWholeFile(Locate(config, path));
  if (!bytes) throw NoSuchFile();
  return {.contentType = ContentType(path), .body = std::move(*bytes)};
}

std::vector<std::string> ListFiles(const Config& config, std::string_view category) {
  // The category "bundles" gives "/bundles/" and so lists the bundle folder itself.
  const std::string path = category.empty() ? "/" : "/" + std::string(category) + "/";
  std::vector<std::string> names;
  std::error_code absent;
  // With the error code, a folder that cannot be opened yields no entries instead of an exception,
  // so the list is empty.
  for (const auto& entry : std::filesystem::directory_iterator(Locate(config, path), absent)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file() && !name.starts_with('.')) names.push_back(name);
  }
  // Directory order is unspecified; sorting gives a stable reply.
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // Reading fewer bytes than the size taken above sets the fail state, so a file that shrank
  // meanwhile gives nullopt, not a padded text. An empty file gives an empty string.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

}  // namespace pitwall::backend
