/*
 * Runs one fetch or commit of the whole career as a routine on an object made for that run. A
 * fetch first tries the local cache; if that loads, the run goes on as a commit, and skips the
 * groups when nothing needs uploading. Otherwise the groups are processed one after another, each
 * leaving its outcome in a shared flag, and the names of those that failed are collected. That
 * list decides whether the run is finished or failed, and the object is destroyed after the
 * caller's callback.
 */
#include "career/cloud/data_handler.h"

#include <algorithm>

#include "career/cloud/backend_copy.h"
#include "career/cloud/cloud_data_helper.h"
#include "career/cloud/gifts.h"
#include "career/groups/player_data.h"
#include "career/management_data.h"
#include "engine/core/callbacks.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/storage/storage.h"

namespace pitwall {
namespace {

using Integrity = ManagementData::DataIntegrityState;

/// In cache order. A group's type is its unit name followed by "Data".
constexpr std::string_view kUnitNames[] = {"Player",   "Currencies", "FacilitiesStaff", "CarDev", "Drivers",
                                           "Managers", "Sponsors",   "Season",          "Finance"};

void StoreLastCommit(DateTime stamp) {
  CloudDataHelper::StoreUserAttribute(std::string(backend_copy::kLastCommit), std::to_string(stamp.ToBinary()));
}

}  // namespace

void DataHandler::StartFetchAll(std::function<void()> resultOK, DataError::Callback failed) {
  StartRun(Mode::Fetch, std::move(resultOK), std::move(failed));
}

void DataHandler::StartCommitAll(std::function<void()> resultOK, DataError::Callback failed) {
  StartRun(Mode::Commit, std::move(resultOK), std::move(failed));
}

// Each run has a handler of its own, and so its own stamps and list of failed units. The host is
// kept across scenes because the routine spans many frames.
void DataHandler::StartRun(Mode mode, std::function<void()> resultOK, DataError::Callback failed) {
  Object& host = Object::Create("[data-handler]");
  host.KeepAcrossScenes();
  auto& handler = host.Add<DataHandler>();
  handler.StartRoutine(handler.DataProcessorAll(mode, std::move(resultOK), std::move(failed)));
}

Routine DataHandler::DataProcessorAll(Mode mode, std::function<void()> resultOK, DataError::Callback failed) {
  _clientStamp = ManagementData::LoadCacheTimestamp();
  _serverStamp = ManagementData::GetServerCommitTimestamp();
  _uploadAll = !backend_copy::IsAsWeLeftIt();
  LogInfo("CLOUD DATA PROCESS =>");
  LogInfo("  -> {}", mode == Mode::Fetch ? "Fetch" : "Commit");
  LogInfo("  -> client ts: {}{} server_ts {}{}", _clientStamp.ToIso(), _clientStamp > _serverStamp ? "*" : "",
          _serverStamp.ToIso(), _serverStamp > _clientStamp ? "*" : "");

  bool cloudUpdate = true;
  if (mode == Mode::Fetch && LoadCacheIfCurrent()) {
    // From here on the run also ends as a commit. If the upload fails, `FailRun` reports a commit
    // error and leaves the loaded cache alone, where a failed fetch would delete it.
    mode = Mode::Commit;
    cloudUpdate = CacheNeedsUpload();
    if (cloudUpdate) LogInfo("  -> commit cache to cloud...");
  }
  // When this is skipped, no unit can have failed, so the run still goes through `FinishCommit`
  // and gets a new stamp.
  if (cloudUpdate) co_await ProcessGroups(mode);

  if (_failedUnits.empty()) {
    mode == Mode::Fetch ? FinishFetch() : FinishCommit();
    CallIfSet(resultOK);
  } else {
    CallIfSet(failed, FailRun(mode));
  }
  LogInfo("<= CLOUD DATA PROCESS DONE");
  // Has to come last, since the routine belongs to this object and uses its members.
  GetObject().Destroy();
}

bool DataHandler::LoadCacheIfCurrent() {
  // A false result, also from a cache that fails to load, sends the run on to fetch every group
  // from the backend.
  if (backend_copy::IsAhead() || ManagementData::GetDataIntegrity() != Integrity::VALID) return false;
  LogInfo("  -> loading from cache...");
  return static_cast<bool>(ManagementData::ResetFromCache());
}

bool DataHandler::CacheNeedsUpload() const {
  // Different stamps are enough for an upload. With equal stamps it takes a cache and either
  // `_uploadAll` or a single group that isn't committed: eight committed groups out of nine still
  // mean an upload.
  if (_clientStamp != _serverStamp) return true;
  return ManagementData::HasCache() &&
         (_uploadAll || !std::ranges::all_of(ManagementData::GroupsInCacheOrder(), &CloudDataGroup::IsCommitted));
}

Routine DataHandler::ProcessGroups(Mode mode) {
  LogInfo("  -> cloud data processing...");
  if (mode == Mode::Fetch) {
    // Until the last group is in, the cache is a mix of two careers, and a crash must not leave that to be played.
    ForgetGiftClaims();
    // `FinishFetch` sets this back to valid. If the run breaks off before that,
    // `LoadCacheIfCurrent` refuses the cache and the next fetch goes to the backend again.
    ManagementData::SaveDataIntegrity(Integrity::INVALID_MUSTSYNC);
  } else if (_uploadAll) {
    backend_copy::ForgetUploads();
  }
  const auto groups = ManagementData::GroupsInCacheOrder();
  // Names and groups are matched by index alone. This checks the number; the order has to be kept
  // by hand.
  static_assert(std::tuple_size_v<decltype(groups)> == std::size(kUnitNames));
  for (std::size_t i = 0; i < groups.size(); ++i) {
    co_await AsyncDataProcessor(groups[i], mode == Mode::Fetch);
    // The loop goes on after a failure, so the error names every failed unit, as in
    // "Drivers;Season;".
    if (!_lastDataOperationSucceeded) _failedUnits += fmt::format("{};", kUnitNames[i]);
  }
  LogInfo("  -> cloud data processing done");
}

Routine DataHandler::AsyncDataProcessor(CloudDataGroup* group, bool fetch) {
  co_await EndOfFrame();
  const auto groups = ManagementData::GroupsInCacheOrder();
  // The group must come from `GroupsInCacheOrder`; for another one the index would lie past the
  // end of the names.
  LogInfo("DATAPROD -> {}Data", kUnitNames[std::ranges::find(groups, group) - groups.begin()]);
  co_await (fetch ? FetchGroup(group) : CommitGroup(group));
}

Routine DataHandler::FetchGroup(CloudDataGroup* group) {
  // The cache is no fall-back here: it holds the career that is being replaced.
  _lastDataOperationSucceeded = false;
  // Only success has a callback, so the flag is cleared beforehand and stays false on failure.
  // Waiting for the group to be idle covers both outcomes.
  group->Fetch([this](CloudDataGroup&) { _lastDataOperationSucceeded = true; }, {}, false);
  co_await Until([group] { return !group->IsBusy(); });
  LogInfo("  fetched{}", _lastDataOperationSucceeded ? "" : " failed");
}

Routine DataHandler::CommitGroup(CloudDataGroup* group) {
  // A group the backend already has counts as a success without a request, unless everything is to
  // be uploaded again.
  _lastDataOperationSucceeded = !_uploadAll && group->IsCommitted();
  if (_lastDataOperationSucceeded) co_return;

  // Empty until the first group that needs an upload asks, so the announcement is made once a run.
  // If it's refused, the value is false, and each later group that needs an upload fails without
  // sending anything.
  if (!_uploadAnnounced) {
    backend_copy::AnnounceUpload([this](const std::string&) { _uploadAnnounced = true; },
                                 [this](const BackendFailure&) { _uploadAnnounced = false; });
    co_await Until([this] { return _uploadAnnounced.has_value(); });
  }
  if (*_uploadAnnounced) {
    // A change that isn't in the entry yet goes through `ManagementData` first; otherwise `Commit`
    // would write it with the group's own `Cache`.
    if (group->HasCache() && !group->IsCached()) ManagementData::CacheChangeOf(*group);
    group->Commit([this](CloudDataGroup&) { _lastDataOperationSucceeded = true; }, {});
    co_await Until([group] { return !group->IsBusy(); });
  }
  LogInfo("  committed{}", _lastDataOperationSucceeded ? "" : " failed");
}

void DataHandler::FinishFetch() {
  const StorageTransaction transaction;
  LogInfo("  -> data marked as loaded");
  ManagementData::MarkDataLoaded();
  // The cache takes over the server's stamp, so the next run finds the two equal and doesn't
  // upload on their account.
  ManagementData::SaveCacheTimestamp(_serverStamp.ToBinary());
  backend_copy::NoteInStep(_serverStamp);
  ManagementData::SaveDataIntegrity(Integrity::VALID);
  if (ManagementData::IsAdminForcedFetchTimestamp()) {
    LogInfo("  -> fetch was forced by server (admin) - timestamp re-aligned on server");
    StoreLastCommit(_serverStamp);
  }
}

void DataHandler::FinishCommit() {
  // The stamp is on the disk before the backend can have it: a backend that looks later would undo offline progress.
  const StorageTransaction transaction;
  LogInfo("  -> timestamps aligned");
  // Built on the later of the two stamps: with 120 here and 100 on the server, it's the stamp
  // after 120. The local one is read again because the cache may have been written during the
  // uploads.
  const DateTime stamp = ManagementData::StampAfter(std::max(ManagementData::LoadCacheTimestamp(), _serverStamp));
  ManagementData::SaveCacheTimestamp(stamp.ToBinary());
  ManagementData::SaveDataIntegrity(Integrity::VALID);
  backend_copy::StoreCommit(stamp);
  if (const std::string name = ManagementData::Player().teamName; !name.empty()) {
    CloudDataHelper::UpdatePlayerName(name, {}, true);
  }
}

DataError DataHandler::FailRun(Mode mode) {
  if (mode == Mode::Commit) {
    return DataError::Create(DataError::kCommitFailed,
                             fmt::format("One or more data units failed ({}) to commit", _failedUnits));
  }
  // After a failed fetch some groups may be new and others old, so the cache is dropped as a whole
  // and the next run has to fetch. A failed commit returned above with the cache and its state
  // untouched, which keeps the progress for another try.
  ManagementData::DeleteCacheAll();
  ManagementData::SaveDataIntegrity(Integrity::INVALID_MUSTSYNC);
  return DataError::Create(DataError::kFetchFailed,
                           fmt::format("One or more data units failed ({}) to fetch", _failedUnits));
}

}  // namespace pitwall
