#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pitwall {

/// Hands addresses to the user's browser or mail program: `Slot<UrlOpener>()`.
class UrlOpener {
 public:
  /// Until it is given a launcher it opens nothing, which suits tests and tools.
  std::function<bool(const std::string& url)> launcher;

  /// Takes http, https and mailto; anything else is refused and logged.
  bool Open(std::string_view url);
  /// Every address accepted so far.
  const std::vector<std::string>& Opened() const { return _opened; }

 private:
  std::vector<std::string> _opened;
};

/// The launcher of the real game. The address is passed as one argument, never through a shell.
bool LaunchWithSystem(const std::string& url);

}  // namespace pitwall
