/*
 * Starts the whole game under several profiles, plays it by commands and checks that it gets to
 * the menu, through a race and past the consent dialog. It also covers the window that appears
 * when the game cannot start.
 */
#include "app/game.h"
#include "career/career.h"
#include "engine/core/time.h"
#include "framework/settings/zp_settings.h"
#include "game_test.h"

namespace pitwall {
namespace {

using Zephron::DeviceType;

// The play commands play every profile as its player would: in a headset they look at what they select.
TEST_F(GameTest, BootsAndPlaysARaceUnderEachProfile) {
  const struct {
    const char* profile;
    DeviceType device;
    bool online;
  } cases[] = {{"", DeviceType::Desktop, false},
               {"tv", DeviceType::TV, true},
               {"phone-vr", DeviceType::Handheld, true},
               {"phone-vr-lens", DeviceType::Handheld, true},
               {"phone", DeviceType::Handheld, true}};
  for (const auto& [profile, device, online] : cases) {
    SCOPED_TRACE(profile);
    options.app.launch = {.profile = profile};
    // Cleared before each start, so that a warning found below belongs to the profile named in the
    // trace.
    log.Clear();
    Start();
    Do("wait scene main_menu");
    EXPECT_EQ(zpSettings::deviceType(), device);
    // Without online services there is nothing to wait for, so the menu must be there within 1.5
    // s.
    if (!online) EXPECT_LT(Time::RealNow(), 1.5);
    EXPECT_THAT(log.Lines(LogLevel::Warning), testing::IsEmpty());
    Do("play hub");
    const std::int64_t turn = ManagementData::Season().GetCurrentTurn();
    Do("play races 1 idle");
    // One race played from the hub and back must move the season on by exactly one turn.
    EXPECT_EQ(ManagementData::Season().GetCurrentTurn(), turn + 1);
  }
}

TEST_F(GameTest, APhoneAsksForConsentInEitherLanguage) {
  options.app.launch = {.profile = "phone", .startScene = "showcase"};
  for (const char* language : {"de", "en"}) {
    options.app.language = language;
    Start();
    Do({"wait scene showcase", "wait 0.5"});
    EXPECT_THAT(LayoutProblems(), testing::IsEmpty());
    // The button is in the scene, but the consent lies over it and must keep clicks away.
    EXPECT_FALSE(game->CanClick("Start"));
  }
  // The loop ended with English, so the captions below are the English ones. OK stays locked until
  // the player agrees.
  EXPECT_FALSE(game->CanClick("OK"));
  Do({"click I agree", "click OK", "click Start"});
}

TEST(CannotStart, TheWindowSaysWhyUntilThePlayerQuits) {
  const TempFolder folder;
  const std::string reason = "Cannot write to the data folder /games/pitwall: Read-only file system";
  const auto engine = StartCannotStart({}, folder.Path(), reason);
  ASSERT_TRUE(engine) << engine.error().message;
  (*engine)->Frame(1.0f / 60);
  EXPECT_TRUE(IsTextShown(reason));
  // Showing the reason must not end the program by itself; that is left to the Quit button.
  EXPECT_FALSE(Engine::IsQuitting());

  const Result<Control*> quit = FindControl("Quit");
  ASSERT_TRUE(quit) << quit.error().message;
  (*quit)->OnSubmit();
  EXPECT_TRUE(Engine::IsQuitting());
}

}  // namespace
}  // namespace pitwall
