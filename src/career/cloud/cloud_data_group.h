#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "career/cloud/data_error.h"
#include "career/resources/date_time.h"
#include "career/resources/stored_fields.h"
#include "engine/core/obscured.h"
#include "engine/core/result.h"

namespace pitwall {

/// A part of the career that is saved as one JSON text: in the local cache, and on the backend.
class CloudDataGroup {
 public:
  using Callback = std::function<void(CloudDataGroup&)>;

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

  /// Replaces the group and its entry with the backend's copy; where there is none, the group stays. With
  /// `allowCache`, a failure restores the entry instead and counts as success.
  void Fetch(Callback resultOK, DataError::Callback failed, bool allowCache);
  /// Uploads the entry, brought up to date. It is marked as committed once the backend has confirmed it.
  void Commit(Callback resultOK, DataError::Callback failed);
  /// From the start of one of those two until its callback has run.
  bool IsBusy() const { return _busy; }
  virtual void FetchCloud(Callback resultOK, DataError::Callback failed);
  virtual void CommitCloud(Callback resultOK, DataError::Callback failed);

 protected:
  /// Runs before an import, which appends to lists.
  virtual void OnClear() {}
  /// Runs once `Cache` has brought the entry up to date; the entry may still wait for its save.
  virtual void OnCached() {}

 private:
  std::string CacheKey() const;
  void WriteCache(std::string_view text);
  Result<> TakeEntity(const Json& entity);
  template <class Outcome>
  std::function<void(Outcome)> ThenIdle(std::function<void(Outcome)> callback);

  Obscured<std::string> _dataID;
  DateTime _timestampLastChange;
  Obscured<bool> _committed;
  bool _busy = false;
};

}  // namespace pitwall
