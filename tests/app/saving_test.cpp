#include "career/career.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "game_test.h"

namespace pitwall {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

/// Scrambles the cell pointers of the database's page that holds the row of `key`, as a bad sector might.
void DamagePageOf(const std::filesystem::path& database, std::string_view key) {
  std::string bytes = *ReadFile(database);
  const std::size_t pageSize = (std::size_t(std::uint8_t(bytes[16])) << 8) | std::uint8_t(bytes[17]);
  for (std::size_t at = bytes.find(key); at != bytes.npos; at = bytes.find(key, at + 1)) {
    const std::size_t page = at / pageSize * pageSize;
    const std::size_t header = page == 0 ? 100 : page;
    constexpr char kTableLeaf = 0x0d;
    if (bytes[header] != kTableLeaf) continue;
    const std::size_t cells = (std::size_t(std::uint8_t(bytes[header + 3])) << 8) | std::uint8_t(bytes[header + 4]);
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(header + 8), 2 * cells, '\xee');
    ASSERT_TRUE(WriteFile(database, bytes));
    return;
  }
  FAIL() << "no table page holds " << key;
}

TEST_F(GameTest, AFullDiskIsToldAndTheLastSaveStaysGood) {
  Start();
  Do("play races 1 idle");
  const Json saved = Do("career")["cached"];
  {
    const FullDisk full;
    Do({"click #sponsors", "wait 1", "click #find", "wait 3", "click #sign", "wait 1", "click #close", "wait 1"});
    EXPECT_THAT(ShownTexts(), Contains(HasSubstr("Cannot save"))) << "the player is told";
    // Even the last words of the game as it quits find the disk full.
    game.reset();
  }
  Start();
  EXPECT_EQ(Do("career")["cached"], saved);
  Do("play races 1 idle");
}

TEST_F(GameTest, AGameKilledFromOutsideGoesOnLaterThanItLeft) {
  Start();
  Do("play races 1 idle");
  // The commands save nothing here, so the files are what a kill in the middle of the next one would leave.
  const Instant killedAt = Slot<Clock>().TrustedNow();
  const Json saved = Do("career")["cached"];
  KillLeavingTheFiles();

  Start();
  EXPECT_GE(Slot<Clock>().TrustedNow(), killedAt);
  Do("play races 1 idle");
  // Otherwise the progress of this run would look older than what it follows.
  const Json cached = Do("career")["cached"];
  for (const auto& [id, group] : saved.items()) {
    EXPECT_GE(cached[id]["timestampLastChange"].get<std::string>(), group["timestampLastChange"].get<std::string>())
        << id;
  }
}

TEST_F(GameTest, ADamagedPageOfTheSaveIsToldAndTheBackendBringsTheCareerBack) {
  Start();
  Do("play races 2 idle");
  game.reset();
  DamagePageOf(dataFolder.Path() / "save.db", "SeasonData");

  // Told before anything else, in words that name no folder, in the player's language, and until the player has
  // seen it.
  for (const auto& [language, damaged] : {std::pair{"en", "save.db is damaged"}, {"de", "save.db ist beschädigt"}}) {
    options.app.language = language;
    Start();
    Do({"network off", "wait scene main_menu", "wait 1"});
    EXPECT_THAT(ShownTexts(), Contains(HasSubstr(damaged)));
    EXPECT_THAT(ShownTexts(), Each(Not(HasSubstr(dataFolder.Path().string()))));
    EXPECT_FALSE(game->CanClick("#guest"));
  }
  options.app.language = "en";
  Start();
  Do({"network off", "wait scene main_menu", "wait 1"});
  Do({"click #understood", "wait 0.5", "click #guest", "wait scene sync"});
  Do("wait text The save on this device was damaged");

  // The login was kept, and with it the career on the backend.
  Do({"network on", "click #retry", "wait scene main-management"});
  EXPECT_EQ(ManagementData::Season().GetCurrentTurn(), 2);
  EXPECT_EQ(ManagementData::Player().raceCount, 2);
  Start();
  Do({"wait scene main_menu", "wait 1"});
  EXPECT_FALSE(game->CanClick("#understood"));
}

}  // namespace
}  // namespace pitwall
