/*
 * Sends game and framework events through a started test engine and compares what reached the
 * services with exact text. The tests of event content go through Sent, which brings the framework
 * up, empties the analytics service, runs the given function and returns what it caused. The other
 * tests look at state that outlives a call: ratings kept over a restart, the event file on disk
 * and the game's random generator. Key order is part of the expected texts, so reordering an
 * event's fields breaks them.
 */
#include "framework/analytics/analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "framework/analytics/event_tracking.h"
#include "framework/boot/zp_api.h"
#include "framework/framework_components.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/attribution_service.h"
#include "support/engine_test.h"

namespace pitwall {
namespace {

using namespace Zephron;
using testing::ElementsAre;

/// No boot scene: the framework comes up at its first use.
class AnalyticsTest : public EngineTest {
 protected:
  void OnEngineStarted() override { AddFrameworkComponents(Slot<ComponentTypes>()); }

  /// Each event that `send` causes, as its name and its data.
  static std::vector<std::string> Sent(const std::function<void()>& send) {
    // Init and the first TakeEvents come before `send`, so events from the framework's own start
    // stay out of the result.
    ZpApi::Init();
    Slot<AnalyticsService>().TakeEvents();
    send();
    std::vector<std::string> events;
    for (const Json& event : Slot<AnalyticsService>().TakeEvents()) {
      // Swapping the quotes spares the expected texts their escapes: an event a with the data
      // {"n":1} becomes a{'n':1}.
      events.push_back(event["name"].get<std::string>() + ReplaceAll(ToText(event["data"]), "\"", "'"));
    }
    return events;
  }
};

TEST_F(AnalyticsTest, GameEventsCarryTheirKeysThenTheCommonOnes) {
  using T = EventTracking;
  T::SetProgressSource([] { return T::PlayerProgress{.level = 3, .seasonCount = 2}; });
  // Ends with the closing brace, so an expected text is the event's name, an opening brace, its
  // own keys and then this.
  const std::string common = "'Build':'desktop','Level':'3','CurrentSeason':'2'}";
  const std::string offerKeys = "'OfferID':'o1','Gen':'smart','Char':'boss','Payment':'Cash'," + common;
  // The name turns into the id großesale2: the capitals are lowered, the spaces and the # drop
  // out, and the ß stays.
  const T::Offer offer{"Große Sale #2", "o1", "smart", "boss", "Cash"};

  // Amounts are cut, not rounded: 2500.9 arrives as 2500 and 99.5 as 99. The same item
  // "D.Training" is 'd.training' when paid in cash but 'training' when paid in tokens. A loot pick
  // that costs 0 tokens is one event, while one that costs 10 also reports the tokens as spent.
  const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
      {[] { T::TrackEvent(""); }, {}},
      {[] { T::TrackAssestion(true, "x"); }, {}},
      {[] { T::TrackAssestion(false, "x"); }, {"vmDebug{'Build':'desktop','Info':'ASSERT-x','Number':-500}"}},
      {[] { T::NotifySpentCash("Car.Research.1", "Research", 2500.9f); },
       {"vmSpentCash{'Item':'research','Category':'Research','Amount':2500," + common}},
      {[] { T::NotifySpentCash("D.Training", "c", 1); },
       {"vmSpentCash{'Item':'d.training','Category':'c','Amount':1," + common}},
      {[] { T::NotifySpentTokens("D.Training", "c", 1); },
       {"vmSpentTokens{'Item':'training','Category':'c','Amount':1," + common}},
      {[] { T::NotifyLootSelect(true, 0); },
       {"vmDailyRewardsPick{'Build':'desktop','PickPurchased':0,'TokensSpent':0}"}},
      {[] { T::NotifyLootSelect(false, 10); },
       {"vmRaceRewardsPick{'Build':'desktop','PickPurchased':1,'TokensSpent':10}",
        "vmSpentTokens{'Item':'reward-pick','Category':'rewards','Amount':10," + common}},
      {[] { T::NotifySignManager("Technical", 99.5f, 1, 8); },
       {"vmManagerSign{'Type':'Technical','Salary':99,'SalarySlot':1,'Duration':8," + common}},
      {[&] { T::NotifyOfferCompleted(offer, true); },
       {"vmXOffer_großesale2_cnv{" + offerKeys, "vmOfferConfirm{'GroupID':'großesale2'," + offerKeys}},
      {[&] { T::NotifyOfferCompleted(offer, false); }, {"vmOfferSkip{'GroupID':'großesale2'," + offerKeys}},
  };
  for (const auto& [send, expected] : cases) EXPECT_EQ(Sent(send), expected);
  // The log has gathered the lines of all the cases, so this also shows that the others give no
  // warning.
  EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre("ASSERT-x (-500)"));
}

