/*
 * Writes settings and secrets to a real folder, then closes, damages or kills the storage and
 * checks what a new start finds. The Stores fixture keeps one temporary folder for the whole test
 * and opens the storage in it again and again, so each Start stands for a new run of the game.
 * Tests that crash do so in a child process, and the parent inspects the files afterwards. The
 * last tests cover the folder lock and a clock that is driven by made-up readings.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/encrypted_store.h"
#include "engine/storage/preferences.h"
#include "engine/storage/system_clock.h"

namespace pitwall {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

class Stores : public testing::Test {
 protected:
  Stores() { Start(); }

  void Start() {
    // Destroys the slots of the previous run before it makes new ones, so Start without Stop is a
    // restart. References to the stores from before are invalid afterwards.
    _slots.emplace();
    Slots::Provide(*Storage::Open(_folder.Path()));
  }
  void Stop() { _slots.reset(); }
  std::filesystem::path File(std::string_view name) const { return _folder.Path() / name; }

  // Looked up anew at each call, because a restart replaces the store.
  static Preferences& Plain() { return Slot<Preferences>(); }
  static EncryptedStore& Secret() { return Slot<EncryptedStore>(); }

 private:
  // Declared before the slots and so destroyed after them: the storage is closed while its folder
  // still exists.
  TempFolder _folder;
  std::optional<Slots> _slots;
};

TEST_F(Stores, KeepTypedValuesAcrossRunsAndSecretsOffTheDisk) {
  Plain().SetInt("boots", 3);
  Plain().SetFloat("volume", 1);
  // The quote and the dashes would break an SQL statement that had the key pasted into it.
  Plain().SetString("name'; --", "12");
  Plain().SetInt("gone", 1);
  Secret().SetString("password", "correct horse");
  ASSERT_TRUE(Plain().Save());
  // Deleted after the last Save, so the change has to reach the disk when the storage is closed.
  Plain().Delete("gone");
  Stop();
  EXPECT_THAT(*ReadFile(File("save.db")), Not(HasSubstr("correct horse")));
  using enum std::filesystem::perms;
  EXPECT_EQ(status(File("save.key")).permissions(), owner_read | owner_write);

  Start();
  EXPECT_EQ(Plain().GetInt("boots"), 3);
  EXPECT_EQ(Plain().GetFloat("volume"), 1);
  EXPECT_EQ(Plain().GetString("name'; --"), "12");
  // The key holds the string "12". Asked for as an integer it gives the fallback, since values are
  // not converted between types.
  EXPECT_EQ(Plain().GetInt("name'; --", 7), 7);
  EXPECT_FALSE(Plain().Has("gone"));
  Plain().DeleteAll();
  Start();
  EXPECT_FALSE(Plain().Has("boots"));
  // DeleteAll on the plain preferences leaves the encrypted ones alone.
  EXPECT_EQ(Secret().GetString("password"), "correct horse");
}

TEST_F(Stores, ACrashLeavesAllOfATransactionOrNone) {
  // The crash runs in a forked child, and an SQLite connection must not be carried across a fork.
  // So the storage is closed here and opened again on each side.
  Stop();
  const auto crash = [&] {
    Start();
    for (const int turn : {1, 2}) {
      // Spans both stores and ends with the loop's body. Turn 1 is completed; in turn 2 _exit runs
      // no destructors, so its transaction stays open although Save was called within it, and both
      // stores must still say 1.
      const StorageTransaction transaction;
      Secret().SetString("turn", std::to_string(turn));
      Secret().Save();
      if (turn == 2) _exit(0);
      Plain().SetInt("turn", turn);
    }
  };
  EXPECT_EXIT(crash(), testing::ExitedWithCode(0), "");
  Start();
  EXPECT_EQ(Secret().GetString("turn"), "1");
  EXPECT_EQ(Plain().GetInt("turn"), 1);
}

TEST_F(Stores, AnEntryThatWasTamperedWithIsSetAside) {
  Secret().SetString("mine", "1");
  Secret().SetString("rich", "999");
  // A key is any bytes.
  Secret().SetString("\xff", "1");
  Stop();
  // Puts the encrypted value of "rich" into every row. Only the row it came from still fits its
  // key, so the other two count as damaged; the key \xff is no valid UTF-8 and is reported with a
  // replacement character.
  SQLite::Database(File("save.db").string(), SQLite::OPEN_READWRITE)
      .exec("UPDATE encrypted SET value = (SELECT value FROM encrypted WHERE key = 'rich')");
  Start();
  EXPECT_THAT(Slot<Storage>().Problems(),
              UnorderedElementsAre(HasSubstr("\"mine\" is damaged"), HasSubstr("\"\xef\xbf\xbd\" is damaged")));
  EXPECT_EQ(Secret().GetString("rich"), "999");
  // The damage is told once, at the start that finds it. Later starts stay quiet but still know
  // which keys were set aside.
  Start();
  EXPECT_THAT(Slot<Storage>().Problems(), IsEmpty());
  EXPECT_FALSE(Secret().Has("mine"));
  EXPECT_TRUE(Secret().WasSetAside("mine"));
  Secret().SetString("mine", "2");
  EXPECT_FALSE(Secret().WasSetAside("mine"));
  Stop();
  // The damaged row stays in its own table even after the key has a new value. The query reads the
  // first row it finds.
  EXPECT_EQ(SQLite::Database(File("save.db").string()).execAndGet("SELECT key FROM set_aside").getString(), "mine");
}

TEST_F(Stores, DamagedFilesAreKeptAndReported) {
  // A damaged file is moved to a numbered name with its bytes unchanged, and the storage starts
  // with a fresh one. The second pass therefore begins with a working key file.
  for (const std::string name : {"save.key", "save.db"}) {
    Stop();
    const std::string rubbish(5000, 'x');
    ASSERT_TRUE(WriteFile(File(name), rubbish));
    Start();
    EXPECT_THAT(Slot<Storage>().Problems(), ElementsAre(HasSubstr(name + " is damaged")));
    EXPECT_EQ(*ReadFile(File(name + ".damaged-1")), rubbish);
  }
}

TEST_F(Stores, ADamagedPageCostsOnlyTheRowsOnIt) {
  // Two values of 3000 bytes do not fit into one page of 4096, so the rows are spread out and one
  // bad page can cost only one of them.
  Plain().SetString("victim", std::string(3000, 'v'));
  for (int i = 0; i < 9; ++i) {
    Plain().SetString(fmt::format("plain{}", i), std::string(3000, 'p'));
    Secret().SetString(fmt::format("secret{}", i), std::string(3000, 's'));
  }
  Plain().Save();
  Stop();

  // The cell pointers of the page that holds "victim".
  std::string bytes = *ReadFile(File("save.db"));
  // The division drops the remainder and so finds the start of the page: an offset of 9000 gives 2
  // * 4096 = 8192.
  const std::size_t page = bytes.find(std::string(3000, 'v')) / 4096 * 4096;
  // The first page holds the database header and the schema; damage there would be another case
  // than the loss of a few rows.
  ASSERT_GT(page, 0u);
  // A leaf page has a header of 8 bytes, followed by pointers of 2 bytes each. Each of the 16
  // overwritten here becomes 0xeeee = 61166, far beyond the end of the page.
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page) + 8, 32, '\xee');
  ASSERT_TRUE(WriteFile(File("save.db"), bytes));
  Start();

  EXPECT_FALSE(Plain().Has("victim"));
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Plain().GetString(fmt::format("plain{}", i)), std::string(3000, 'p')) << i;
    EXPECT_EQ(Secret().GetString(fmt::format("secret{}", i)), std::string(3000, 's')) << i;
  }
  // The 18 are the nine plain and the nine secret entries; "victim" is the one that is missing.
  EXPECT_THAT(Slot<Storage>().DamageReport(),
              ElementsAre(HasSubstr("save.db is damaged"), HasSubstr("18 of its entries could still be read")));
}

TEST_F(Stores, DamageThatTheDatabaseCannotSeeIsToldUntilThePlayerHasSeenIt) {
  const auto cut = [&] { ASSERT_TRUE(WriteFile(File("save.db"), "")); };
  const auto logLost = [&] { ASSERT_TRUE(WriteFile(File("save.db-wal"), std::string(5000, 'x'))); };
  // Filled inside the loop, after the child has run. The lambda captures it by reference and so
  // reads the copy that belongs to the current case.
  std::optional<std::string> older;
  const auto goBack = [&] { ASSERT_TRUE(WriteFile(File("save.db"), *older)); };
  const struct {
    const char* name;
    std::function<void()> damage;
    // A part of the expected report; the empty string stands for no report at all.
    const char* told;
  } cases[] = {{"cut to nothing", cut, "was lost"},
               {"a damaged log", logLost, ""},
               {"an older copy", goBack, "went back 2 saves"}};
  for (const auto& [name, damage, told] : cases) {
    SCOPED_TRACE(name);
    // Killed after its saves, which leaves what a save leaves in the log.
    Stop();
    if (const pid_t child = fork()) {
      waitpid(child, nullptr, 0);
    } else {
      Start();
      Plain().SetInt("turn", 1);
      Plain().Save();
      // Copied after the first of three saves, so putting it back loses turns 2 and 3: the "2
      // saves" that the report must name.
      if (!WriteFile(File("older"), *ReadFile(File("save.db")))) _exit(1);
      for (const int turn : {2, 3}) {
        Plain().SetInt("turn", turn);
        Plain().Save();
      }
      // Leaves without destructors, so the storage is not closed as at the end of a normal run and
      // the child does not clean up the folder that the parent still uses.
      _exit(0);
    }
    older = *ReadFile(File("older"));
    damage();
    Start();
    // The main file holds every save: the log is no part of it.
    if (*told == 0) {
      EXPECT_EQ(Plain().GetInt("turn"), 3);
      EXPECT_THAT(Slot<Storage>().DamageReport(), IsEmpty());
      continue;
    }
    EXPECT_THAT(Slot<Storage>().DamageReport(), ElementsAre(HasSubstr(told)));
    // A report is meant for the player, so it must not contain the path of the data folder.
    for (const std::string& report : Slot<Storage>().DamageReport()) {
      EXPECT_THAT(report, Not(HasSubstr(File("").string())));
    }
    Stop();
    Start();
    EXPECT_THAT(Slot<Storage>().DamageReport(), ElementsAre(HasSubstr(told))) << "until it is seen";
    // Until this call the report returns at each start. The dismissal itself has to survive a
    // restart.
    Slot<Storage>().DismissDamageReport();
    Stop();
    Start();
    EXPECT_THAT(Slot<Storage>().DamageReport(), IsEmpty());
  }
}

TEST_F(Stores, ASaveThatTheDiskRefusesIsReportedAndMadeUpFor) {
  // Writing past the size limit raises this signal, which by default ends the process. Ignored, it
  // lets the write fail with an error that the storage can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Allows files of 1 MiB, while the value saved below has 2 MiB. Only the soft limit is lowered:
  // an ordinary process could not raise the hard one again.
  const rlimit tight{1 << 20, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  Secret().SetString("large", std::string(2 << 20, 'x'));
  int onDisk = 0;
  Slot<Storage>().WhenSaved([&] { ++onDisk; });
  const bool saved = Secret().Save();
  // Put back before the first expectation, so that the limit affects nothing but the save.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_FALSE(saved);
  EXPECT_THAT(Slot<Storage>().Problems(), ElementsAre(HasSubstr("Cannot save")));
  EXPECT_EQ(Slot<Storage>().FailedSaves(), 1);
  EXPECT_EQ(onDisk, 0) << "what it waits for is not on disk yet";

  // The next save that succeeds writes it, and then whoever waited hears of it; with nothing unsaved, at once.
  EXPECT_TRUE(Secret().Save());
  EXPECT_EQ(onDisk, 1);
  Slot<Storage>().WhenSaved([&] { ++onDisk; });
  EXPECT_EQ(onDisk, 2);
  Start();
  EXPECT_TRUE(Secret().Has("large"));
}

TEST(DataFolder, ServesOneGameAtATime) {
  const TempFolder folder;
  {
    // The folder does not exist yet, so locking has to make it. The lock lasts as long as this
    // object: a second attempt fails inside the block and succeeds after it.
    const auto first = DataFolder::Lock(folder.Path() / "new");
    ASSERT_TRUE(first);
    EXPECT_THAT(DataFolder::Lock(folder.Path() / "new").error().message, HasSubstr("Another Pitwall"));
  }
  EXPECT_TRUE(DataFolder::Lock(folder.Path() / "new"));
  EXPECT_THAT(DataFolder::Lock(folder.Path() / "new/lock/below").error().message, HasSubstr("Cannot make"));
}

TEST(SystemClock, FollowsUptimeAndNeverRunsBackwards) {
  const TempFolder folder;
  const Instant start = VirtualClock::kDefaultStart;
  // The device's clock, then the time since the machine was started. Each run reads this variable
  // through the lambda, so assigning to it moves time on.
  SystemClock::Reading now{start, 1h};
  const auto run = [&](std::string boot) { return SystemClock(folder.Path() / "clock", {boot, [&] { return now; }}); };
  {
    SystemClock clock = run("first");
    now = {start + 100h, 2h};
    // Within one run the uptime counts: it grew by 1h, and the jump of 100h on the device's clock
    // is ignored.
    EXPECT_EQ(clock.TrustedNow(), start + 1h);
  }
  now = {start + 500h, 3h};
  // The same boot name means that the uptime ran on while the game was closed: from 1h to 3h makes
  // 2h.
  EXPECT_EQ(run("first").TrustedNow(), start + 2h) << "the device's clock was set while the game was closed";
  now = {start + 510h, 1h};
  // After a new boot the uptime has started over, so the device's clock bridges the gap: 500h to
  // 510h adds 10h to the 2h.
  EXPECT_EQ(run("second").TrustedNow(), start + 12h) << "the machine was off";
  now = {start, 1h};
  // The device's clock went backwards and cannot tell how long the machine was off. The uptime of
  // this boot, 1h, is the least that has passed: 12h + 1h.
  EXPECT_EQ(run("third").TrustedNow(), start + 13h) << "the machine was off and its clock set back";
}

TEST(SystemClock, ComesBackToAReferenceThatItRanAheadOfAndRemembersIt) {
  const TempFolder folder;
  const Instant start = VirtualClock::kDefaultStart;
  SystemClock::Reading now{start, 1h};
  const auto run = [&](std::string boot) { return SystemClock(folder.Path() / "clock", {boot, [&] { return now; }}); };
  run("first");
  // Off for an hour, and the device's clock set two days forward meanwhile.
  now = {start + 49h, 10min};
  {
    SystemClock clock = run("second");
    EXPECT_EQ(clock.TrustedNow(), start + 49h);
    // The reference is two days behind the clock, so the clock comes back to it. This is the one
    // case here in which it goes backwards.
    clock.KeepBehind(start + 1h);
    EXPECT_EQ(clock.TrustedNow(), start + 1h);
    // 30 seconds behind the clock is close enough to leave it alone, and a reference ahead of it
    // never pushes it forward.
    clock.KeepBehind(start + 1h - 30s);
    clock.KeepBehind(start + 5h);
    EXPECT_EQ(clock.TrustedNow(), start + 1h) << "a little late, or ahead: it goes on as it was";
    now = {start + 50h, 70min};
  }
  now = {start + 51h, 2h};
  // The uptime went from 10min at the correction to 2h now, which makes 110min, counted across the
  // restart of the game within the same boot.
  EXPECT_EQ(run("second").TrustedNow(), start + 1h + 110min) << "the next run goes on from there";
}

}  // namespace
}  // namespace pitwall
