/*
 * Boots the framework with fake ad and VR services and checks the order of its start, its waits,
 * its counts over several runs and its start-up message. The fakes take their answers from one
 * shared Script and write what they hear into it, so a test fills the Script after a restart and
 * before the boot. Boot goes all the way to the start scene, while Launch and ShowMessage stop
 * earlier, where the message can be examined.
 */
#include "engine/core/time.h"
#include "engine/net/url_opener.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"
#include "framework/analytics/event_tracking.h"
#include "framework/boot/routine_host.h"
#include "framework/boot/startup_ui.h"
#include "framework/settings/zp_settings.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/attribution_service.h"
#include "services/promotion/promotion_sdk.h"
#include "support/framework_test.h"

namespace pitwall {
namespace {

using namespace Zephron;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the stand-ins for the higher floors are to answer, and what they have heard.
struct Script {
  // Both times are moments on the real clock, not durations. At 0 the fake is ready from the
  // beginning.
  double adsReadyAt = 0;
  double adLoadedAt = 0;
  std::string runtime;
  std::vector<std::string> heard;
};

// Keeps nothing itself: boot creates the component, so a test has no hold on it beforehand and
// talks to it through the Script.
class FakeAds : public Component, public AdService {
 public:
  static void Describe(TypeInfo& type) {
    // Boot reaches these three by their names, so the names must match what it calls.
    type.Action("SystemInit", &FakeAds::SystemInit);
    type.Action("CacheAdStartUp", &FakeAds::Cache);
    type.Action("OnZpReady", &FakeAds::Ready);
  }
  bool AreAdsInitialized() override { return Time::RealNow() >= Slot<Script>().adsReadyAt; }
  bool IsLoadingAd() override { return Time::RealNow() < Slot<Script>().adLoadedAt; }
  void InitCrossPromos() override { Hear("promos"); }
  void NotifyAppPaused(bool paused) override { Hear(paused ? "paused" : "resumed"); }

 private:
  static void Hear(std::string what) { Slot<Script>().heard.push_back(std::move(what)); }
  void SystemInit(Object& settings) {
    // Notes which services exist at this moment. With the ads made after analytics and before
    // play, the text reads "analytics:true play:false", which pins the order of creation.
    Hear(fmt::format("{} analytics:{} play:{}", settings.name, !!ZpApi::Analytics(), !!ZpApi::Play()));
  }
  void Cache() { Hear("cache"); }
  void Ready() { Hear("ready"); }
};

// VR counts as enabled in all the boot tests, but the runtime's name is empty unless a test sets
// it.
class FakeVR : public Component, public VRService {
  bool IsVREnabled() override { return true; }
  std::string vrSystem() override { return Slot<Script>().runtime; }
};

class FakeViewer : public Component, public VRViewer {
  Object& ViewerObject() override { return GetObject(); }
  void ShowInWorld(Canvas&) override { Slot<Script>().heard.push_back("in world"); }
};

class BootTest : public FrameworkTest {
 protected:
  void OnEngineStarted() override {
    FrameworkTest::OnEngineStarted();
    // The fakes go in under the names by which boot asks for its services. FakeViewer needs no
    // entry, because its test adds it by type.
    Slot<ComponentTypes>().Add<FakeAds>("Ads");
    Slot<ComponentTypes>().Add<FakeVR>("VRSystem");
  }

  // Taking the events empties the service, so a second call returns just what came later.
  static std::vector<std::string> Views() {
    std::vector<std::string> names;
    for (const Json& event : Slot<AttributionService>().TakeEvents()) names.push_back(event["name"]);
    return names;
  }

