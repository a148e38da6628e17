/*
 * Formats messages by level and hands them to `WriteLog`, the one place where lines go out and are
 * captured.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace pitwall {

// From least to most severe: `LogCapture::Lines` compares the values, and `WriteLog` uses them as
// an index.
enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Keeps a copy of the lines that are logged while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  // The shared list holds this object's address, which a copy would not have entered.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // With `Warning` it returns warnings and errors, oldest first.
  std::vector<std::string> Lines(LogLevel atLeast = LogLevel::Info) const;
  bool Contains(std::string_view text) const;
  void Clear() { _lines.clear(); }

 private:
  friend void WriteLog(LogLevel level, std::string_view line);
  std::vector<std::pair<LogLevel, std::string>> _lines;
};

}  // namespace pitwall
