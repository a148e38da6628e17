#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/config.h"
#include "backend/http.h"

namespace pitwall::backend {

/// The online settings, the promotion feed, the bundles: whatever anybody may download. `path` is decoded.
Response ServeFile(const Config& config, std::string_view path);

/// The names of the files in one served folder, sorted. The empty category is the top folder.
std::vector<std::string> ListFiles(const Config& config, std::string_view category);

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace pitwall::backend
