#pragma once

#include <string_view>

namespace pitwall {

class NativeUtils {
 public:
  /// Always false on a desktop, which has no packages of this kind.
  static bool IsPackageInstalled(std::string_view packageName);
  /// A query that fails is logged, and counts as a no.
  static bool IsAppInstalled(std::string_view bundleID);
};

}  // namespace pitwall
