// One group's way to and from the backend.

#include <nlohmann/json.hpp>

#include "career/cloud/backend_copy.h"
#include "career/cloud/cloud_data_group.h"
#include "career/cloud/cloud_data_helper.h"
#include "engine/core/callbacks.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "framework/analytics/event_tracking.h"

namespace pitwall {
namespace {

// Turns a backend failure into a tracked event and a `DataError`. Prefix "FCld", reason 7 and id
// "X" give the event "FCld-7-X", with the status as its value. The error is created, and so
// logged, even when `failed` is empty. The callback holds only a view of the prefix, which must
// outlive the request; the callers pass literals.
FailureCallback ReportFailure(std::string_view eventPrefix, std::string dataID, DataError::Callback failed) {
  return [=](const BackendFailure& failure) {
    EventTracking::TrackDebug(fmt::format("{}-{}-{}", eventPrefix, failure.reasonCode, dataID), failure.status);
    CallIfSet(failed, DataError::Create(failure.reasonCode, failure.error));
  };
}

}  // namespace

void CloudDataGroup::Fetch(Callback resultOK, DataError::Callback failed, bool allowCache) {
  // Set before the request starts, because an operation that fails at once runs its callback
  // inside the call below.
  _busy = true;
  // `HasCache` has to be asked as well, since `ResetFromCache` also succeeds when there never was
  // an entry. If the entry can't be read either, the caller gets the backend's error.
  FetchCloud(ThenIdle(resultOK), ThenIdle<const DataError&>([=, this](const DataError& error) {
               allowCache&& HasCache() && ResetFromCache() ? CallIfSet(resultOK, *this) : CallIfSet(failed, error);
             }));
}

void CloudDataGroup::Commit(Callback resultOK, DataError::Callback failed) {
  _busy = true;
  CommitCloud(ThenIdle(std::move(resultOK)), ThenIdle(std::move(failed)));
}

template <class Outcome>
std::function<void(Outcome)> CloudDataGroup::ThenIdle(std::function<void(Outcome)> callback) {
  // The mark falls after the callback, so whoever waits for `IsBusy` to end finds the callback's
  // results in place. The group must outlive its request.
  return [this, callback](Outcome outcome) {
    CallIfSet(callback, outcome);
    _busy = false;
  };
}

void CloudDataGroup::FetchCloud(Callback resultOK, DataError::Callback failed) {
  const auto received = [=, this](const std::string& reply) {
    Result<Json> entity = backend_copy::CommittedCopy(GetDataID(), CloudDataHelper::EntityIn(reply));
    if (const Result<> taken = entity ? TakeEntity(*entity) : Result<>(entity.error()); !taken) {
      return CallIfSet(failed,
                       DataError::Create(DataError::kUnavailable, fmt::format("The backend's {} cannot be read: {}",
                                                                              GetDataID(), taken.error().message)));
    }
    CallIfSet(resultOK, *this);
  };
  CloudDataHelper::FetchUserJson(backend_copy::CommittedEntity(GetDataID()), received,
                                 ReportFailure("FCld", GetDataID(), failed));
}

Result<> CloudDataGroup::TakeEntity(const Json& entity) {
  if (entity.is_null()) {
    if (WasCacheSetAside())
      LogError("The saved {} was damaged and the backend has none, so it starts anew", GetDataID());
    // The backend lacks the group, so whatever it was once told has to be sent again.
    if (IsCommitted()) {
      // Written directly, because `Cache` would also give the entry a new time of change.
      _committed = false;
      WriteCache(JsonExport());
    }
    return {};
  }
  // A text that can't be read returns here, with both the group and its entry untouched.
  PITWALL_TRY(JsonImport(ToText(entity)));
  Cache(true);
  return {};
}

void CloudDataGroup::CommitCloud(Callback resultOK, DataError::Callback failed) {
  if (!HasCache()) return CallIfSet(failed, DataError::Create(DataError::kNoCache, "no cache to commit"));
  Cache();

  // The backend's copy carries the mark. The entry gets it only with the confirmation, and only if it is still the
  // same.
  const bool markBefore = std::exchange(_committed, true);
  // Differs from the entry only in the mark. The mark is put back right after, so the group still
  // matches its entry while the upload is on its way.
  const std::string sent = JsonExport();
  _committed = markBefore;
  const backend_copy::Upload upload = backend_copy::UploadOf(GetDataID(), sent);
  const auto confirmed = [this, resultOK, sent, upload, entry = GetCache()](const std::string&) {
    {
      const StorageTransaction transaction;
      // Noted even if the entry has changed since, because the backend did take this upload.
      backend_copy::NoteUploaded(GetDataID(), upload);
      // Progress cached during the upload makes the texts differ. The newer entry then stays
      // uncommitted, and the next commit sends it.
      if (GetCache() == entry) {
        _committed = true;
        // The text that was sent, not a new export: changes made since but not yet cached stay out
        // of the entry, and `IsCached` still reports them.
        WriteCache(sent);
      }
    }
    CallIfSet(resultOK, *this);
  };
  CloudDataHelper::StoreUserJson(upload.entity, upload.data, confirmed,
                                 ReportFailure("CCld", GetDataID(), std::move(failed)));
}

}  // namespace pitwall
