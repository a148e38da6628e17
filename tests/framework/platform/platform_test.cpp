/*
 * Checks notifications across restarts, the query for installed packages, and scores that wait for
 * a sign-in. The notification tests move the test clock and read the banner, while the package
 * tests swap the list in the data folder. For the scores a fake social service holds the sign-in
 * callback back, so that the test decides when and how it is answered.
 */
#include "engine/core/files.h"
#include "framework/platform/native_utils.h"
#include "framework/platform/notification_banner.h"
#include "framework/platform/notifications.h"
#include "framework/play/play.h"
#include "services/social/social_service.h"
#include "support/framework_test.h"

namespace pitwall {
namespace {

using namespace Zephron;
using testing::ElementsAre;
using PlatformTest = FrameworkTest;

TEST_F(PlatformTest, NotificationsOutliveTheProcessAndShowOnceWhenDue) {
  Notifications& notifications = *ZpApi::Notifications();
  EXPECT_FALSE(notifications.IsInitialized());
  // CancelAllNotifications drops this one, and the one due in 10 seconds goes by the id that
  // scheduling returns. Only those at 3600 and 7200 seconds are left.
  notifications.ScheduleNotification(1, "Replanned", "");
  notifications.CancelAllNotifications();
  notifications.ScheduleNotification(7200, "Daily reward", "");
  notifications.CancelNotification(notifications.ScheduleNotification(10, "Cancelled", ""));
  notifications.ScheduleNotification(3600, "Race day", "");
  EXPECT_TRUE(notifications.IsInitialized());

  // Jumps the clock, then looks at the banner once a second for 15 seconds. A title is added only
  // when it differs from the last one, so a banner that stays up for several seconds counts once.
  const auto shownAfter = [&](double seconds) {
    TestClock().Advance(seconds);
    std::vector<std::string> titles;
    for (int i = 0; i < 15; ++i) {
      RunSeconds(1);
      const Text& title = *Find<NotificationBanner>()->txtTitle;
      if (title.IsLive() && (titles.empty() || titles.back() != title.GetText())) titles.push_back(title.GetText());
    }
    return titles;
  };
  Restart();
  Boot();
  EXPECT_THAT(shownAfter(3500), ElementsAre());
  // The first call ends near 3515 seconds, short of 3600. This one jumps past 7200, so both are
  // due, and they come in order of time although the later one was scheduled first.
  EXPECT_THAT(shownAfter(4000), ElementsAre("Race day", "Daily reward"));
  Restart();
  Boot();
  EXPECT_THAT(shownAfter(0), ElementsAre());

  Restart();
  // The stored entry has a text where a number belongs and lacks the rest. The start must survive
  // it and show nothing.
  ASSERT_TRUE(WriteFile(dataFolder.Path() / "notifications.json", R"([{"id": "x"}])"));
  Boot();
  EXPECT_THAT(shownAfter(0), ElementsAre());
}

TEST_F(PlatformTest, PackagesAreKnownOnAPhoneAndAFailedQueryIsANo) {
  const auto list = dataFolder.Path() / "installed-packages.txt";
  UseProfile(Json::object());
  ASSERT_TRUE(WriteFile(list, "games.kart\n"));
  EXPECT_FALSE(NativeUtils::IsPackageInstalled("games.kart"));
  // The list already holds the package, so the device class alone turns the answer from no to yes.
  Slot<Device>().deviceClass = DeviceClass::Phone;
  EXPECT_TRUE(NativeUtils::IsPackageInstalled("games.kart"));
  EXPECT_TRUE(NativeUtils::IsPackageInstalled("games.pitwall.test"));
  // Only a whole name counts; the start of a listed one is not enough.
  EXPECT_FALSE(NativeUtils::IsPackageInstalled("games"));

  remove(list);
  // A directory under the list's name makes reading fail. The query logs the exception and answers
  // no instead of passing it on.
  create_directory(list);
  EXPECT_FALSE(NativeUtils::IsPackageInstalled("games.kart"));
  EXPECT_TRUE(log.Contains("exception"));
}

// Keeps the callback of a sign-in instead of answering it. An empty `answer` therefore means that
// no sign-in is pending.
struct FakeSocial : SocialService {
  bool IsAuthenticated() const override { return signedIn; }
  void Authenticate(const std::function<void(bool)>& done) override { answer = done; }
  void ReportScore(std::string_view board, std::int64_t score, const std::function<void(bool)>& done) override {
    scores.push_back(fmt::format("{} {}", board, score));
    done(true);
  }
  // The callback is taken out before it runs, so a new request made from inside it would stay
  // visible in `answer`. The session state is set before the callback's body starts.
  void Answer(bool succeeded) { std::exchange(answer, {})(signedIn = succeeded); }
  /// Reports a sign-in that succeeded, while the session still says signed out.
  void AnswerWithoutSession() { std::exchange(answer, {})(true); }

  bool signedIn = false;
  std::function<void(bool)> answer;
  std::vector<std::string> scores;
};

TEST_F(PlatformTest, AScoreWaitsForOneSignIn) {
  UseProfile({{"defaultVariables", {{"laps", "board-17"}}}});
  auto& social = static_cast<FakeSocial&>(Slots::Provide<SocialService>(std::make_unique<FakeSocial>()));
  Play& play = *ZpApi::Play();
  play.SetProvider(std::make_unique<ISocialPlayServiceProvider>());
  std::vector<bool> signIns;
  play.OnSignIn.Connect(play, [&](bool succeeded) { signIns.push_back(succeeded); });

  // Signed out and not allowed to ask, this score is dropped. Score 2 may ask but is lost when the
  // sign-in fails, so 1200 is the first to arrive.
  play.PostScore("laps", 1, false);
  EXPECT_FALSE(social.answer);
  play.PostScore("laps", 2, true);
  social.Answer(false);
  play.PostScore("laps", 1200, true);
  social.Answer(true);
  // Already signed in, this reports success at once and leaves no request pending; it is the third
  // entry in signIns.
  play.SignIn();
  play.PostScore("wins", 4, false);
  // "laps" is translated to "board-17" by the profile's variables, while "wins" has no entry there
  // and goes out under its own name.
  EXPECT_THAT(social.scores, ElementsAre("board-17 1200", "wins 4"));
  EXPECT_THAT(signIns, ElementsAre(false, true, true));
  EXPECT_FALSE(social.answer);

  // The waiting request runs once after the sign-in and asks for no second one, even when the session is not there.
  social.signedIn = false;
  play.PostScore("laps", 300, true);
  social.AnswerWithoutSession();
  EXPECT_FALSE(social.answer) << "asked to sign in again";
  EXPECT_THAT(social.scores, ElementsAre("board-17 1200", "wins 4"));
}

TEST_F(PlatformTest, SigningInFromASceneFailsAtOnce) {
  LoadScene(R"(<Object><EasyPlayService actionAtStart="SignIn" failScene="main_menu"/></Object>)");
  EXPECT_FALSE(ReachesScene("main_menu", 1)) << "without a scene for success none is loaded";
  // With both scenes named the failure is followed within a tenth of a second, as this test gives
  // Play no provider.
  LoadScene(R"(<Object><EasyPlayService actionAtStart="SignIn" succeedScene="boot" failScene="main_menu"/></Object>)");
  EXPECT_TRUE(ReachesScene("main_menu", 0.1f));
}

}  // namespace
}  // namespace pitwall
