#pragma once

#include <semaphore>
#include <string>
#include <string_view>

namespace pitwall::backend {

/// 128 bits from the system's generator, as 32 hexadecimal digits.
std::string RandomToken();

/// A fast one-way hash, for secrets that are random already.
std::string Digest(std::string_view secret);

/// Argon2id. A hash takes much memory on purpose, so only a few are computed at a time.
class PasswordHasher {
 public:
  explicit PasswordHasher(bool cheap) : _cheap(cheap) {}

  std::string Hash(std::string_view password);
  bool Matches(const std::string& hash, std::string_view password);

 private:
  static constexpr int kAtOnce = 4;

  bool _cheap;
  std::counting_semaphore<kAtOnce> _turns{kAtOnce};
};

}  // namespace pitwall::backend
