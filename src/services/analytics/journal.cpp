/*
 * Writes each entry as a line of JSON to a capped file and keeps the same text in memory until
 * Take hands it over. The two are independent: an entry that cannot be written still reaches Take.
 */
#include "services/analytics/journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/slots.h"
#include "engine/device/device.h"

namespace pitwall {
namespace {

/// In the real game nobody takes them.
constexpr std::size_t kMostUntaken = 10'000;

}  // namespace

void Journal::Append(const Json& entry) {
  // Drops the oldest entry, so memory stays bounded when Take is not called.
  if (_untaken.size() == kMostUntaken) _untaken.pop_front();
  Write(_untaken.emplace_back(ToText(entry)));
}

Json Journal::Take() {
  Json entries = Json::array();
  for (const std::string& line : std::exchange(_untaken, {})) {
    if (Result<Json> entry = ParseJson(line)) entries.push_back(*std::move(entry));
  }
  return entries;
}

void Journal::Write(const std::string& line) {
  const std::filesystem::path& folder = Slot<Device>().dataFolder;
  if (folder.empty()) return;

  std::error_code error;
  if (!_file.is_open()) {
    // A file left by an earlier run counts towards the cap; one that does not exist yet counts as
    // 0.
    const std::uintmax_t size = std::filesystem::file_size(folder / _fileName, error);
    _fileSize = error ? 0 : size;
  }
  // The newline counts too: at 524,200 bytes a line of 87 still fits the cap of 524,288, and one
  // of 88 starts a new file.
  if (_fileSize + line.size() >= kFileCap) {
    _file.close();
    std::filesystem::rename(folder / _fileName, folder / (_fileName + ".old"), error);
    // This line is lost, but the file is now closed, so the next one measures it and tries the
    // rename again.
    if (error) return;
    _fileSize = 0;
  }
  if (!_file.is_open()) _file.open(folder / _fileName, std::ios::app);
  _file << line << '\n' << std::flush;
  _fileSize += line.size() + 1;
}

}  // namespace pitwall
