#include "game_test.h"

namespace pitwall {
namespace {

// A short slice of what scripts/monkey plays for hours: a monkey fails on a screen without a way out, and ends the
// process on a crash or a step that hangs.
TEST_F(GameTest, AMonkeyFindsAWayOutUnderEachProfile) {
  for (const char* profile : {"desktop", "phone", "phone-vr", "phone-vr-lens", "tv"}) {
    SCOPED_TRACE(profile);
    options.app.launch = {.profile = profile};
    options.seed = 7;
    Start();
    const Json played = Do("monkey 400");
    EXPECT_GT(played["scenes"].size(), 1u) << ToText(played);
  }
}

}  // namespace
}  // namespace pitwall
