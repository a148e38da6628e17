/*
 * Plays one account's career on several devices and checks which version survives each sync.
 * Careers are compared as lists of group texts without their cache marks, taken from the running
 * game and from the backend's committed copies. Tests switch devices by launching another name,
 * and use the line hook to lose, answer or interrupt requests. Progress reaches a later launch
 * only if it was cached, and other devices only if it was synced, so the order of those calls
 * decides what each test expects. The last fixture repeats a sync and strikes a different request
 * each time.
 */
#include <sys/wait.h>

#include "career/cloud/backend_copy.h"
#include "engine/storage/encrypted_store.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_service.h"
#include "support/devices_test.h"

namespace pitwall {
namespace {

using Integrity = ManagementData::DataIntegrityState;
using testing::Contains;
using testing::HasSubstr;

/// Each group's content, without the marks of the cache.
using Career = std::vector<std::string>;

// Takes a copy, so the caller's group keeps its marks. Anything but an object becomes "absent",
// which also covers the error text that BackendCopy returns.
std::string Content(Json group) {
  if (!group.is_object()) return "absent";
  group.erase("committed");
  group.erase("timestampLastChange");
  return ToText(group);
}

Career LocalCareer() {
  Career career;
  for (const std::string& text : CareerTest::ExportAll()) career.push_back(Content(*ParseJson(text)));
  return career;
}

/// The ids of the groups that differ, which is far easier to read than the groups.
std::string Difference(const Career& a, const Career& b) {
  // Compares by position, so both careers must follow the cache order, and it needs a running game
  // to name the groups. Equal careers give an empty string; a difference in one group gives, say,
  // "Currencies;".
  std::string ids;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) ids += ManagementData::GroupsInCacheOrder()[i]->GetDataID() + ";";
  }
  return ids;
}

float Cash() { return CareerTest::Cash().GetUnitAmount(); }

void Earn(float cash) {
  CareerTest::Cash().IncreaseUnitAmount(cash);
  // Without this the cash would exist only in the running game and be gone at the next launch.
  ManagementData::CacheAll();
}

void PlayRace() {
  CareerTest::FinishRace(1, 2);
  ManagementData::CacheAll();
}

class SyncTest : public DevicesTest {
 protected:
  /// The group as a fetch would take it now.
  Json BackendCopy(const CloudDataGroup& group) {
    const Json entity = CloudDataHelper::EntityIn(
        Await(CloudDataHelper::FetchUserJson, backend_copy::CommittedEntity(group.GetDataID())).reply);
    const Result<Json> copy = backend_copy::CommittedCopy(group.GetDataID(), entity);
    // A failed read yields its message as a JSON string, so the comparison reports the group as
    // different instead of stopping here.
    return copy ? *copy : Json(copy.error().message);
  }

  void ExpectOnBothSides(const Career& expected) {
    Career stored;
    for (const CloudDataGroup* group : ManagementData::GroupsInCacheOrder()) {
      // Reads through the running device, which therefore has to be signed in with a line that
      // lets these requests pass.
      stored.push_back(Content(BackendCopy(*group)));
    }
    EXPECT_EQ(Difference(LocalCareer(), expected), "") << "on the device";
    EXPECT_EQ(Difference(stored, expected), "") << "on the backend";
  }

  void Resume(std::string_view device) {
    Launch(device);
    ASSERT_EQ(SignInByEmail(), 0);
    ASSERT_EQ(Sync(), 0);
  }

  /// "phone" and "tablet" both hold the account's career; the phone is running.
  void StartOnTwoDevices() {
    StartCareer("phone");
    // The phone's guest career becomes the account's, the tablet takes it over, and the last step
    // returns to the phone.
    ASSERT_EQ(SignInByEmail(), 0);
    Resume("tablet");
    Resume("phone");
  }

  void PlayOffline(std::string_view device) {
    Launch(device);
    // Loads the cache without signing in, so the race that follows is known to this device alone.
    ASSERT_TRUE(ManagementData::ResetFromCache());
    PlayRace();
  }

  void SetAttribute(std::string name, std::string value) { Await(CloudDataHelper::StoreUserAttribute, name, value); }
};

