/*
 * Binds command-line options to the fields of an options struct. Nothing but the secret is stored
 * until the command line is parsed, so the struct must live until then, and fields whose options
 * are not given keep their values.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

#include "engine/core/strings.h"

namespace pitwall {
namespace {

// "1280x720" gives 1280 and 720. A side that is no number becomes 0 and fails the range check.
// "800" is both front and back, so only the count of sides refuses it.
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
  auto* server = commandLine.add_option("--server", options.server,
                                        "The address of a pitwall-server, in place of the embedded one");
  // Parsing fails if this is given without --server, since the embedded backend has no use for it.
  commandLine
      .add_option("--trust-certificate", options.trustedCertificates,
                  "A PEM file with the server's own certificate or authority, trusted in place of the system's")
      ->needs(server);
  commandLine
      .add_option_function<std::string>(
          "--app-id", [&options](const std::string& id) { options.launch.variables.push_back({"bcAppID", id}); },
          "The app id that the server demands; its secret comes from PITWALL_APP_SECRET")
      ->needs(server);
  // A command line is there for everybody on the machine to read.
  if (const char* secret = std::getenv("PITWALL_APP_SECRET")) options.launch.variables.push_back({"bcSecret", secret});
  commandLine.add_option("--language", options.language, "The code of a language, such as en or de");
  commandLine.add_option("--scene", options.launch.startScene, "The scene to open after start-up");
  // The error thrown for a bad size is one of CLI11's own, so it is reported like any other
  // parsing error.
  commandLine.add_option_function<std::string>(
      "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "Of the window, as WxH");
}

}  // namespace pitwall
