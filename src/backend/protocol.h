#pragma once

// What the backend and its client agree on. docs/backend.md describes the operations.

#include <cstddef>
#include <string_view>

namespace pitwall::backend {

inline constexpr int kDefaultPort = 8470;
inline constexpr std::size_t kMaxRequestSize = 1 << 20;
/// The longest e-mail address that an account may have.
inline constexpr std::size_t kMaxEmailLength = 254;

/// An operation is a POST of a JSON object to this path followed by the operation's name.
inline constexpr std::string_view kApiPath = "/api/";

namespace operation {
inline constexpr std::string_view kLogIn = "login";
inline constexpr std::string_view kSendPasswordReset = "password-reset";
inline constexpr std::string_view kAttachIdentity = "identity/attach";
inline constexpr std::string_view kReadEntity = "entity/read";
inline constexpr std::string_view kWriteEntity = "entity/write";
inline constexpr std::string_view kReadAttributes = "attributes/read";
inline constexpr std::string_view kWriteAttributes = "attributes/write";
inline constexpr std::string_view kReadGlobal = "global/read";
inline constexpr std::string_view kWriteGlobal = "global/write";
inline constexpr std::string_view kSetPlayerName = "player/name";
inline constexpr std::string_view kDeletePlayer = "player/delete";
inline constexpr std::string_view kListFiles = "files/list";
}  // namespace operation

namespace identity_type {
inline constexpr std::string_view kAnonymous = "anonymous";
inline constexpr std::string_view kEmail = "email";
inline constexpr std::string_view kFacebook = "facebook";
inline constexpr std::string_view kGoogle = "google";
}  // namespace identity_type

/// Player attributes that the backend itself reads.
namespace attribute {
/// Whole numbers above 0, granted by the game at its next sync.
inline constexpr std::string_view kGiftCash = "gift-cash";
inline constexpr std::string_view kGiftTokens = "gift-tokens";
}  // namespace attribute

/// Why a request failed.
namespace reason {
inline constexpr int kMalformed = 40001;
inline constexpr int kTooLarge = 40002;
inline constexpr int kNotFound = 40003;
inline constexpr int kForbidden = 40004;
inline constexpr int kUnknownApp = 40005;
/// No profile holds the identity.
inline constexpr int kUnknownIdentity = 40206;
/// The identity belongs to another profile than the one named in the login.
inline constexpr int kOtherProfile = 40207;
inline constexpr int kIdentityTaken = 40208;
/// The token is absent, unknown or expired.
inline constexpr int kNotLoggedIn = 40301;
inline constexpr int kUnverified = 40302;
inline constexpr int kTooManyAttempts = 40303;
inline constexpr int kWrongPassword = 40307;
inline constexpr int kServerFault = 50001;
/// Made by the client: no answer came, or none that it could read.
inline constexpr int kUnreachable = 90001;
}  // namespace reason

}  // namespace pitwall::backend