// The parameter chooses between a backend in a server process of its own (true) and the embedded
// one (false).
class TwoDevices : public SyncTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(, TwoDevices, testing::Bool(),
                         [](const auto& info) { return info.param ? "Server" : "Embedded"; });

TEST_P(TwoDevices, ShareACareerAndGetAGiftOnce) {
  const std::filesystem::path backend = folder.Path() / "backend";
  // Has to run before the first launch, so that the career begins on it.
  if (GetParam()) server.emplace(backend);
  StartCareer("phone");
  PlayRace();
  ASSERT_EQ(SignInByEmail(), 0);
  ASSERT_EQ(Sync(), 0);
  Career career = LocalCareer();

  // The tablet first gets a guest career of its own, which must give way to the account's.
  StartCareer("tablet");
  ASSERT_EQ(SignInByEmail(), 0);
  ASSERT_EQ(Sync(), 0);
  ExpectOnBothSides(career);
  PlayRace();
  ASSERT_EQ(Sync(), 0);
  career = LocalCareer();

  Resume("phone");
  ExpectOnBothSides(career);
  const float cash = Cash(), tokens = CareerTest::Tokens().GetUnitAmount();
  ASSERT_TRUE(ServerProcess::Operate(backend, {"set-attribute", "ada@example.org", "gift-cash", "500"}));
  ASSERT_TRUE(ServerProcess::Operate(backend, {"set-attribute", "ada@example.org", "gift-tokens", "7"}));
  ASSERT_EQ(Sync(), 0);
  // A gift that was not used up by the first sync would be added again here, and the tablet would
  // show 1,000 more cash instead of 500.
  ASSERT_EQ(Sync(), 0);

  Resume("tablet");
  EXPECT_EQ(Cash(), cash + 500);
  EXPECT_EQ(CareerTest::Tokens().GetUnitAmount(), tokens + 7);
}

TEST_F(SyncTest, SendsOnlyWhatTheBackendHasNotConfirmed) {
  Launch("phone");
  SignInAsGuest();
  ASSERT_EQ(Sync(), 0);
  // With no progress made there is nothing to send, and the cache and the backend agree on the
  // time of the last commit.
  EXPECT_EQ(CountRequests("entity/"), 0);
  EXPECT_TRUE(ManagementData::IsDataLoaded());
  EXPECT_EQ(ManagementData::LoadCacheTimestamp(), ManagementData::GetServerCommitTimestamp());

  ManagementData::Player().teamName = "Öl";
  ManagementData::CacheAll();
  // The pattern leaves out the closing quote, so it also matches type names that go on after
  // SeasonData.
  line = Dropping(R"("entityType":"SeasonData)");
  const LogCapture log;
  EXPECT_EQ(Sync(), 2002);
  EXPECT_TRUE(log.Contains("DATAERROR (2002): One or more data units failed (Season;) to commit"));
  EXPECT_THAT(ToText(Slot<AnalyticsService>().TakeEvents()), HasSubstr("CCld-90001-SeasonData"));
  // One lost group does not stop the others: all nine were tried.
  EXPECT_EQ(CountRequests("entity/write"), 9);

  Launch("phone");
  SignInAsGuest();
  EXPECT_EQ(Sync(), 0);
  // The eight confirmed groups are remembered across the launch, and only the lost one is sent.
  EXPECT_EQ(CountRequests("entity/"), 1);
  EXPECT_THAT(requests, Contains(HasSubstr(R"("name":"Öl*")")));
  EXPECT_EQ(ToText(BackendCopy(ManagementData::Season())), ToText(*ParseJson(ManagementData::Season().GetCache())));
}

TEST_F(SyncTest, OfflineProgressIsUploadedUnlessAnotherDeviceHasCommittedSince) {
  StartOnTwoDevices();
  PlayOffline("phone");
  Career career = LocalCareer();
  Resume("phone");
  ExpectOnBothSides(career);

  // This time the tablet commits before the phone is back online, so the phone's offline race is
  // given up for the tablet's career.
  PlayOffline("phone");
  Resume("tablet");
  Earn(1);
  Sync();
  career = LocalCareer();
  Resume("phone");
  ExpectOnBothSides(career);
}

