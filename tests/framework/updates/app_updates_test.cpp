/*
 * Checks how the version list in the online settings file turns into an update status, and how
 * often it is fetched. Publish puts a list on the loopback server, and Check asks once and returns
 * the status or the error as text. The last test uses checkers in scenes instead and counts the
 * requests that reach the server.
 */
#include "engine/core/enum_names.h"
#include "engine/net/url_opener.h"
#include "framework/online_test.h"
#include "framework/updates/app_update_checker.h"

namespace pitwall {
namespace {

using testing::ElementsAre;

/// The app's version is 1.4.0.
class AppUpdatesTest : public OnlineTest {
 protected:
  void Publish(std::string_view versions) {
    Serve("/settings.xml", fmt::format("<settings><versions>{}</versions></settings>", versions));
  }

  /// The name of the status, or the error.
  std::string Check() {
    // Both callbacks append, so two answers would show up as joined text and a missing one as an
    // empty string.
    std::string answer;
    zpAppUpdates::CheckForUpdates([&](UpdateStatus status) { answer += EnumName(status); },
                                  [&](const std::string& error) { answer += error; });
    RunSeconds(2);
    return answer;
  }
};

TEST_F(AppUpdatesTest, TheLastEntryThatAppliesDecides) {
  // No check has found a store address yet, so this opens nothing; the list of opened addresses
  // below has a single entry.
  zpAppUpdates::OpenStorePage();
  // Entries without a store address, or for another platform or profile, do not apply. In
  // "v1.10.0b" the letters are ignored, and 10 counts as more than 4.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<version store_url="https://a" version="1.4.0"/>)", "LatestVersion"},
      {R"(<version store_url="https://a" version="1.4.1" min_version="1.4.0"/>)", "UpdateAvailable"},
      {R"(<version store_url="https://a" version="1.4.1" min_version="1.5.0"/>)", "UpdateRequired"},
      {R"(<version store_url="https://a" version="1.5"/>)", "LatestVersion"},
      {R"(<version store_url="https://a" version="1.0.0"/><version store_url="https://b" version="v1.10.0b"/>)",
       "UpdateAvailable"},
      {R"(<version version="9.0.0"/><version store_url="https://c" version="9.0.0" platform="androidtv"/>
          <version store_url="https://c" version="9.0.0" profile="phone"/>)",
       "Unknown"},
      {"<broken", "Unknown"},
  };
  for (const auto& [versions, status] : cases) {
    Publish(versions);
    EXPECT_EQ(Check(), status) << versions;
  }
  // The last two cases give no entry that applies and leave the address found before them in
  // place.
  zpAppUpdates::OpenStorePage();
  EXPECT_THAT(Slot<UrlOpener>().Opened(), ElementsAre("https://b"));
  // Five parts come to 1000 to the fourth power, which 32 bits cannot hold; the cast wraps it to
  // -727379968.
  EXPECT_EQ(zpAppUpdates::ConvertToNumericVersion("1.0.0.0.0"), static_cast<std::int32_t>(1'000'000'000'000));
}

TEST_F(AppUpdatesTest, FailsWithoutTheFileOrWithoutOnlineSettings) {
  EXPECT_EQ(Check(), "Failed to load online version info");
  profile["onlineSettings"] = false;
  // The changed profile is handed over by OnEngineStarted, so it needs a new engine.
  Restart();
  EXPECT_EQ(Check(), "Version checking requires valid online settings configured in the BuildProfile");
}

TEST_F(AppUpdatesTest, CheckersSpareEachOtherARequestWithinTheInterval) {
  // Loads a fresh checker and reports which of the two hidden objects its events switched on,
  // along with the number of requests since the last call.
  const auto outcome = [&] {
    LoadScene(R"-(<Object><AppUpdateChecker checkInterval="10" OnUpdateAvailable="#available.SetActive(true)"
                                            OnFailed="#failed.SetActive(true)"/></Object>
                  <Object name="available" active="false"/><Object name="failed" active="false"/>)-");
    RunSeconds(2);
    return fmt::format("{}{} {}", FindObject("available") ? "available" : "", FindObject("failed") ? "failed" : "",
                       TakeRequests().size());
  };
  EXPECT_EQ(outcome(), "failed 1");
  Publish(R"(<version store_url="https://a" version="2.0.0"/>)");
  // A failure does not start the interval, so this checker asks again at once. The next one, in a
  // new scene, shares its answer and sends nothing.
  EXPECT_EQ(outcome(), "available 1");
  EXPECT_EQ(outcome(), "available 0");
  // With the two runs of 2 seconds each, this makes 12 seconds since the last request, more than
  // the interval of 10.
  RunSeconds(8);
  EXPECT_EQ(outcome(), "available 1");

  // Passing true asks again even though the interval has just begun.
  Find<ZP::AppUpdates::Behaviours::AppUpdateChecker>()->CheckForUpdates(true);
  RunFrames();
  EXPECT_EQ(TakeRequests().size(), 1);
}

}  // namespace
}  // namespace pitwall
