#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "career/cloud/data_error.h"
#include "career/resources/date_time.h"
#include "engine/core/result.h"

namespace pitwall {

class CarDevData;
class CloudDataGroup;
class CurrenciesData;
class DriversData;
class FacilitiesStaffData;
class FinanceData;
class ManagersData;
class PlayerData;
class SeasonData;
class SponsorsData;

/// The career: nine data groups, their turn hooks and their local cache. The first use makes a new career, which
/// loading then fills in place. "career/career.h" includes the groups as well.
class ManagementData {
 public:
  enum class DataProcessingState { IDLE, SYNC };
  enum class DataIntegrityState { VALID, INVALID_MUSTSYNC };

  static PlayerData& Player();
  static CurrenciesData& Currencies();
  static FinanceData& Finance();
  static SeasonData& Season();
  static DriversData& Drivers();
  static CarDevData& CarDev();
  static ManagersData& Managers();
  static FacilitiesStaffData& FacilitiesStaff();
  static SponsorsData& Sponsors();

  /// The order in which groups are cached, fetched and committed.
  static std::array<CloudDataGroup*, 9> GroupsInCacheOrder();

  /// Every frame of the hub: prices, limits and alerts. Does nothing during a sync.
  static void UpdateLogic();
  /// After a race has awarded its points: wages, income and research.
  static void FinalizeCurrentTurnLogic();
  /// After `SeasonData::NextTurn`: expiries, experience, titles.
  static void UpdateTurnCompletedLogic();
  /// After a new season has been set up.
  static void UpdateSeasonLogic();

  static DataProcessingState GetDataState();
  /// Whether the groups hold the player's career, from the cache or from the backend.
  static bool IsDataLoaded();
  /// INVALID_MUSTSYNC makes the next sync fetch the career from the backend.
  static DataIntegrityState GetDataIntegrity();
  static void SaveDataIntegrity(DataIntegrityState integrity);

  /// What the keys of the cache begin with.
  static std::string GetCurrentDataSlot() { return ""; }
  static bool HasCache();
  /// Writes the changed groups and a later stamp, all or nothing, and says whether they are on disk. Refused during a
  /// sync.
  static bool CacheAll();
  /// For changes that cannot wait for a sync to end. A running commit is no obstacle; a running fetch wins.
  static bool CacheAllAtOnce();
  static void DeleteCacheAll();
  /// Loads the career from the cache. If an entry cannot be read, nothing is loaded: the entry is set aside and the
  /// integrity becomes INVALID_MUSTSYNC.
  static Result<> ResetFromCache();

  /// `stamp` is a binary date stamp. A negative one means the estimated server time, but always later than before.
  static void SaveCacheTimestamp(std::int64_t stamp);
  static DateTime LoadCacheTimestamp();

  /// Fetches the career where the backend's is ahead and uploads it otherwise, and grants pending gifts. Goes on
  /// across scene loads. The state is IDLE again before a callback runs; either may be empty.
  static void SyncAll(std::function<void()> resultOK, DataError::Callback failed);
  /// Deletes the player on the backend and then, only if that worked, the cache and all preferences.
  static void ResetGame(std::function<void()> succeeded,
                        std::function<void(int reasonCode, const std::string& error)> failed);

  // The steps of a sync. They go by the attributes as last fetched.

  static void FetchAll(std::function<void()> resultOK, DataError::Callback failed);
  static void CommitAll(std::function<void()> resultOK, DataError::Callback failed);
  static void ProcessGifts(std::function<void()> done);
  static void ProcessTestUser(const std::string& group);
  static DataError CreateBusyDataError(std::string_view source);
  static DateTime GetServerCommitTimestamp();
  static bool IsAdminForcedFetchTimestamp();
  /// Caches a change, also during a sync, together with what changed beside it in a career that is cached.
  static void CacheChangeOf(CloudDataGroup& group);
  /// The cache cannot be trusted, because the save on this device was damaged: the backend's copy is fetched.
  static void NoteSaveDamaged();
  /// Since then, until a sync has brought the career in line.
  static bool WasSaveDamaged();

 private:
  /// Every group's frame hook, while no data operation runs.
  static void UpdateDataGroups();
  friend class DataHandler;

  struct Career;
  struct Status {
    DataProcessingState processingState = DataProcessingState::IDLE;
    bool dataLoaded = false;
  };

  static Career& Groups();
  static void MarkDataLoaded();
  static bool CacheGroups();
  /// The estimated server time, unless that would not be later than `earlier`.
  static DateTime StampAfter(DateTime earlier);
};

}  // namespace pitwall
