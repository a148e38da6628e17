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
    // It plays on past the menu, as a player of that profile would.
    EXPECT_TRUE(played["scenes"].contains("main-management")) << ToText(played);
  }
}

}  // namespace
}  // namespace pitwall
