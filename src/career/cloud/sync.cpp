// Brings the career in memory, in the local cache and on the backend into line. docs/backend.md tells the whole story.

#include "career/cloud/backend_copy.h"
#include "career/cloud/cloud_data_helper.h"
#include "career/cloud/data_handler.h"
#include "career/management_data.h"
#include "engine/core/callbacks.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "framework/analytics/event_tracking.h"

namespace pitwall {

// Sets the state to SYNC before the request goes out, so a second call made while it waits gets
// the busy error through failed. Each ending returns the state to IDLE before calling on, so a
// callback can start the next sync.
void ManagementData::SyncAll(std::function<void()> resultOK, DataError::Callback failed) {
  if (GetDataState() != DataProcessingState::IDLE) return CallIfSet(failed, CreateBusyDataError("SyncAll"));
  Slot<Status>().processingState = DataProcessingState::SYNC;

  const auto endSync = [] { Slot<Status>().processingState = DataProcessingState::IDLE; };
  const auto fail = [=](const DataError& error) {
    endSync();
    CallIfSet(failed, error);
  };
  const auto fetched = [=] {
    endSync();
    ProcessGifts(resultOK);
  };
  const auto committed = [=] {
    endSync();
    CallIfSet(resultOK);
  };

  CloudDataHelper::FetchUserAttributes(
      [=](const std::string&) {
        if (const std::string* group = Lookup(CloudDataHelper::UserAttributes(), "test-group")) ProcessTestUser(*group);
        // Any one of these calls for a fetch; only a loaded, valid career that the backend is not
        // ahead of is committed.
        if (!IsDataLoaded() || backend_copy::IsAhead() || GetDataIntegrity() != DataIntegrityState::VALID) {
          FetchAll(fetched, fail);
        } else {
          // Gifts are granted before the commit so that the raised wallet goes up with it. On the
          // fetch path they wait until the career is in, as an earlier grant would go to a wallet
          // about to be replaced.
          ProcessGifts([=] { CommitAll(committed, fail); });
        }
      },
      [=](const BackendFailure&) {
        fail(DataError::Create(DataError::kUnavailable, "Unable to access user attributes during sync."));
      });
}

void ManagementData::FetchAll(std::function<void()> resultOK, DataError::Callback failed) {
  DataHandler::StartFetchAll(std::move(resultOK), std::move(failed));
}

void ManagementData::CommitAll(std::function<void()> resultOK, DataError::Callback failed) {
  DataHandler::StartCommitAll(std::move(resultOK), std::move(failed));
}

DataError ManagementData::CreateBusyDataError(std::string_view source) {
  return DataError::Create(DataError::kBusy, fmt::format("Dataprocessing in progress ({})", source));
}

void ManagementData::ProcessTestUser(const std::string& group) { EventTracking::NotifyTestUser(group); }

DateTime ManagementData::GetServerCommitTimestamp() {
  if (IsAdminForcedFetchTimestamp()) return DateTime::Utc(CloudDataHelper::serverTimeEstimated());
  // A missing or unreadable stamp counts as 0, just as LoadCacheTimestamp treats the local one.
  return DateTime::FromBinary(
      ParseNumber<std::int64_t>(backend_copy::Attribute(backend_copy::kLastCommit)).value_or(0));
}

bool ManagementData::IsAdminForcedFetchTimestamp() {
  return Trim(backend_copy::Attribute(backend_copy::kLastCommit)) == "*";
}

void ManagementData::ResetGame(std::function<void()> succeeded, std::function<void(int, const std::string&)> failed) {
  CloudDataHelper::DeleteUser(
      [succeeded](const std::string&) {
        // Nothing on the device is touched until the backend has deleted the user, so a failure
        // leaves the career as it was. DeleteCacheAll writes a cache stamp to the preferences, so
        // DeleteAll has to follow it to remove that too.
        DeleteCacheAll();
        Slot<Preferences>().DeleteAll();
        Slot<Preferences>().Save();
        CallIfSet(succeeded);
      },
      [failed](const BackendFailure& failure) { CallIfSet(failed, failure.reasonCode, failure.error); });
}

}  // namespace pitwall
