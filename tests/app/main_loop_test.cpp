/*
 * Checks that FramePeriod takes the target rate if it is above zero, else the display's rate, else
 * sixty frames a second.
 */
#include "app/main_loop.h"

#include <gmock/gmock.h>

namespace pitwall {
namespace {

using namespace std::chrono_literals;

TEST(MainLoop, PacesTheFramesAtTheGamesRateElseTheDisplaysElseSixtyASecond) {
  struct Case {
    int target;
    int display;
    std::chrono::microseconds period;
  };
  for (const Case& pace : {Case{0, 0, 16667us}, Case{0, 144, 6944us}, Case{30, 144, 33333us}, Case{-5, 0, 16667us}}) {
    SCOPED_TRACE(testing::Message() << pace.target << " " << pace.display);
    const std::chrono::duration<double, std::micro> period = FramePeriod(pace.target, pace.display);
    // One microsecond of slack, because 1000000 / 144 is 6944.4 and the table holds whole numbers.
    EXPECT_NEAR(period.count(), static_cast<double>(pace.period.count()), 1);
  }
}

}  // namespace
}  // namespace pitwall
