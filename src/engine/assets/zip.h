#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/archive.h"

namespace pitwall {

inline constexpr std::size_t kMostUnpackedBytes = 256 << 20;

/// Safe for outside bytes. Refuses a damaged file, an entry whose name leads out of its folder, and contents that come
/// to more than `sizeLimit`.
Result<MemoryArchive> Unzip(std::string_view bytes, std::size_t sizeLimit = kMostUnpackedBytes);

std::uint32_t Crc32(std::string_view bytes);

}  // namespace pitwall
