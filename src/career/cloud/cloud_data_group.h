#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "career/resources/date_time.h"
#include "career/resources/stored_fields.h"
#include "engine/core/obscured.h"
#include "engine/core/result.h"

namespace pitwall {

/// A part of the career that is saved as one JSON text: in the local cache, and on the backend.
class CloudDataGroup {
 public:
  /// A second group with the same id is logged as an error and stays out of the registry.
  explicit CloudDataGroup(const std::string& dataID);
  virtual ~CloudDataGroup() = default;
  CloudDataGroup(const CloudDataGroup&) = delete;
  CloudDataGroup& operator=(const CloudDataGroup&) = delete;

  /// In the order of their making.
  static const std::vector<CloudDataGroup*>& GetAllDataGroups();

  std::string GetDataID() const { return _dataID; }

  std::string JsonExport() const { return StoredFields::Export(*this); }
  /// Fills the group in place. A text that cannot be read changes nothing.
  Result<> JsonImport(std::string_view text);
  /// Whether `JsonImport` would succeed.
  Result<> CheckJson(std::string_view text) const;
  virtual void ListFields(StoredFields& field);

  /// Writes the group's cache entry if its text has changed. Such a write sets the committed mark as asked.
  void Cache(bool markAsCommited = false);
  /// Empty when there is no entry.
  std::string GetCache() const;
  bool HasCache() const;
  /// The entry is up to date.
  bool IsCached() const { return GetCache() == JsonExport(); }
  /// The entry is up to date, and the backend has it too.
  bool IsCommitted() const { return _committed && IsCached(); }
  /// Both succeed, and change nothing, when there never was an entry.
  Result<> CheckCache() const;
  Result<> ResetFromCache();
  void DeleteCache();
  /// For an entry that cannot be read: the store keeps a copy, and the player is told.
  void SetCacheAside();
  /// Until the entry is next written or deleted.
  bool WasCacheSetAside() const;

 protected:
  /// Runs before an import, which appends to lists.
  virtual void OnClear() {}

 private:
  std::string CacheKey() const;

  Obscured<std::string> _dataID;
  DateTime _timestampLastChange;
  Obscured<bool> _committed;
};

}  // namespace pitwall
