/*
 * Compares the local career with the one on the backend and keeps uploads apart from the last
 * finished commit. It works from the user attributes as last fetched and from entries in
 * Preferences: the profile last synced with, the version last known and the groups uploaded so
 * far. A sync runs through AnnounceUpload, then UploadOf and NoteUploaded for its groups, and ends
 * in StoreCommit; a fetch goes through CommittedEntity and CommittedCopy.
 */
#include "career/cloud/backend_copy.h"

#include "backend/secrets.h"
#include "career/cloud/cloud_data_group.h"
#include "career/cloud/cloud_data_helper.h"
#include "career/management_data.h"
#include "engine/core/callbacks.h"
#include "engine/storage/preferences.h"
#include "services/backend/backend_client.h"

namespace pitwall::backend_copy {
namespace {

/// An attribute that gets a new random value before each upload.
constexpr std::string_view kLastUpload = "last-upload";
constexpr std::string_view kCommittedGroups = "committed-groups";
constexpr std::string_view kKnownVersionKey = "sync.version";
/// The groups that went up since the last switch: as "committed-groups" will name them.
constexpr std::string_view kUploadedKey = "sync.uploaded";
constexpr std::string_view kAlternative = ".alt";
/// The member of an uploaded group that names its upload.
constexpr const char* kMark = "upload";

// Text that cannot be parsed or is no object counts as an empty object, so a broken attribute acts
// like a missing one.
Json ObjectIn(std::string_view text) {
  Result<Json> json = ParseJson(text);
  return json && json->is_object() ? *std::move(json) : Json::object();
}

/// Only the group's own two entities can be named, whatever the attribute says.
std::string EntityIn(std::string_view dataID, const Json& entry) {
  const std::string named = entry.is_object() ? TextOrEmpty(entry.value("entity", Json())) : "";
  return named == fmt::format("{}{}", dataID, kAlternative) ? named : std::string(dataID);
}

Json Entry(const std::string& entity, const std::string& mark) { return {{"entity", entity}, {kMark, mark}}; }

/// The profile that the local career was last synced with, on the current server.
std::string OwnerKey() { return "sync.profile." + Slot<BackendClient>().server; }

// Joins the stamp with the last-upload token, since another device's upload changes the token even
// before it changes the stamp.
std::string Version(DateTime stamp) { return fmt::format("{} {}", stamp.Ticks(), Attribute(kLastUpload)); }

void NoteVersion(DateTime stamp) {
  Slot<Preferences>().SetString(kKnownVersionKey, Version(stamp));
  Slot<Preferences>().Save();
}

}  // namespace

void ForgetUploads() { Slot<Preferences>().Delete(kUploadedKey); }

std::string Attribute(std::string_view name) {
  const std::string* value = Lookup(CloudDataHelper::UserAttributes(), name);
  return value ? *value : "";
}

bool IsAhead() {
  const DateTime stamp = ManagementData::GetServerCommitTimestamp();
  const std::string owner = Slot<Preferences>().GetString(OwnerKey());
  // Without a commit on the backend or a noted owner there is nothing to compare, so neither case
  // counts as another career.
  const bool isAnotherCareer = stamp != DateTime() && !owner.empty() && owner != CloudDataHelper::GetStoreProfileID();
  return isAnotherCareer || ManagementData::IsAdminForcedFetchTimestamp() ||
         stamp > ManagementData::LoadCacheTimestamp();
}

bool IsAsWeLeftIt() {
  const DateTime stamp = ManagementData::GetServerCommitTimestamp();
  return stamp != DateTime() && Slot<Preferences>().GetString(kKnownVersionKey) == Version(stamp);
}

void AnnounceUpload(SuccessCallback success, FailureCallback failure) {
  // Asked before the new token is stored, because the noted version no longer matches after that.
  // Only a device that was in step notes the new token; one that was not stays out of step.
  const auto announced = [success, wasAsWeLeftIt = IsAsWeLeftIt()](const std::string& reply) {
    if (wasAsWeLeftIt) NoteVersion(ManagementData::GetServerCommitTimestamp());
    CallIfSet(success, reply);
  };
  CloudDataHelper::StoreUserAttribute(std::string(kLastUpload), backend::RandomToken(), announced, std::move(failure));
}

void NoteInStep(DateTime stamp) {
  Slot<Preferences>().SetString(OwnerKey(), CloudDataHelper::GetStoreProfileID());
  ForgetUploads();
  NoteVersion(stamp);
}

std::string CommittedEntity(std::string_view dataID) {
  const Json groups = ObjectIn(Attribute(kCommittedGroups));
  return EntityIn(dataID, groups.value(std::string(dataID), Json()));
}

Upload UploadOf(std::string_view dataID, std::string_view text) {
  Upload upload{.entity = std::string(dataID), .mark = Attribute(kLastUpload)};
  // With nothing committed yet the entity is the id itself, so the first upload goes to the id
  // with ".alt", and the one after its commit goes back to the id.
  if (CommittedEntity(dataID) == upload.entity) upload.entity += kAlternative;
  Json data = ObjectIn(text);
  data[kMark] = upload.mark;
  upload.data = ToText(data);
  return upload;
}

Result<Json> CommittedCopy(std::string_view dataID, Json entity) {
  const Json groups = ObjectIn(Attribute(kCommittedGroups));
  const Json entry = groups.value(std::string(dataID), Json());
  const std::string expected = entry.is_object() ? TextOrEmpty(entry.value(kMark, Json())) : "";
  // Where there is none, the backend has lost it, and the group is sent again.
  if (entity.is_null()) return entity;
  const std::string mark = entity.is_object() ? TextOrEmpty(entity.value(kMark, Json())) : "";
  // Both are empty for a group saved without marks, which therefore passes.
  if (mark != expected) {
    return Fail("the backend's {} is from another upload than its last commit, which is under way or broken off",
                dataID);
  }
  // Callers get the group as it was before UploadOf added the mark.
  if (entity.is_object()) entity.erase(kMark);
  return entity;
}

void NoteUploaded(std::string_view dataID, const Upload& upload) {
  Json uploaded = ObjectIn(Slot<Preferences>().GetString(kUploadedKey));
  uploaded[std::string(dataID)] = Entry(upload.entity, upload.mark);
  Slot<Preferences>().SetString(kUploadedKey, ToText(uploaded));
}

void StoreCommit(DateTime stamp) {
  const Json before = ObjectIn(Attribute(kCommittedGroups));
  const Json uploaded = ObjectIn(Slot<Preferences>().GetString(kUploadedKey));
  Json groups = Json::object();
  for (const CloudDataGroup* group : ManagementData::GroupsInCacheOrder()) {
    const std::string id = group->GetDataID();
    // A group that was not uploaded since the last switch keeps its former entity and mark, so the
    // new attribute still names every group.
    const Json& entry = uploaded.contains(id) ? uploaded[id] : before.value(id, Json());
    groups[id] = Entry(EntityIn(id, entry), entry.is_object() ? TextOrEmpty(entry.value(kMark, Json())) : "");
  }
  // Has to come after the reading of kUploadedKey above, as NoteInStep deletes that list.
  NoteInStep(stamp);
  CloudDataHelper::StoreUserAttributes(
      {{std::string(kLastCommit), std::to_string(stamp.ToBinary())}, {std::string(kCommittedGroups), ToText(groups)}});
}

}  // namespace pitwall::backend_copy
