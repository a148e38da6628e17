#pragma once

// What the player's attributes tell about the career on the backend, and how that compares with the one here.
// All of it goes by the attributes as last fetched.

#include <string>
#include <string_view>

#include "career/resources/date_time.h"
#include "services/backend/backend_reply.h"

namespace pitwall::backend_copy {

inline constexpr std::string_view kLastCommit = "last-commit";

/// Empty when the player has no such attribute.
std::string Attribute(std::string_view name);

/// Whether it must replace the local career: it is later, an operator says so, or it is another account's.
bool IsAhead();

/// Whether its groups are the ones that this device's committed marks speak of. That ends when another device uploads.
bool IsAsWeLeftIt();

/// Comes before the first upload of a sync, so that other devices notice even one that never reaches its stamp.
void AnnounceUpload(SuccessCallback success, FailureCallback failure);

/// The two careers are the same now, under this stamp.
void NoteInStep(DateTime stamp);

}  // namespace pitwall::backend_copy