  /// Up to the start-up message.
  StartupUI& ShowMessage(std::vector<BuildProfile::DefaultLocalVariable> variables = {}) {
    // The message text is what makes the start-up screen hold the start; a launch without one
    // passes it by.
    variables.push_back({"zp_msg_text", "Hello"});
    Launch({.variables = variables});
    RunSeconds(3);
    return *Find<StartupUI>();
  }
};

TEST_F(BootTest, MakesEachServiceOnceAndInOrderThenOpensTheStartScene) {
  // Reappears as "system-memory" in the boot event below.
  Slot<Device>().memoryMegabytes = 2048;
  Boot();
  // With the ads ready from the beginning, none of the waits may cost time.
  EXPECT_LT(Time::RealNow(), 1);
  std::vector<std::string> services;
  for (const Object* child : ZpApi::Instance()->GetObject().Children()) {
    // The brackets mark the services among the children, and other children are passed over.
    if (child->name.starts_with('[')) services.push_back(child->name);
  }
  EXPECT_THAT(services, ElementsAre("[settings]", "[analytics]", "[ads]", "[play]", "[notifications]", "[vr]"));
  EXPECT_THAT(Slot<Script>().heard, ElementsAre("[settings] analytics:true play:false", "promos", "cache", "ready"));
  // Compared as a whole, so one more event during boot, or one more field, fails here.
  EXPECT_EQ(ToText(Slot<AnalyticsService>().TakeEvents()),
            R"([{"name":"zp.boot","data":{"bp-name":"desktop","tv":false,"app-version":"v1.0.0","boot-count":1,)"
            R"("update-count":0,"system-memory":2048}}])");
  EXPECT_EQ(Slot<PromotionSdk>().GetState(), PromotionSdk::State::Disabled);
  EXPECT_EQ(ZpApi::adID().size(), 36);
  EXPECT_EQ(Find<StartupUI>(), nullptr);
  EXPECT_FALSE(ZpApi::DidShowStartMessage());
  EXPECT_THAT(log.Lines(LogLevel::Warning), IsEmpty());

  const ZpApi* first = ZpApi::Instance();
  LoadScene(R"(<Object><ZpApi startScene="main_menu"/></Object>)");
  // The three seconds leave a wrongly active second object enough time to open its scene.
  EXPECT_FALSE(ReachesScene("main_menu", 3)) << "a second boot object stays inert";
  EXPECT_EQ(ZpApi::Instance(), first);
}

TEST_F(BootTest, TheWaitsForAdsShareOneBudget) {
  // The budget for both waits together is 21 seconds. Ads ready at 3 and loaded at 6 cost 6, not
  // 9, because both are moments on one clock. Ads ready at 10 that never load cost 21, not 31: the
  // second wait gets the 11 seconds that the first one left.
  const struct {
    double adsReadyAt, adLoadedAt, waits;
  } cases[] = {{3, 0, 3}, {3, 6, 6}, {999, 0, 21}, {10, 999, 21}, {999, 999, 21}};
  for (const auto& [adsReadyAt, adLoadedAt, waits] : cases) {
    Restart();
    // The members that are not named here become empty again, so `heard` starts afresh for this
    // case.
    Slot<Script>() = {adsReadyAt, adLoadedAt};
    Boot();
    EXPECT_NEAR(Time::RealNow(), 1.1 + waits, 0.4) << adsReadyAt << ' ' << adLoadedAt;
    // The caching request goes out even when the ads never became ready.
    EXPECT_THAT(Slot<Script>().heard, testing::Contains("cache"));
  }
}

TEST_F(BootTest, CountsRunsAndUpdatesAndKeepsTheUserId) {
  const struct {
    const char* version;
    bool first, update;
    int updates;
  } runs[] = {{"1.0", true, false, 0}, {"1.0", false, false, 0}, {"1.1", false, true, 1}, {"1.1", false, false, 1}};
  std::set<std::string> ids;
  // The count is raised inside the expectation below, so the four runs expect boot counts of 1 to
  // 4.
  for (int count = 0; const auto& run : runs) {
    Restart();
    UseProfile(Json::object(), run.version);
    Boot();
    // Another version given in mid-session must not count as a run or an update, so the numbers
    // below stay as the boot left them.
    ZpApi::UpdateSessionData("9");
    EXPECT_EQ(
        std::tuple(ZpApi::GetBootCount(), ZpApi::IsFirstSession(), ZpApi::IsUpdateSession(), ZpApi::GetUpdateCount()),
        std::tuple(++count, run.first, run.update, run.updates));
    ids.insert(ZpApi::GetGeneratedUserId());
  }
  // A set with one element proves that the four runs had the same id. The middle part has four to
  // six digits without a leading zero.
  EXPECT_THAT(ids, ElementsAre(testing::MatchesRegex("1898553600x[1-9][0-9]{3,5}x[0-9]{1,4}")));
  EXPECT_EQ(Slot<Preferences>().GetString("[zephron].first-version"), "1.0");
}

TEST_F(BootTest, AMissingAssetOrProfileIsLoggedAndTheGameGoesOn) {
  // In turn: an empty asset, one that names no profile, and one whose profile does not exist. The
  // last two give the same line.
  const std::pair<const char*, const char*> cases[] = {
      {"", "FrameworkSettings NOT found!"},
      {R"({"appVersion": "2"})", "No BuildProfile is set!"},
      {R"({"currentBuildProfile": "lost"})", "No BuildProfile is set!"},
  };
  for (const auto& [asset, line] : cases) {
    Restart();
    // Without this, the third case would pass on the line that the second one left.
    log.Clear();
    AddFile("Settings/FrameworkSettings.json", asset);
    Boot();
    EventTracking::NotifyMainMenu();
    EXPECT_TRUE(log.Contains(line)) << asset;
    // With no profile to ask, a flag reads as false and the store as Other.
    EXPECT_FALSE(zpSettings::HasBuildFlag("quitButton"));
    EXPECT_EQ(ZpApi::Settings()->GetTargetStore(), TargetStore::Other);
  }
}

TEST_F(BootTest, RefusesAnUnknownOrBrokenProfileAndAnUnknownScene) {
  // Both files are valid JSON. What is refused is a misspelt field in the first and an unknown
  // enum value in the second.
  AddFile("profiles/typo.json", R"({"gazeTim": 1})");
  AddFile("profiles/type.json", R"({"vr": "Goggles"})");
  using testing::HasSubstr;
  EXPECT_THAT(Configure({.profile = "watch"}).error().message,
              HasSubstr("desktop, phone, phone-vr, phone-vr-lens, tv"));
  EXPECT_THAT(Configure({.profile = "typo"}).error().message, HasSubstr("no field \"gazeTim\""));
  EXPECT_THAT(Configure({.profile = "type"}).error().message, HasSubstr("\"vr\" cannot be \"Goggles\""));
  EXPECT_THAT(Configure({.startScene = "nowhere"}).error().message, HasSubstr("nowhere"));
}

TEST_F(BootTest, AttributionHearsOfScenesSegmentsAndResumesOnlyWithAnId) {
  for (const std::string id : {"", "app7"}) {
    Restart();
    UseProfile({{"attributionId", id}, {"defaultVariables", {{"zp_user_segment", "fans"}}}});
    Boot();
    engine->SetPaused(true);
    engine->SetPaused(false);
    RunSeconds(1.2f);
    EXPECT_EQ(Slot<AttributionService>().appId, id);
    // Views is taken once per round, after the resume. The parentheses around the braced list keep
    // the macro from splitting it at its commas.
    EXPECT_EQ(Views(), id.empty() ? std::vector<std::string>()
                                  : (std::vector<std::string>{"@SEG@fans", "scene_loaded", "resume_app"}));
    // The ad service hears of the resume in both rounds, with an id or without.
    EXPECT_EQ(Slot<Script>().heard.back(), "resumed");
  }
}

TEST_F(BootTest, OneVRRuntimeIsQuitOnlyWithADelay) {
  Slot<Script>().runtime = "oculus";
  Boot();
  ZpApi::QuitApp();
  EXPECT_FALSE(Engine::IsQuitting());
  // With game time standing still, the delay of one second can pass only on the real clock.
  Time::SetScale(0);
  ZpApi::Instance()->QuitWithDelay(1);
  EXPECT_TRUE(RunUntil(Engine::IsQuitting, 1.1f));
}

TEST_F(BootTest, WithoutABootObjectTheRoutineHostIsMadeAnewForEachScene) {
  using ZP::Internal::InternalUtil;
  // The reference does not keep the component alive; it turns false once loading a scene has
  // destroyed the host.
  const Ref<Component> host = &InternalUtil::GetRuntimeBehaviour();
  LoadScene("");
  EXPECT_FALSE(host);
  EXPECT_EQ(InternalUtil::GetRuntimeBehaviour().GetObject().name, "[zp-runtime]");
  Boot();
  // Once there is a boot object, it serves as the host itself and no "[zp-runtime]" is needed.
  EXPECT_EQ(&InternalUtil::GetRuntimeBehaviour(), ZpApi::Instance());
}

TEST_F(BootTest, TheStartMessageHoldsTheStartUntilItIsConfirmed) {
  // The second run shows that confirming the message does not silence it for good, and that the
  // count of confirmations survives a restart.
  for (const int run : {1, 2}) {
    Restart();
    // "big" is no number, so the text stays at size 14.
    StartupUI& screen = ShowMessage({{"zp_msg_fontsize", "big"}, {"zp_msg_moreurl", "https://example.org/p"}});
    EXPECT_EQ(Slot<Scenes>().Current(), "boot");
    EXPECT_TRUE(ZpApi::DidShowStartMessage());
    EXPECT_EQ(screen.uiTxtMsg->GetText(), "Hello");
    EXPECT_EQ(screen.uiTxtMsg->size, 14);
    EXPECT_EQ(Slot<EventSystem>().Focus(), screen.buttonOK);

    // The More button opens the address but leaves the message up, which is why OK can still be
    // pressed afterwards.
    Slot<EventSystem>().Submit(*screen.buttonMore);
    EXPECT_THAT(Slot<UrlOpener>().Opened(), ElementsAre("https://example.org/p"));
    Slot<EventSystem>().Submit(*screen.buttonOK);
    EXPECT_TRUE(ReachesScene("main_menu", 0.2f));
    EXPECT_EQ(Slot<Preferences>().GetInt("[zephron].msg-ok-count"), run);
  }
}

TEST_F(BootTest, TheUpdateStyleSwapsTheButtonsAndEscapeQuitsOnlyAtTheMessage) {
  // The style goes by its exact case: "Update" is not recognised, so this is the OK button's usual
  // colour. Under "update" the other button wears it.
  const Color usual = ShowMessage({{"zp_msg_style", "Update"}}).buttonOK->fill;
  EXPECT_FALSE(Find<StartupUI>()->buttonMore->IsLive()) << "there is no address";
  Restart();
  EXPECT_EQ(ShowMessage({{"zp_msg_style", "update"}}).buttonMore->fill, usual);
  Tap(Key::Escape);
  EXPECT_TRUE(Engine::IsQuitting());

  Restart();
  // No message text this time, so the same key press has nothing to refuse and the game goes on.
  Launch();
  Tap(Key::Escape);
  EXPECT_FALSE(Engine::IsQuitting());
}

TEST_F(BootTest, InVRTheScreenHangsInFrontOfTheViewer) {
  UseProfile({{"defaultVariables", {{"zp_msg_text", "Hello"}}}});
  Launch();
  // Made after Launch, since loading the boot scene would destroy an object that was made before
  // it.
  Object& viewer = Object::Create("viewer");
  viewer.Add<FakeViewer>();
  RunSeconds(2);
  const Object& screen = Find<StartupUI>()->GetObject();
  // The screen becomes a child of the viewer's object, so its position and scale are relative to
  // the viewer and it moves along with it.
  EXPECT_EQ(screen.Parent(), &viewer);
  EXPECT_EQ(screen.LocalPosition(), Vec3(0, 0, 600));
  EXPECT_EQ(screen.LocalScale(), Vec3(0.5f));
  EXPECT_THAT(Slot<Script>().heard, testing::Contains("in world"));
  EXPECT_TRUE(ZpApi::DidShowStartMessage());
}

}  // namespace
}  // namespace pitwall