TEST_F(SyncTest, AnUploadBrokenOffIsNeverFetchedAndIsFinishedAtTheNextStart) {
  // In a process of its own the backend outlives the game that is killed below.
  server.emplace(folder.Path() / "backend");
  StartOnTwoDevices();
  const Career committed = LocalCareer();
  PlayRace();
  const Career played = LocalCareer();
  // By their place in the cache order: the groups themselves go with the game.
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < played.size(); ++i) {
    if (!ManagementData::GroupsInCacheOrder()[i]->IsCommitted()) changed.push_back(i);
  }
  // The kill comes after three groups, so a fourth is needed for the upload to be incomplete.
  ASSERT_GE(changed.size(), 4u);
  // Ends the game before the fork, so that parent and child each launch from the files instead of
  // sharing a running game.
  Quit();

  // The phone's start-up sync is killed once three of the changed groups are up.
  if (const pid_t child = fork()) {
    int status = 0;
    waitpid(child, &status, 0);
    // 42 means that the child reached the kill; a sync that ran to its end exits with 0.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 42) << "the upload ended before the kill";
  } else {
    Launch("phone");
    SignInByEmail();
    ManagementData::SyncAll({}, {});
    RunUntil([&] {
      const auto groups = ManagementData::GroupsInCacheOrder();
      // _exit runs no destructors, so nothing gets tidied or saved on the way out.
      if (std::ranges::count_if(changed, [&](std::size_t i) { return groups[i]->IsCommitted(); }) == 3) _exit(42);
      return ManagementData::GetDataState() == ManagementData::DataProcessingState::IDLE;
    });
    // Keeps the child from running on into the parent's half of the test.
    _exit(0);
  }

  // A new device takes the whole of the last commit, never a part of the one that broke off.
  Launch("laptop");
  ASSERT_EQ(SignInByEmail(), 0);
  ASSERT_EQ(Sync(), 0);
  EXPECT_EQ(Difference(LocalCareer(), committed), "");

  // The phone's cache still holds the race, so its next sync completes the upload and the laptop
  // can then fetch it.
  Resume("phone");
  ExpectOnBothSides(played);
  Resume("laptop");
  EXPECT_EQ(Difference(LocalCareer(), played), "");
}

TEST_F(SyncTest, TheLaterOfTwoDevicesReplacesTheWholeCareer) {
  // Whether the other device got as far as its stamp or not.
  for (const char* lost : {"nothing at all", "last-commit", R"("entityType":"FinanceData)"}) {
    SCOPED_TRACE(lost);
    // No engine runs in the first round, which sets up both devices; later rounds go on with the
    // same two.
    engine ? Resume("phone") : StartOnTwoDevices();
    Resume("tablet");
    PlayRace();
    line = Dropping(lost);
    // The result is not checked, since the tablet's sync is meant to break off in the rounds that
    // lose a request. The first pattern matches no request, so that round goes through.
    Sync();

    Launch("phone");
    SignInByEmail();
    ASSERT_TRUE(ManagementData::ResetFromCache());
    Earn(1);
    const Career career = LocalCareer();
    EXPECT_EQ(Sync(), 0);
    // Only the cash changed since the phone's cache was loaded, but all nine groups go up, because
    // any of them may be the tablet's on the backend.
    EXPECT_EQ(CountRequests("entity/write"), 9);
    ExpectOnBothSides(career);
  }
}

TEST_F(SyncTest, AFetchNeverFallsBackOnTheOlderCareer) {
  StartOnTwoDevices();
  PlayRace();
  Sync();
  Launch("tablet");
  SignInByEmail();
  line = Dropping(R"("entityType":"Currencies)");
  EXPECT_EQ(Sync(), 2001);
  // With one group lost, the fetch leaves neither a cache nor loaded data, so old and new groups
  // cannot be played together.
  EXPECT_FALSE(ManagementData::HasCache() || ManagementData::IsDataLoaded());
  EXPECT_EQ(ManagementData::GetDataIntegrity(), Integrity::INVALID_MUSTSYNC);

  // Asked for by itself, a group may.
  line = {};
  ASSERT_EQ(Sync(), 0);
  const float cached = Cash();
  CareerTest::Cash().IncreaseUnitAmount(5);
  line = Dropping("entity/read");
  // With the last argument true, a lost read falls back on the cache without an error. The 5 added
  // above were never cached and disappear.
  ManagementData::Currencies().Fetch({}, [](const DataError&) { ADD_FAILURE(); }, true);
  RunUntil([] { return !ManagementData::Currencies().IsBusy(); });
  EXPECT_EQ(Cash(), cached);
}

