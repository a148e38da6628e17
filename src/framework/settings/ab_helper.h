#pragma once

#include <string>

namespace pitwall::Zephron {

/// The A/B variant of this installation: drawn from "zp_ab" in its first session, and never changed.
class ABHelper {
 public:
  static void Init();
  /// Empty for none, and until a few frames after the framework's initialisation.
  static const std::string& GetABId();

 private:
  std::string _abId;
};

}  // namespace pitwall::Zephron
