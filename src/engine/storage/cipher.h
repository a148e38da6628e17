#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace pitwall {

/// Authenticated encryption (XChaCha20-Poly1305). A sealed text opens only under the name it was sealed with.
class Cipher {
 public:
  static constexpr std::size_t kKeySize = 32;

  /// With a new random key.
  Cipher();
  /// Reads the key from `file`, or makes one and writes it there, readable by the user alone.
  static Result<Cipher> FromKeyFile(const std::filesystem::path& file);

  std::string Seal(std::string_view name, std::string_view text) const;
  std::optional<std::string> Open(std::string_view name, std::string_view sealed) const;

 private:
  Result<> WriteKey(const std::filesystem::path& file) const;

  std::array<unsigned char, kKeySize> _key;
};

}  // namespace pitwall
