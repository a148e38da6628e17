#pragma once

#include <cstdint>
#include <deque>
#include <fstream>
#include <string>

#include "engine/core/json.h"

namespace pitwall {

/// JSON lines in a file of the data folder. A full file becomes "<name>.old", so the two never grow beyond twice the
/// cap.
class Journal {
 public:
  static constexpr std::uintmax_t kFileCap = 512 << 10;

  explicit Journal(std::string fileName) : _fileName(std::move(fileName)) {}

  /// Never fails: a line that cannot be written is lost.
  void Append(const Json& entry);
  /// The entries of this run since the last call, as an array.
  Json Take();

 private:
  void Write(const std::string& line);

  std::string _fileName;
  std::ofstream _file;
  std::uintmax_t _fileSize = 0;
  std::deque<std::string> _untaken;
};

}  // namespace pitwall