TEST_F(SyncTest, WhatIsCachedAtOnceDuringACommitStaysAndDuringAFetchYields) {
  // The game is paused or closed while a sync runs, with a change that the hub has not cached yet.
  const auto changeAndLeave = [](const std::string& request, const auto& deliver) {
    // Strikes just before the Currencies request is delivered, while the sync is still running.
    if (request.find(R"("entityType":"Currencies)") != request.npos) {
      CareerTest::Cash().IncreaseUnitAmount(7);
      ManagementData::CacheAllAtOnce();
    }
    return deliver();
  };
  StartOnTwoDevices();
  PlayRace();
  // The 7 are added during the commit, so they must be found in the cache at the next launch.
  const float committed = Cash() + 7;
  line = changeAndLeave;
  EXPECT_EQ(Sync(), 0);
  Launch("phone");
  ASSERT_TRUE(ManagementData::ResetFromCache());
  EXPECT_EQ(Cash(), committed);

  Resume("tablet");
  PlayRace();
  ASSERT_EQ(Sync(), 0);
  const Career fetched = LocalCareer();
  Launch("phone");
  ASSERT_EQ(SignInByEmail(), 0);
  ASSERT_TRUE(ManagementData::ResetFromCache());
  line = changeAndLeave;
  EXPECT_EQ(Sync(), 0);
  // In a fetch the same change yields, both in the running game here and in the cache, which the
  // next launch loads.
  EXPECT_EQ(Difference(LocalCareer(), fetched), "");
  Launch("phone");
  ASSERT_TRUE(ManagementData::ResetFromCache());
  EXPECT_EQ(Difference(LocalCareer(), fetched), "");
}

TEST_F(SyncTest, ACareerNeverOverwritesAnotherAccounts) {
  StartOnTwoDevices();
  const Career account = LocalCareer();
  StartCareer("laptop");
  ASSERT_EQ(SignInByEmail(), 0);
  // Without the attributes the laptop cannot tell what the account holds, so the sync fails and
  // uploads nothing. The race played meanwhile belongs to the laptop's own career and must not
  // replace the account's.
  line = Dropping("attributes/read");
  EXPECT_EQ(Sync(), -1);
  PlayRace();
  line = {};
  EXPECT_EQ(Sync(), 0);
  ExpectOnBothSides(account);
}

TEST_F(SyncTest, AnOperatorCanForceAFetch) {
  StartCareer("phone");
  const Career committed = LocalCareer();
  PlayRace();
  // An asterisk as the stamp demands a fetch, even with spaces around it; the race played here is
  // dropped for the backend's copy.
  SetAttribute("last-commit", " * ");
  EXPECT_EQ(Sync(), 0);
  ExpectOnBothSides(committed);
  Earn(1);
  EXPECT_EQ(Sync(), 0);
  // The demand was met once: the next sync sends the one changed group and fetches nothing.
  EXPECT_EQ(CountRequests("entity/"), 1);
}

TEST_F(SyncTest, UnreadableGroupsChangeNothing) {
  StartCareer("phone");
  const Career career = LocalCareer();
  // Damages one group in the cache. The launch reports it and the sync restores the career.
  Slot<EncryptedStore>().SetString("DriversData", "{broken");
  Launch("phone");
  SignInAsGuest();
  EXPECT_EQ(Sync(), 0);
  ExpectOnBothSides(career);
  EXPECT_THAT(Slot<Storage>().Problems(), Contains(HasSubstr("DriversData")));

  Json currencies = CloudDataHelper::EntityIn(
      Await(CloudDataHelper::FetchUserJson, backend_copy::CommittedEntity("Currencies")).reply);
  // Still valid JSON, but with text in place of an amount. The forced fetch must refuse it before
  // it alters the career in the game.
  currencies["HardCurrency"] = "many";
  Await(CloudDataHelper::StoreUserJson, backend_copy::CommittedEntity("Currencies"), ToText(currencies));
  SetAttribute("last-commit", "*");
  EXPECT_EQ(Sync(), 2001);
  EXPECT_EQ(Difference(LocalCareer(), career), "");
}