TEST_F(AnalyticsTest, AnImpressionIsTwoEventsAndAnUnknownKindIsAnInterstitial) {
  LoadScene("");
  EXPECT_THAT(Sent([] { ZpApi::Analytics()->TrackAdImpression("p", AdImpressionType::Experience, true); }),
              ElementsAre("zp.show-experience{'provider':'p','customer':'','scene':'test','scene-number':-1}",
                          "zp.ad-impression{'provider':'p','type':'interstitial','paid':true,'vrEnabled':false,"
                          "'scene':'test','customer':''}"));
  // One value below the enum and one above it. Just the first of the two events is compared, since
  // its name is what tells the kinds apart.
  for (const int kind : {-1, 9}) {
    EXPECT_THAT(Sent([&] { ZpApi::Analytics()->TrackAdImpression("p", AdImpressionType(kind), true); })[0],
                testing::StartsWith("zp.show-ad{"));
  }
}

TEST_F(AnalyticsTest, ASceneSendsAFrameworkEventAtItsStartAndFromItsButtons) {
  const std::vector<std::string> sent = Sent([this] {
    // The second object has a name but no action and the third an action but no name, so both stay
    // silent. The button refers to an object that comes after it in the text, and passes the event
    // name as the argument because that tracker has none of its own.
    LoadScene(R"xml(<Object><EasyTrackEvent actionAtStart="TrackEvent" eventName="zp.shop"/></Object>
                 <Object><EasyTrackEvent eventName="zp.unsent"/></Object>
                 <Object><EasyTrackEvent actionAtStart="TrackEvent"/></Object>
                 <Canvas><Button name="buy" onClick="#tracker.TrackEvent(zp.buy)"/></Canvas>
                 <Object name="tracker"><EasyTrackEvent/></Object>)xml");
    // The start events must be out before the click for the list to have the expected order.
    RunFrames();
    Named("buy").Get<Button>()->onClick.Invoke();
  });
  EXPECT_THAT(sent,
              ElementsAre("zp.shop{'scene':'test','scene-number':-1}", "zp.buy{'scene':'test','scene-number':-1}"));
}

TEST_F(AnalyticsTest, RatingsAreAveragedAcrossRuns) {
  // -1 stands for no rating yet.
  EXPECT_EQ(ZpApi::Analytics()->GetLastRating(), -1);
  ZpApi::Analytics()->TrackRating(4, "");
  EXPECT_EQ(Slot<AttributionService>().TakeEvents()[0]["name"], "@RAT@default@4");
  Restart();
  // The 4 from before the restart and this 2 give a count of 2 and an average of 3, although they
  // were given under different names.
  ZpApi::Analytics()->TrackRating(2, "race");
  EXPECT_EQ(ZpApi::Analytics()->GetRatingCount(), 2);
  EXPECT_EQ(ZpApi::Analytics()->GetAverageRating(), 3);
}

TEST_F(AnalyticsTest, TheEventFileStaysBelowItsCapAndKeepsTheLatest) {
  // Thirty events of just over 50,000 bytes make about 1.5 MB. The restarts before events 0, 10
  // and 20 make the cap hold for a file that was already there at the start, too.
  for (int i = 0; i < 30; ++i) {
    if (i % 10 == 0) Restart();
    EventTracking::NotifyView(std::to_string(i) + std::string(50'000, '.'));
  }
  const auto file = dataFolder.Path() / "analytics.jsonl";
  EXPECT_LE(file_size(file), Journal::kFileCap);
  // file_size throws when there is no such file, so this also demands that the journal has moved
  // older events aside.
  EXPECT_LE(file_size(dataFolder.Path() / "analytics.jsonl.old"), Journal::kFileCap);
  EXPECT_TRUE(Contains(*ReadFile(file), "\"29."));
}

TEST_F(AnalyticsTest, TheFirstEventLeavesTheGamesRandomNumbersAlone) {
  // A copy of the generator's state. A single number drawn while the first event brings the
  // framework up would make the two differ.
  const Random before = Random::Game();
  EventTracking::NotifyMainMenu();
  RunFrames(5);
  EXPECT_EQ(Random::Game(), before);
}

}  // namespace
}  // namespace pitwall
