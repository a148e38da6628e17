#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/result.h"

namespace pitwall::bake {

/// Contents by relative path.
using Files = std::map<std::string, std::string>;

/// The bundle "bundles/<name>", a zip file of `contents`, and its manifest. The same contents give the same bytes.
Result<Files> PackBundle(const std::string& name, const Files& contents);

Result<> WriteFiles(const std::filesystem::path& folder, const Files& files);

}  // namespace pitwall::bake
