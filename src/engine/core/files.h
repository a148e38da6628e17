#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace pitwall {

Result<std::string> ReadFile(const std::filesystem::path& path);

/// Makes missing folders. The file appears whole or not at all.
Result<> WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether `path`, put behind a folder, names something inside that folder.
bool StaysInside(std::string_view path);

/// The folder that holds "bin", "content" and "baked".
std::filesystem::path InstallFolder();

}  // namespace pitwall
