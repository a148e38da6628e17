#pragma once

#include <functional>
#include <optional>
#include <string>

#include "career/cloud/data_error.h"
#include "career/resources/date_time.h"
#include "engine/scene/component.h"

namespace pitwall {

class CloudDataGroup;

/// One run of the sync: fetches or commits the groups one after another, then aligns the two stamps. Its object
/// outlives scene loads and goes when the run has ended.
class DataHandler : public Component {
 public:
  enum class Mode { Fetch, Commit };

  static void StartFetchAll(std::function<void()> resultOK, DataError::Callback failed);
  static void StartCommitAll(std::function<void()> resultOK, DataError::Callback failed);

 private:
  static void StartRun(Mode mode, std::function<void()> resultOK, DataError::Callback failed);
  Routine DataProcessorAll(Mode mode, std::function<void()> resultOK, DataError::Callback failed);
  bool LoadCacheIfCurrent();
  bool CacheNeedsUpload() const;

  Routine ProcessGroups(Mode mode);
  /// One group, fetched or committed, from the end of this frame until it is no longer busy.
  Routine AsyncDataProcessor(CloudDataGroup* group, bool fetch);
  Routine FetchGroup(CloudDataGroup* group);
  Routine CommitGroup(CloudDataGroup* group);

  void FinishFetch();
  void FinishCommit();
  DataError FailRun(Mode mode);

  // Both as they were at the start.
  DateTime _clientStamp;
  DateTime _serverStamp;

  bool _uploadAll = false;
  /// Empty until the backend has answered.
  std::optional<bool> _uploadAnnounced;
  bool _lastDataOperationSucceeded = false;
  std::string _failedUnits;
};

}  // namespace pitwall
