/*
 * Packs files into a zip archive and a text manifest, all in memory, and writes such sets of files
 * to disk. `PackBundle` has `Zip` build the archive in a libzip buffer, then takes the checksum of
 * the finished bytes for the manifest. `WriteFiles` is a separate last step, so packing itself
 * leaves the disk alone.
 */
#include "bake/bundle.h"

#include <zip.h>
#include <zlib.h>

#include <memory>

#include "engine/core/files.h"

namespace pitwall::bake {
namespace {

constexpr int kFastestCompression = 1;
/// The first of January 1980, where the calendar of zip files begins.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;

bool AddEntry(zip_t* archive, const std::string& path, const std::string& bytes) {
  // The 0 leaves the bytes with the caller. They are read only when the archive is closed, so they
  // must live until then.
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
  // The archive takes over the source only when the entry is added.
  if (index < 0) zip_source_free(source);
  // The fixed date is 33, month 1 shifted by five bits plus day 1. Without it the entry would
  // carry the time of the build.
  return index >= 0 && zip_file_set_dostime(archive, index, 0, kFixedDate, 0) == 0 &&
         zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kFastestCompression) == 0;
}

Result<std::string> Zip(const Files& contents) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory{
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free};
  zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
  // The archive has not taken the source yet, so the pointer above is still its only owner.
  if (!archive) return Fail("cannot begin a zip file");
  zip_source_keep(memory.get());  // The archive frees its source.

  const auto add = [&](const auto& file) { return AddEntry(archive, file.first, file.second); };
  if (!std::ranges::all_of(contents, add) || zip_close(archive) != 0) {
    // The message belongs to the archive, so it is read before the discard. A failed close leaves
    // the archive open, so it needs discarding too.
    const Error error = Fail("cannot make a zip file: {}", zip_strerror(archive));
    zip_discard(archive);
    return error;
  }

  zip_stat_t made;
  if (zip_source_stat(memory.get(), &made) != 0 || zip_source_open(memory.get()) != 0)
    return Fail("the zip file is lost");
  std::string bytes(made.size, '\0');
  zip_source_read(memory.get(), bytes.data(), bytes.size());
  zip_source_close(memory.get());
  return bytes;
}

}  // namespace

Result<Files> PackBundle(const std::string& name, const Files& contents) {
  const Result<std::string> zip = Zip(contents);
  PITWALL_TRY(zip);
  // Covers the compressed archive as a whole, not the files in it.
  const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(zip->data()), zip->size());
  std::string manifest = fmt::format("ManifestFileVersion: 0\nCRC: {}\nAssets:\n", crc);
  for (const auto& [path, bytes] : contents) manifest += fmt::format("- {}\n", path);
  return Files{{"bundles/" + name, *zip}, {"bundles/" + name + ".manifest", manifest}};
}

Result<> WriteFiles(const std::filesystem::path& folder, const Files& files) {
  // Stops at the first failure and leaves the files written before it.
  for (const auto& [path, bytes] : files) PITWALL_TRY(WriteFile(folder / path, bytes));
  return {};
}

}  // namespace pitwall::bake
