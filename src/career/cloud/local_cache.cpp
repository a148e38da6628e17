// The career on this device: one entry for each group, a stamp for them all, and whether they can be trusted.

#include <algorithm>

#include "career/cloud/cloud_data_helper.h"
#include "career/groups/player_data.h"
#include "career/management_data.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"

namespace pitwall {
namespace {

constexpr std::string_view kIntegrityKey = "data.integrity";
constexpr std::string_view kTimestampKey = "cache.timestamp";
/// Set while the career is to be fetched because the save on this device was damaged.
constexpr std::string_view kDamagedKey = "data.damaged";

}  // namespace

ManagementData::DataIntegrityState ManagementData::GetDataIntegrity() {
  // Entries of the cache may be gone or older since the save was damaged: only the backend's copy is the whole career.
  if (Storage* storage = Slots::Find<Storage>(); storage && storage->LostSomeSave()) {
    const StorageTransaction transaction;
    storage->NoteLoss();
    NoteSaveDamaged();
  }
  return Slot<Preferences>().GetInt(kIntegrityKey) == 0 ? DataIntegrityState::VALID
                                                        : DataIntegrityState::INVALID_MUSTSYNC;
}

void ManagementData::SaveDataIntegrity(DataIntegrityState integrity) {
  auto& preferences = Slot<Preferences>();
  preferences.SetInt(kIntegrityKey, static_cast<int>(integrity));
  if (integrity == DataIntegrityState::VALID) preferences.Delete(kDamagedKey);
  preferences.Save();
}

void ManagementData::NoteSaveDamaged() {
  Slot<Preferences>().SetInt(kDamagedKey, 1);
  SaveDataIntegrity(DataIntegrityState::INVALID_MUSTSYNC);
}

bool ManagementData::WasSaveDamaged() { return Slot<Preferences>().GetInt(kDamagedKey) == 1; }

bool ManagementData::HasCache() { return Player().HasCache(); }

bool ManagementData::CacheAll() {
  if (GetDataState() != DataProcessingState::IDLE) {
    LogWarning("Trying to CacheAll while data is being processed");
    return false;
  }
  // What is in memory then is a fresh career, and the player's own is still to be fetched.
  if (!IsDataLoaded() && GetDataIntegrity() != DataIntegrityState::VALID) {
    LogWarning("Trying to CacheAll before the career has been fetched");
    return false;
  }
  return CacheGroups();
}

bool ManagementData::CacheAllAtOnce() {
  if (GetDataState() == DataProcessingState::IDLE) return CacheAll();
  // A fetch marks the career as invalid until its last group is in.
  return IsDataLoaded() && GetDataIntegrity() == DataIntegrityState::VALID && CacheGroups();
}

void ManagementData::CacheChangeOf(CloudDataGroup& group) {
  const StorageTransaction transaction;
  group.Cache();
  if (HasCache()) {
    CacheGroups();
  } else {
    SaveCacheTimestamp(-1);
  }
}

bool ManagementData::CacheGroups() {
  const int failed = Slot<Storage>().FailedSaves();
  {
    const StorageTransaction transaction;
    for (CloudDataGroup* group : GroupsInCacheOrder()) group->Cache();
    SaveCacheTimestamp(-1);
  }
  return Slot<Storage>().FailedSaves() == failed;
}

void ManagementData::DeleteCacheAll() {
  for (CloudDataGroup* group : GroupsInCacheOrder()) group->DeleteCache();
  SaveCacheTimestamp(DateTime().ToBinary());
}

Result<> ManagementData::ResetFromCache() {
  const StorageTransaction transaction;
  Result<> readable;
  for (CloudDataGroup* group : GroupsInCacheOrder()) {
    if (const Result<> checked = group->CheckCache(); !checked) {
      readable = Fail("The saved {} cannot be read: {}", group->GetDataID(), checked.error().message);
      LogError("{}", readable.error().message);
      group->SetCacheAside();
      NoteSaveDamaged();
    }
  }
  PITWALL_TRY(readable);

  for (CloudDataGroup* group : GroupsInCacheOrder()) PITWALL_TRY(group->ResetFromCache());
  MarkDataLoaded();
  return {};
}

void ManagementData::MarkDataLoaded() { Slot<Status>().dataLoaded = true; }

DateTime ManagementData::StampAfter(DateTime earlier) {
  // Before a login the estimate is 1970, which would make progress made offline look old.
  const DateTime now = DateTime::Utc(CloudDataHelper::serverTimeEstimated());
  return now + std::max(TimeSpan(0), earlier - now + TimeSpan(1));
}

void ManagementData::SaveCacheTimestamp(std::int64_t stamp) {
  if (stamp < 0) stamp = StampAfter(LoadCacheTimestamp()).ToBinary();
  Slot<Preferences>().SetString(kTimestampKey, std::to_string(stamp));
}

DateTime ManagementData::LoadCacheTimestamp() {
  return DateTime::FromBinary(ParseNumber<std::int64_t>(Slot<Preferences>().GetString(kTimestampKey)).value_or(0));
}

}  // namespace pitwall
