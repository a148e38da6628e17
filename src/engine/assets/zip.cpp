/*
 * Unpacks a zip held in memory into a `MemoryArchive`, one whole entry at a time, and gives up at
 * the first entry that breaks a rule. File count, path and stated size are checked before an entry
 * is unpacked, and unpacking then checks the size and checksum.
 */
#include "engine/assets/zip.h"

#include <zip.h>
#include <zlib.h>

#include <memory>

#include "engine/core/files.h"

namespace pitwall {
namespace {

constexpr zip_int64_t kMostEntries = 20'000;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Zip Open(std::string_view bytes) {
  // The 0 leaves the bytes with the caller, so they must outlive the `Zip`.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Zip zip(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
  // Opening takes over the source only when it succeeds.
  if (!zip) zip_source_free(source);
  return zip;
}

Result<std::string> ReadEntry(zip_t* zip, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
  std::string bytes(entry.size, '\0');
  // Reading on to the end has the checksum verified, and finds out an entry that is larger than it says.
  char beyond = 0;
  if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    return Fail("\"{}\" is damaged", entry.name);
  }
  return bytes;
}

}  // namespace

Result<MemoryArchive> Unzip(std::string_view bytes, std::size_t sizeLimit) {
  const Zip zip = Open(bytes);
  if (!zip || bytes.empty()) return Fail("not a whole zip file");
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  if (count > kMostEntries) return Fail("too many files");

  MemoryArchive archive;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    if (zip_stat_index(zip.get(), index, 0, &entry) != 0) return Fail("{}", zip_strerror(zip.get()));
    const std::string_view name = entry.name;
    const bool isFolder = name.ends_with('/');
    // The bool cuts the slash that marks a folder: "maps/" is checked as "maps".
    if (!StaysInside(name.substr(0, name.size() - isFolder))) return Fail("\"{}\" leads out of its folder", name);
    if (isFolder) continue;
    // The limit is for all entries together: from 100, an entry of 60 leaves 40 and one of 50 then
    // fails. Comparing first keeps the subtraction from wrapping.
    if (entry.size > sizeLimit) return Fail("too large when unpacked");
    sizeLimit -= entry.size;

    Result<std::string> contents = ReadEntry(zip.get(), entry);
    PITWALL_TRY(contents);
    archive.files.emplace(name, *std::move(contents));
  }
  return archive;
}

std::uint32_t Crc32(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace pitwall
