/*
 * Encrypts and authenticates texts with a single key, which is random or comes from a file. Seal
 * writes the nonce, then the ciphertext with its tag, and Open takes them apart by the same
 * layout. A change to that layout makes texts sealed earlier unreadable.
 */
#include "engine/storage/cipher.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/files.h"

namespace pitwall {
namespace {

static_assert(Cipher::kKeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
// The nonce takes 24 bytes and the tag 16, so a text of 5 bytes seals to 45.
constexpr std::size_t kOverhead = kNonceSize + crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

Cipher::Cipher() {
  // Has to come before other libsodium calls. It returns 1 if the library was already set up, so
  // only a negative result is a failure.
  if (sodium_init() < 0) std::abort();
  randombytes_buf(_key.data(), _key.size());
}

Result<Cipher> Cipher::FromKeyFile(const std::filesystem::path& file) {
  Cipher cipher;
  // A key is made only if the file is known to be absent. When the check itself fails, control
  // goes on to ReadFile, because a new key could not open what the old one sealed.
  if (std::error_code error; !std::filesystem::exists(file, error) && !error) {
    PITWALL_TRY(cipher.WriteKey(file));
    return cipher;
  }
  const Result<std::string> key = ReadFile(file);
  PITWALL_TRY(key);
  if (key->size() != kKeySize) return Fail("{} is not a key", file.string());
  std::ranges::copy(*key, cipher._key.begin());
  return cipher;
}

Result<> Cipher::WriteKey(const std::filesystem::path& file) const {
  // The key is on the disk, whole, before anything is sealed with it.
  const std::string draft = file.string() + ".draft";
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // The draft is synced before it is renamed, so a partial write stays under the draft's name.
  const bool written = descriptor >= 0 && write(descriptor, _key.data(), _key.size()) == std::ssize(_key) &&
                       fsync(descriptor) == 0 && rename(draft.c_str(), file.c_str()) == 0;
  // Saved first, as close may change errno.
  const int reason = errno;
  if (descriptor >= 0) close(descriptor);
  if (!written) return Fail("Cannot write {}: {}", file.string(), std::strerror(reason));
  return {};
}

std::string Cipher::Seal(std::string_view name, std::string_view text) const {
  std::string sealed(text.size() + kOverhead, '\0');
  unsigned char* nonce = Bytes(sealed);
  // Each call needs a fresh nonce, since reusing one under the same key breaks the encryption.
  randombytes_buf(nonce, kNonceSize);
  // The name is covered by the tag but not stored in the result, so the caller has to supply it
  // again.
  crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceSize, nullptr, Bytes(text), text.size(), Bytes(name),
                                             name.size(), nullptr, nonce, _key.data());
  return sealed;
}

std::optional<std::string> Cipher::Open(std::string_view name, std::string_view sealed) const {
  // Also keeps the subtraction below from wrapping around. Exactly 40 bytes is a sealed empty
  // text.
  if (sealed.size() < kOverhead) return std::nullopt;
  std::string text(sealed.size() - kOverhead, '\0');
  const unsigned char* nonce = Bytes(sealed);
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(Bytes(text), nullptr, nullptr, nonce + kNonceSize,
                                                 sealed.size() - kNonceSize, Bytes(name), name.size(), nonce,
                                                 _key.data()) != 0) {
    // A wrong key, a wrong name and altered bytes all end here alike.
    return std::nullopt;
  }
  return text;
}

}  // namespace pitwall
