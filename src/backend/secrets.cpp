/*
 * Wraps libsodium for random tokens, fast digests and slow password hashes. Each public function
 * first makes sure that the library is initialised, so callers need no set-up of their own.
 */
#include "backend/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace pitwall::backend {
namespace {

// Calling sodium_init again is harmless: it returns 1 when the work is done already, and only a
// negative result is a failure.
void RequireSodium() {
  if (sodium_init() < 0) std::abort();
}

std::string Hex(const auto& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string RandomToken() {
  RequireSodium();
  std::array<unsigned char, 16> bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

std::string Digest(std::string_view secret) {
  RequireSodium();
  std::array<unsigned char, crypto_generichash_BYTES> digest;
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return Hex(digest);
}

std::string PasswordHasher::Hash(std::string_view password) {
  RequireSodium();
  char hash[crypto_pwhash_STRBYTES];
  // The turn is given back by hand, so nothing between acquire and release may throw or return; a
  // lost turn would never come back. A fifth caller waits here.
  _turns.acquire();
  const int failed = crypto_pwhash_str_alg(
      hash, password.data(), password.size(), _cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
      _cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
  _turns.release();
  if (failed) throw std::runtime_error("Out of memory while hashing a password");
  // The text holds the salt and the cost settings too, so `Matches` needs nothing else and also
  // accepts hashes made with the other value of `_cheap`.
  return hash;
}

bool PasswordHasher::Matches(const std::string& hash, std::string_view password) {
  RequireSodium();
  _turns.acquire();
  const bool matches = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
  _turns.release();
  return matches;
}

}  // namespace pitwall::backend