TEST_F(SyncTest, ADamagedEmbeddedBackendIsRefilledFromTheCache) {
  StartCareer("phone");
  const Career career = LocalCareer();
  Quit();
  // Written after quitting, while no backend has the file open. The launch sets the damaged file
  // aside, and the sync fills a new one from the cache.
  ASSERT_TRUE(WriteFile(folder.Path() / "backend/backend.db", std::string(5000, 'x')));
  const LogCapture log;
  Launch("phone");
  EXPECT_TRUE(log.Contains("backend.db.damaged-"));
  SignInAsGuest();
  EXPECT_EQ(Sync(), 0);
  ExpectOnBothSides(career);
}

TEST_F(SyncTest, WhatTheBackendLacksStaysAndIsSentAgain) {
  StartCareer("phone");
  const Career career = LocalCareer();
  SetAttribute("last-commit", "*");
  line = [](const std::string& request, const auto& deliver) {
    // Only the SeasonData read is answered here, with a success that holds no data, as if the
    // backend had never had that group.
    return request.find(R"("entityType":"SeasonData)") == request.npos
               ? deliver()
               : WebResponse{200, R"({"status":200,"data":null})"};
  };
  EXPECT_EQ(Sync(), 0);
  EXPECT_EQ(Difference(LocalCareer(), career), "");
  line = {};
  Sync();
  // The kept group counts as unconfirmed again, so it alone is written.
  EXPECT_EQ(CountRequests("entity/write"), 1);

  line = [](const std::string& request, const auto& deliver) {
    if (!request.starts_with("attributes/read")) return deliver();
    // A number as the stamp and text as the gift: the first leads to a full upload and the second
    // changes no balance.
    return WebResponse{200, R"({"status":200,"data":{"attributes":{"last-commit":7e18,"gift-cash":"lots"}}})"};
  };
  EXPECT_EQ(Sync(), 0);
  EXPECT_EQ(CountRequests("entity/write"), 9) << "a stamp that is not text is no stamp";
  ExpectOnBothSides(career);
}

TEST_F(SyncTest, RunsToItsEndThroughSceneLoadsSecondSyncsAndChanges) {
  StartCareer("phone");
  PlayRace();
  line = [](const std::string& request, const auto& deliver) {
    if (request.find(R"("entityType":"Currencies)") != request.npos) {
      // Destroys the scene, asks for a second sync and finishes a race, all from within the
      // running sync. The second sync must be refused with 1001 and the first must still succeed.
      Slot<World>().DestroyScene();
      int refusal = 0;
      ManagementData::SyncAll({}, [&](const DataError& error) { refusal = error.errorID; });
      EXPECT_EQ(refusal, 1001);
      CareerTest::FinishRace();
    }
    return deliver();
  };
  EXPECT_EQ(Sync(), 0);
  EXPECT_EQ(FindObject("[data-handler]"), nullptr);

  // Some groups went up before the second race and some after it, but the cache holds all of it.
  const Career career = LocalCareer();
  Launch("phone");
  SignInAsGuest();
  EXPECT_EQ(Sync(), 0);
  ExpectOnBothSides(career);
}

TEST_F(SyncTest, AResetDeletesNothingHereUntilTheBackendHas) {
  StartCareer("phone");
  const std::string profile = CloudDataHelper::GetStoreProfileID();
  // The offline attempt comes first: it fails as unreachable and must leave the cache and the
  // remembered identity, which the online attempt then removes.
  for (const bool online : {false, true}) {
    Slot<Web>().SetOnline(online);
    std::optional<int> reason;
    ManagementData::ResetGame([&] { reason = 0; }, [&](int code, const std::string&) { reason = code; });
    RunUntil([&] { return reason.has_value(); });
    EXPECT_EQ(reason, online ? 0 : backend::reason::kUnreachable);
    EXPECT_EQ(ManagementData::HasCache(), !online);
    EXPECT_EQ(Slot<Preferences>().Has("[zp].lastIdentity"), !online);
  }
  Launch("phone");
  SignInAsGuest();
  EXPECT_EQ(Sync(), 0);
  EXPECT_NE(CloudDataHelper::GetStoreProfileID(), profile);
  EXPECT_EQ(ManagementData::Player().raceCount, 0);
}

