#pragma once

// What the player's attributes tell about the career on the backend, and how that compares with the one here.
// All of it goes by the attributes as last fetched.

#include <string>
#include <string_view>

#include "career/resources/date_time.h"
#include "engine/core/json.h"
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

// An upload never overwrites what a fetch would take. Each group has two entities, its id and the id with ".alt";
// the attribute "committed-groups" names the one that holds the last finished commit, with the mark of the upload
// that wrote it, and an upload writes into the other. The commit's last write switches "committed-groups" and
// "last-commit" together, so another device takes either the whole of the last commit or the whole of this one.
// Without the attribute (a career saved before there was one) each group's entity is its id, unmarked.

/// The entity that a fetch reads.
std::string CommittedEntity(std::string_view dataID);

struct Upload {
  std::string entity;
  /// The group's text, with the mark of the upload under way.
  std::string data;
  std::string mark;
};
/// Where and what an upload of the group's text writes.
Upload UploadOf(std::string_view dataID, std::string_view text);
/// The group in what a fetch read, without its mark; an error when it is not the one that "committed-groups" names.
Result<Json> CommittedCopy(std::string_view dataID, Json entity);
/// Kept on the device until the switch, so that an upload broken off is finished by the next one.
void NoteUploaded(std::string_view dataID, const Upload& upload);
/// Before an upload of all groups: whatever went up before may be another device's now.
void ForgetUploads();
/// The last write of a commit: the stamp, and the groups that carry it.
void StoreCommit(DateTime stamp);

}  // namespace pitwall::backend_copy
