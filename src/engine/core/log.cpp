/*
 * Sends each line to standard error and then to every living `LogCapture`. Captures enter
 * themselves in a shared list when they are made and leave it when they are destroyed.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>

namespace pitwall {
namespace {

// Made on first use, so that it exists even for a capture built during static initialisation.
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

spdlog::logger MakeLogger() {
  spdlog::logger logger("pitwall", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  logger.set_pattern("%T.%e %^%l%$ %v");
  return logger;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  static spdlog::logger logger = MakeLogger();
  // Indexed by `LogLevel`, so it must follow the order of that enumeration.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  // The line is already formatted, and braces in it are left as they are.
  logger.log(kLevels[static_cast<int>(level)], line);
  for (LogCapture* capture : Captures()) capture->_lines.emplace_back(level, line);
}

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() { std::erase(Captures(), this); }

std::vector<std::string> LogCapture::Lines(LogLevel atLeast) const {
  std::vector<std::string> lines;
  for (const auto& [level, line] : _lines) {
    if (level >= atLeast) lines.push_back(line);
  }
  return lines;
}

bool LogCapture::Contains(std::string_view text) const {
  return std::ranges::any_of(_lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; });
}

}  // namespace pitwall
