#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/strings.h"

namespace pitwall {
namespace {

IVec2 ParseSize(const std::string& text) {
  constexpr int kShortest = 240;
  constexpr int kLongest = 8192;
  const std::vector<std::string_view> sides = Split(text, 'x');
  const IVec2 size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
  if (sides.size() == 2 && size == glm::clamp(size, kShortest, kLongest)) return size;
  throw CLI::ValidationError("--size", fmt::format("expected WxH with sides of {} to {}", kShortest, kLongest));
}

}  // namespace

void AddAppOptions(CLI::App& commandLine, AppOptions& options) {
  commandLine.set_version_flag("--version", "Pitwall " PITWALL_VERSION);
  commandLine.add_option("--profile", options.launch.profile,
                         "desktop (the default), phone, phone-vr, phone-vr-lens or tv");
  commandLine.add_option("--data-dir", options.dataFolder, "Where the career and the settings are kept");
  commandLine.add_option("--server", options.server, "The address of a pitwall-server, in place of the embedded one");
  commandLine.add_option("--language", options.language, "The code of a language, such as en or de");
  commandLine.add_option("--scene", options.launch.startScene, "The scene to open after start-up");
  commandLine.add_option_function<std::string>(
      "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "Of the window, as WxH");
}

}  // namespace pitwall
