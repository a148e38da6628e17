/*
 * Keeps one group's JSON text in the encrypted store and reads it back into the group. The store
 * key joins the current data slot to the group's id, so another slot means another entry. An
 * import parses and checks the whole text before it touches the group.
 */
#include "career/cloud/cloud_data_group.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "career/management_data.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/storage/encrypted_store.h"

namespace pitwall {
namespace {

struct GroupRegistry {
  std::vector<CloudDataGroup*> datagroups;
};

}  // namespace

CloudDataGroup::CloudDataGroup(const std::string& dataID) : _dataID(dataID) {
  // The registry holds plain pointers and owns nothing, so a registered group has to outlive every
  // use of the list.
  std::vector<CloudDataGroup*>& groups = Slot<GroupRegistry>().datagroups;
  if (std::ranges::count(groups, dataID, &CloudDataGroup::GetDataID) == 0) {
    groups.push_back(this);
  } else {
    LogError("There already is a data group \"{}\"", dataID);
  }
}

const std::vector<CloudDataGroup*>& CloudDataGroup::GetAllDataGroups() { return Slot<GroupRegistry>().datagroups; }

// Both fields are part of the exported text, so a change to either alone makes `IsCached` false
// until the entry is rewritten.
void CloudDataGroup::ListFields(StoredFields& field) {
  field("timestampLastChange", _timestampLastChange);
  field("committed", _committed);
}

Result<> CloudDataGroup::JsonImport(std::string_view text) {
  const Result<Json> json = ParseJson(text);
  PITWALL_TRY(json);
  PITWALL_TRY(StoredFields::Check(*this, *json));
  OnClear();
  return StoredFields::Import(*this, *json);
}

Result<> CloudDataGroup::CheckJson(std::string_view text) const {
  const Result<Json> json = ParseJson(text);
  PITWALL_TRY(json);
  return StoredFields::Check(*this, *json);
}

std::string CloudDataGroup::CacheKey() const { return ManagementData::GetCurrentDataSlot() + GetDataID(); }

void CloudDataGroup::Cache(bool markAsCommited) {
  // Set before the comparison, so that an entry which lacks only the mark counts as outdated and
  // is rewritten. Without the argument, an unchanged entry keeps the mark it has.
  if (markAsCommited) _committed = true;
  if (!IsCached()) {
    _committed = markAsCommited;
    _timestampLastChange = DateTime::TrustedNow();
    WriteCache(JsonExport());
  }
  OnCached();
}

void CloudDataGroup::WriteCache(std::string_view text) {
  auto& store = Slot<EncryptedStore>();
  store.SetString(CacheKey(), text);
  store.Save();
}

std::string CloudDataGroup::GetCache() const { return Slot<EncryptedStore>().GetString(CacheKey()); }

bool CloudDataGroup::HasCache() const { return !GetCache().empty(); }

bool CloudDataGroup::WasCacheSetAside() const { return Slot<EncryptedStore>().WasSetAside(CacheKey()); }

Result<> CloudDataGroup::CheckCache() const {
  if (WasCacheSetAside()) return Fail("it was damaged");
  return HasCache() ? CheckJson(GetCache()) : Result<>();
}

// Without an entry, `CheckCache` tells the two cases apart: one set aside fails, one never written
// succeeds.
Result<> CloudDataGroup::ResetFromCache() { return HasCache() ? JsonImport(GetCache()) : CheckCache(); }

void CloudDataGroup::DeleteCache() { Slot<EncryptedStore>().Delete(CacheKey()); }

void CloudDataGroup::SetCacheAside() { Slot<EncryptedStore>().SetAside(CacheKey()); }

}  // namespace pitwall
