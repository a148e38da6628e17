#include "career/cloud/backend_copy.h"

#include "backend/secrets.h"
#include "career/cloud/cloud_data_helper.h"
#include "career/management_data.h"
#include "engine/core/callbacks.h"
#include "engine/storage/preferences.h"
#include "services/backend/backend_client.h"

namespace pitwall::backend_copy {
namespace {

/// An attribute that gets a new random value before each upload.
constexpr std::string_view kLastUpload = "last-upload";
constexpr std::string_view kKnownVersionKey = "sync.version";

/// The profile that the local career was last synced with, on the current server.
std::string OwnerKey() { return "sync.profile." + Slot<BackendClient>().server; }

std::string Version(DateTime stamp) { return fmt::format("{} {}", stamp.Ticks(), Attribute(kLastUpload)); }

void NoteVersion(DateTime stamp) {
  Slot<Preferences>().SetString(kKnownVersionKey, Version(stamp));
  Slot<Preferences>().Save();
}

}  // namespace

std::string Attribute(std::string_view name) {
  const std::string* value = Lookup(CloudDataHelper::UserAttributes(), name);
  return value ? *value : "";
}

bool IsAhead() {
  const DateTime stamp = ManagementData::GetServerCommitTimestamp();
  const std::string owner = Slot<Preferences>().GetString(OwnerKey());
  const bool isAnotherCareer = stamp != DateTime() && !owner.empty() && owner != CloudDataHelper::GetStoreProfileID();
  return isAnotherCareer || ManagementData::IsAdminForcedFetchTimestamp() ||
         stamp > ManagementData::LoadCacheTimestamp();
}

bool IsAsWeLeftIt() {
  const DateTime stamp = ManagementData::GetServerCommitTimestamp();
  return stamp != DateTime() && Slot<Preferences>().GetString(kKnownVersionKey) == Version(stamp);
}

void AnnounceUpload(SuccessCallback success, FailureCallback failure) {
  const auto announced = [success, wasAsWeLeftIt = IsAsWeLeftIt()](const std::string& reply) {
    if (wasAsWeLeftIt) NoteVersion(ManagementData::GetServerCommitTimestamp());
    CallIfSet(success, reply);
  };
  CloudDataHelper::StoreUserAttribute(std::string(kLastUpload), backend::RandomToken(), announced, std::move(failure));
}

void NoteInStep(DateTime stamp) {
  Slot<Preferences>().SetString(OwnerKey(), CloudDataHelper::GetStoreProfileID());
  NoteVersion(stamp);
}

}  // namespace pitwall::backend_copy
