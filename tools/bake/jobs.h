#pragma once

#include <filesystem>
#include <string_view>

#include "bake/bundle.h"

namespace pitwall::bake {

/// The files that one job makes from the sources below `content`. The build runs each job on its own.
Result<Files> RunJob(std::string_view job, const std::filesystem::path& content);

}  // namespace pitwall::bake
