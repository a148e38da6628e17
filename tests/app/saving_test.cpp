#include <sys/resource.h>

#include <csignal>

#include "engine/core/clock.h"
#include "game_test.h"

namespace pitwall {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// While it lives, no file of the process may grow past a few bytes: the disk is full.
class FullDisk {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_usual);
    const rlimit full{16, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit _usual{};
};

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

}  // namespace
}  // namespace pitwall