// The request is lost before the backend sees it, or the reply after the backend has acted; the
// killed cases end the game at the same two points.
enum class Fault { RequestLost, ReplyLost, KilledBefore, KilledAfter };

/// Strikes each request of a sync on the phone in turn.
class Interrupted : public SyncTest, public testing::WithParamInterface<Fault> {
 protected:
  // Restores the same files for each round, lets request number 1, 2, 3 and so on fail, and runs
  // the check after each. It ends when the sync has fewer requests than the victim's number, or at
  // the first failure.
  void StrikeEachRequest(const std::function<void()>& check) {
    Quit();
    const TempFolder before;
    copy(folder.Path(), before.Path(), std::filesystem::copy_options::recursive);
    for (std::size_t victim = 1; !HasFailure(); ++victim) {
      SCOPED_TRACE(fmt::format("request {}", victim));
      remove_all(folder.Path());
      copy(before.Path(), folder.Path(), std::filesystem::copy_options::recursive);
      if (!Strike(victim)) {
        // Requires at least five struck requests, so a sync that ended early cannot pass
        // unnoticed.
        EXPECT_GT(victim, 5);
        return;
      }
      check();
      Quit();
    }
  }

 private:
  /// Says whether the sync had that many requests.
  bool Strike(std::size_t victim) {
    constexpr int kStruck = 42;
    const bool kills = GetParam() == Fault::KilledBefore || GetParam() == Fault::KilledAfter;
    // Only the kills fork. Otherwise child is 0 and this process runs the sync itself, along the
    // same path as a forked child.
    if (const pid_t child = kills ? fork() : 0) {
      int status = 0;
      waitpid(child, &status, 0);
      return WIFEXITED(status) && WEXITSTATUS(status) == kStruck;
    }
    Launch("phone");
    SignInByEmail();
    // Copies victim and kills, since the hook may stay in place after this method has returned.
    line = [=, this](const std::string&, const auto& deliver) {
      if (requests.size() != victim) return deliver();
      // For a lost reply or a late kill the backend handles the request first.
      if (GetParam() == Fault::ReplyLost || GetParam() == Fault::KilledAfter) deliver();
      if (kills) _exit(kStruck);
      return kLost;
    };
    Sync();
    // The sync got through without being struck, which the parent reads as a false result.
    if (kills) _exit(0);
    return requests.size() >= victim;
  }
};

INSTANTIATE_TEST_SUITE_P(, Interrupted,
                         testing::Values(Fault::RequestLost, Fault::ReplyLost, Fault::KilledBefore, Fault::KilledAfter),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_P(Interrupted, AnUploadLosesNeitherProgressNorAGift) {
  StartOnTwoDevices();
  SetAttribute("gift-tokens", "7");
  PlayOffline("phone");
  // These complete the expected career: 7 for the gift and 1 for the Earn in the check. They are
  // not cached here, so the struck sync starts from the offline race alone.
  CareerTest::Tokens().IncreaseUnitAmount(7);
  CareerTest::Cash().IncreaseUnitAmount(1);
  const Career career = LocalCareer();
  StrikeEachRequest([&] {
    // The player goes on offline before the good sync.
    Launch("phone");
    ASSERT_TRUE(ManagementData::ResetFromCache());
    Earn(1);
    Resume("phone");
    EXPECT_EQ(Sync(), 0) << "a gift that follows the load goes up with the next sync";
    ExpectOnBothSides(career);
    Resume("tablet");
    EXPECT_EQ(Difference(LocalCareer(), career), "");
  });
}

TEST_P(Interrupted, AFetchNeverLeavesAMixToBePlayed) {
  StartOnTwoDevices();
  const Career older = LocalCareer();
  Resume("tablet");
  PlayRace();
  Sync();
  const Career career = LocalCareer();
  StrikeEachRequest([&] {
    Launch("phone");
    // An interrupted fetch may leave a cache that is marked as invalid. One that claims to be
    // valid must be the older career as a whole.
    if (ManagementData::GetDataIntegrity() == Integrity::VALID) {
      ASSERT_TRUE(ManagementData::ResetFromCache());
      EXPECT_EQ(Difference(LocalCareer(), older), "");
    }
    Resume("phone");
    ExpectOnBothSides(career);
  });
}

}  // namespace
}  // namespace pitwall
