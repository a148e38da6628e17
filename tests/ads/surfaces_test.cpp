// Billboards, the corner ad, the badge and the ad cube, with small providers of the tests' own.

#include "ads/ads_test.h"
#include "ads/surfaces/billboard_ad.h"
#include "ads/surfaces/billboard_ad_provider.h"
#include "ads/surfaces/corner_ad.h"
#include "ads/surfaces/in_scene_ad_cube.h"
#include "ads/surfaces/ui_badge_ad.h"
#include "ads/zp_ads.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace pitwall {
namespace {

using namespace ZP::Ads::Behaviours;
using Zephron::InSceneAdCube;
using Zephron::Internal::CubeEventType;

/// What the scene heard, in order: "name:event".
struct Heard {
  std::vector<std::string> lines;
};

// The scene's events and the test providers' own calls go into this one list, so a test can check
// their order against each other.
void Hear(std::string line) { Slot<Heard>().lines.push_back(std::move(line)); }

/// Writes down the events that a scene sends it.
class Ear : public Component {
 public:
  // Makes the method callable from scene text: "#ear.Hear(loading)" finds the object named ear and
  // passes it the word in brackets.
  static void Describe(TypeInfo& type) { type.Action("Hear", &Ear::Note); }
  void Note(std::string what) { Hear(std::move(what)); }
};

/// A billboard provider with a price and an answer set in the scene.
class TestBillboardProvider : public BillboardAdProvider {
 public:
  static void Describe(TypeInfo& type) {
    type.Field("cpm", &TestBillboardProvider::cpm);
    type.Field("fills", &TestBillboardProvider::fills);
    type.Field("answers", &TestBillboardProvider::answers);
    type.Field("label", &TestBillboardProvider::label);
  }
  int cpm = 0;
  bool fills = false;
  // When false, LoadAd() never calls back and the billboard is left waiting, which the test of the
  // time limit needs.
  bool answers = true;
  bool label = true;

  int Init(BillboardAd&) override { return cpm; }
  // The answer comes within the call itself, so a whole row of refusals can be worked through in a
  // few frames.
  void LoadAd(std::function<void(bool)> completed) override {
    Hear("try " + GetObject().name);
    if (answers) completed(fills);
  }
  bool IsInteractable() override { return false; }
  std::string GetProviderName() override { return GetObject().name; }
  bool RequiresAdLabel() override { return label; }
  // Lets a test ask directly for the price that the base class works out from the settings, with a
  // default to fall back on.
  int Configured(int defaultCpm) { return GetCpmConfig(defaultCpm); }
};

class SurfacesTest : public AdsTest {
 protected:
  // Scene text names components by these strings, so the test types are registered as the engine
  // starts, before a test loads a scene that uses them.
  void OnEngineStarted() override {
    AdsTest::OnEngineStarted();
    Slot<ComponentTypes>().Add<Ear>("Ear");
    Slot<ComponentTypes>().Add<TestBillboardProvider>("TestBillboardProvider");
  }
  /// A billboard with these fields and what goes below it; its events are heard as "ready", "failed" and so on.
  void PlaceBillboard(std::string_view fields, std::string_view children) {
    TheAds();  // the framework first, so that its start-up is not among the events
    // The fields land inside the BillboardAd tag and the children beside the label, so a
    // "Providers" object passed in becomes a direct child of the board.
    LoadScene(fmt::format(R"x(<Object name="ear"><Ear/></Object>
        <Object name="board"><BillboardAd {} adLabelOverlay="#label" OnLoading="#ear.Hear(loading)"
                                 OnAdReady="#ear.Hear(ready)" OnAdFailed="#ear.Hear(failed)"/>
          <Object name="label"/>{}</Object>)x",
                          fields, children));
  }
  static std::vector<std::string>& Lines() { return Slot<Heard>().lines; }
};

// Prices run 20, 10, 5, 5, and the two equal ones are tried in scene order. The second of them
// fills, which ends the search, so "free" is never tried although it would fill too.
TEST_F(SurfacesTest, ProvidersAreTriedByPriceHighestFirstUntilOneFills) {
  PlaceBillboard("", R"x(<Object name="Providers">
      <Object name="five"><TestBillboardProvider cpm="5"/></Object>
      <Object name="ten"><TestBillboardProvider cpm="10"/></Object>
      <Object name="out"><TestBillboardProvider cpm="-1" fills="true"/></Object>
      <Object name="other five"><TestBillboardProvider cpm="5" fills="true" label="false"/></Object>
      <Object name="twenty"><TestBillboardProvider cpm="20"/></Object>
      <Object name="free"><TestBillboardProvider cpm="0" fills="true"/></Object>
    </Object>)x");
  TakeEventNames();
  RunFrames(5);
  EXPECT_THAT(Lines(), testing::ElementsAre("loading", "try twenty", "try ten", "try five", "try other five", "ready"));
  EXPECT_FALSE(Named("label").IsActive());  // that provider needs no label
  EXPECT_THAT(TakeEventNames(), testing::ElementsAre("zp.show-billboard", "zp.ad-impression"));
}

TEST_F(SurfacesTest, ABillboardThatNobodyFillsFails) {
  // In turn: a provider that refuses, an empty "Providers", a willing provider that is not below
  // an object of that name, and no children at all.
  const char* cases[] = {
      R"x(<Object name="Providers"><Object name="no"><TestBillboardProvider/></Object></Object>)x",
      R"x(<Object name="Providers"/>)x",
      R"x(<Object name="elsewhere"><Object name="yes"><TestBillboardProvider fills="true"/></Object></Object>)x", ""};
  for (const char* children : cases) {
    SCOPED_TRACE(children);
    // The engine is not restarted between the cases, so the list would still hold what the case
    // before left in it.
    Lines().clear();
    PlaceBillboard("", children);
    TakeEventNames();
    RunFrames(5);
    // Only the first and last lines are compared, because the case with a refusing provider also
    // hears "try no" between them.
    EXPECT_EQ(Lines().front(), "loading");
    EXPECT_EQ(Lines().back(), "failed");
    EXPECT_THAT(TakeEventNames(), testing::IsEmpty());
  }
  Lines().clear();
  PlaceBillboard(R"x(placementTag="")x", R"x(<Object name="Providers"/>)x");
  RunFrames(2);
  EXPECT_THAT(Lines(), testing::ElementsAre("loading", "failed"));
  EXPECT_TRUE(log.Contains("Billboard Placement not set"));
}

TEST_F(SurfacesTest, WhenABillboardLoads) {
  const char* providers = R"x(<Object name="Providers"><Object name="p"><TestBillboardProvider fills="true"/></Object>
                             </Object>)x";
  PlaceBillboard(R"x(showMode="Manual")x", providers);
  RunFrames(5);
  EXPECT_THAT(Lines(), testing::IsEmpty());
  // Nothing loads by itself in manual mode. The second call comes while the first is still under
  // way and must not start another load, so each line is heard once.
  Named("board").Get<BillboardAd>()->LoadBillboard();
  Named("board").Get<BillboardAd>()->LoadBillboard();
  RunFrames(2);
  EXPECT_THAT(Lines(), testing::ElementsAre("loading", "try p", "ready"));

  Lines().clear();
  PlaceBillboard(R"x(showMode="Delay" delay="2")x", providers);
  // The two runs stop at 1.9 s and 2.1 s, on either side of the delay of 2 s.
  RunSeconds(1.9f);
  EXPECT_THAT(Lines(), testing::IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(Lines(), testing::ElementsAre("loading", "try p", "ready"));

  // The limit itself counts as near enough: at 50.0 the billboard loads, at 50.1 it does not.
  for (const float away : {50.0f, 50.1f}) {
    Lines().clear();
    PlaceBillboard(R"x(showMode="Distance" distance="50")x", providers);
    Object& camera = *(*Instantiate("sets/stage"))->FindChild("camera");
    // The camera is moved off the board along one axis, so the distance between them is exactly
    // the value under test.
    camera.SetPosition(Named("board").Position() + Vec3(0, 0, away));
    RunFrames(3);
    EXPECT_EQ(Lines().empty(), away > 50) << away;
  }
}

// A range counts only if its low and high differ: 3 and 7 give a price from 3 to 7, while 3 and 3
// give way to the single price 9. A high of -1 without a low gives way to it as well. With no
// setting, or with text that is not a number, the default 7 stands. The last case reaches the
// largest int, where adding one to the high end would overflow.
TEST_F(SurfacesTest, APriceComesFromTheSettings) {
  const struct {
    Json settings;
    int low, high;
  } cases[] = {{Json::object(), 7, 7},
               {{{"zp_p_cpm", "12"}}, 12, 12},
               {{{"zp_p_cpm", "twelve"}}, 7, 7},
               {{{"zp_p_cpmlow", "3"}, {"zp_p_cpmhigh", "7"}}, 3, 7},
               {{{"zp_p_cpmlow", "3"}, {"zp_p_cpmhigh", "3"}, {"zp_p_cpm", "9"}}, 9, 9},
               {{{"zp_p_cpmhigh", "-1"}, {"zp_p_cpm", "9"}}, 9, 9},
               {{{"zp_p_cpmlow", "2147483646"}, {"zp_p_cpmhigh", "2147483647"}}, 2147483646, 2147483647}};
  for (const auto& [settings, low, high] : cases) {
    SCOPED_TRACE(settings.dump());
    profile = {{"defaultVariables", settings}};
    Restart();
    // The provider takes its name from its object, and the settings use that name in lower case:
    // "P" is looked up as "zp_p_cpm".
    LoadScene(R"x(<Object name="P"><TestBillboardProvider/></Object>)x");
    // A range may give a different price at each call, so one draw would say little about its
    // bounds.
    for (int draw = 0; draw < 20; ++draw) {
      const int cpm = Named("P").Get<TestBillboardProvider>()->Configured(7);
      EXPECT_GE(cpm, low);
      EXPECT_LE(cpm, high);
    }
  }
}

TEST_F(SurfacesTest, WaitingForBillboardsEndsWhenAllHaveAnsweredOrTheTimeIsUp) {
  // With no billboard in the scene there is nothing to wait for, and OnReady comes at once.
  LoadScene(R"x(<Object name="ear"><Ear/></Object>
               <Object name="wait"><WaitBillboardAds OnReady="#ear.Hear(all)"/></Object>)x");
  RunFrames();
  EXPECT_THAT(Lines(), testing::ElementsAre("all"));

  Lines().clear();
  // These billboards have no providers and cannot fill. A failure counts as an answer too, and
  // "all" is heard once for the three of them.
  LoadScene(R"x(<Object name="ear"><Ear/></Object>
               <Object><BillboardAd/></Object><Object><BillboardAd/></Object><Object><BillboardAd/></Object>
               <Object name="wait"><WaitBillboardAds OnReady="#ear.Hear(all)"/></Object>)x");
  RunFrames(2);
  EXPECT_THAT(Lines(), testing::ElementsAre("all"));

  Lines().clear();
  PlaceBillboard("", R"x(<Object name="Providers"><Object name="p"><TestBillboardProvider answers="false"/></Object>
                        </Object><Object name="wait"><WaitBillboardAds OnReady="#ear.Hear(all)"/></Object>)x");
  // The provider never answers, so only the time limit can end the wait; it falls between 7.9 s
  // and 8.1 s. The billboard itself reports neither ready nor failed.
  RunSeconds(7.9f);
  EXPECT_THAT(Lines(), testing::ElementsAre("loading", "try p"));
  RunSeconds(0.2f);
  EXPECT_THAT(Lines(), testing::ElementsAre("loading", "try p", "all"));
}

TEST_F(SurfacesTest, TheTracksideBillboardsKeepTheirPictures) {
  LoadScene(R"x(<Object name="ear"><Ear/></Object>
               <Prefab name="board" source="tracks/billboard" art="veltrix"/>)x");
  BillboardAd& board = *Named("board").Get<BillboardAd>();
  // The board comes from a prefab, so its events are connected in code, and this has to happen
  // before LoadBillboard() or "loading" could be missed.
  board.OnLoading.Connect(Named("ear"), [] { Hear("loading"); });
  board.OnAdFailed.Connect(Named("ear"), [] { Hear("failed"); });
  board.LoadBillboard();
  TakeEventNames();
  RunFrames(3);
  // The outside services' adapters below "Providers" all refuse.
  EXPECT_EQ(board.GetRootProviders()->Children().size(), 5u);
  // The five children exist, but a provider that refuses does not get into this list. The load
  // therefore has nobody to try and goes from "loading" to "failed".
  EXPECT_THAT(board.Providers(), testing::IsEmpty());
  EXPECT_THAT(Lines(), testing::ElementsAre("loading", "failed"));
  // A failed load must leave the board standing, since its own picture is what the player then
  // sees.
  EXPECT_TRUE(Named("board").IsActive());
  EXPECT_THAT(TakeEventNames(), testing::IsEmpty());
}

TEST_F(SurfacesTest, TheCornerAdAsksAndThenWaitsForever) {
  LoadScene(R"x(<Object name="ear"><Ear/></Object>
               <Object><CornerAd OnLoad="#ear.Hear(load)" OnLoadComplete="#ear.Hear(complete)"
                                 OnShow="#ear.Hear(show)" OnFail="#ear.Hear(fail)"/></Object>)x");
  // In five seconds neither completion, show nor failure is heard, and the state stays at Loading.
  RunSeconds(5);
  EXPECT_THAT(Lines(), testing::ElementsAre("load"));
  EXPECT_EQ(ZP::Ads::API::zpAds::GetLayoutAdState(ZP::Ads::API::LayoutAdType::CornerAd),
            ZP::Ads::API::AdState::Loading);

  Lines().clear();
  // The engine keeps running, so the request made in the first scene is still open here. This
  // corner ad does not ask again and therefore hears no OnLoad.
  LoadScene(R"x(<Object name="ear"><Ear/></Object>
               <Object><CornerAd loadOnStart="false" OnLoad="#ear.Hear(load)" OnShow="#ear.Hear(show)"/></Object>)x");
  RunSeconds(1);
  EXPECT_THAT(Lines(), testing::IsEmpty());  // waiting for the load that the first asked for
}

TEST_F(SurfacesTest, ABadgeHidesItselfAndAPictureDoesNotShowItAgain) {
  LoadScene(R"x(<Canvas><Image name="badge"><UIBadgeAd imgBadge="#"/></Image></Canvas>)x");
  RunFrames();
  auto& badge = *Named("badge").Get<ZP::Ads::Behaviours::implementation::UIBadgeAd>();
  EXPECT_FALSE(Named("badge").IsActive());
  badge.OnAttachSprite(nullptr);
  // Attaching a null sprite still marks the badge as loaded, but it does not make the object
  // active again.
  EXPECT_TRUE(badge.IsLoaded());
  EXPECT_FALSE(Named("badge").IsActive());
}

/// A cube provider that builds a plain object and reports what it is told.
class TestCubeProvider : public Zephron::Internal::IInSceneCubeProvider {
 public:
  bool CanCreate(InSceneAdCube&) override { return true; }
  void Create(InSceneAdCube& cube, EventCallback events) override {
    Hear("create");
    // The callback is kept instead of being used at once, so the test decides when the cube is
    // ready and can look at the time before that.
    report = std::move(events);
    built = &Object::Create("cube", &cube.GetObject());
  }
  void Refresh(InSceneAdCube&, Object&) override { Hear("refresh"); }
  void Pause(InSceneAdCube&, Object&, bool pause) override { Hear(pause ? "pause" : "resume"); }
  void Release(InSceneAdCube&, Object&) override { Hear("release"); }
  std::string GetProviderName() override { return "testcube"; }
  // Valid only after Create(), which sets both the callback and the object passed to it.
  void Send(CubeEventType type) { report(*built, type); }

  EventCallback report;
  // Not owned: the object is a child of the cube's object. The pointer is not cleared in
  // Release(), so it must not be followed after that.
  Object* built = nullptr;
};

TEST_F(SurfacesTest, ACubeWithoutProvidersFailsAtEveryEnable) {
  LoadScene(R"x(<Object name="ear"><Ear/></Object>
               <Object name="cube"><InSceneAdCube OnFailed="#ear.Hear(failed)" showWhileLoading="#spinner"/>
                 <Object name="dummy"/><Object name="spinner"/></Object>)x");
  RunFrames();
  // The failure ends the loading, and with it the time for which the spinner is shown.
  EXPECT_FALSE(Named("spinner").IsActive());
  Named("cube").SetActive(false);
  Named("cube").SetActive(true);
  Slot<World>().NotifyPause(true);
  Slot<World>().NotifyPause(false);
  RunFrames();
  // One failure belongs to the load, one to switching the object off and on, and one to the pause
  // and its end.
  EXPECT_THAT(Lines(), testing::ElementsAre("failed", "failed", "failed"));
  // The placeholder child is gone even though no provider ever built a cube in its place.
  EXPECT_EQ(Named("cube").FindChild("dummy"), nullptr);
}

TEST_F(SurfacesTest, ACubeFollowsItsProvidersEvents) {
  auto provider = std::make_shared<TestCubeProvider>();
  // The provider has to be in the shared list before the scene loads, because the cube looks for
  // one as it starts. The test keeps its own pointer so that it can send events later.
  InSceneAdCube::Providers().push_back(provider);
  LoadScene(R"x(<Object name="ear"><Ear/></Object><Object name="music"><AudioSource/></Object><Object name="hud"/>
               <Object name="cube"><InSceneAdCube OnLoaded="#ear.Hear(loaded)" OnExpand="#ear.Hear(expand)"
                                                  OnClose="#ear.Hear(close)" OnDestroy="#ear.Hear(destroy)"
                                                  showWhileLoading="#spinner" hideWhileExpanded="#hud"
                                                  audioMuteWhileExpanded="#music"/>
                 <Object name="spinner"/></Object>)x");
  RunFrames();
  // Create() has been called but CubeReady has not been sent, so the cube still counts as loading.
  EXPECT_TRUE(Named("spinner").IsActive());
  Named("cube").SetPosition({1, 2, 3});
  RunFrames();  // no cube yet: nothing to refresh
  TakeEventNames();
  provider->Send(CubeEventType::CubeReady);
  EXPECT_FALSE(Named("spinner").IsActive());
  // The list was emptied just before the event, so this shows that the impression is counted when
  // the cube is ready and not when it is created.
  EXPECT_THAT(TakeEventNames(), testing::ElementsAre("zp.show-inscene", "zp.ad-impression"));
  Named("cube").SetPosition({1, 2, 4});
  // Two frames run after a single move and only one refresh may follow: the cube reacts to the
  // change of position, not to each frame.
  RunFrames(2);
  provider->Send(CubeEventType::Expand);
  EXPECT_FALSE(Named("hud").IsActive());
  EXPECT_TRUE(Named("music").Get<AudioSource>()->mute);
  provider->Send(CubeEventType::Close);
  EXPECT_TRUE(Named("hud").IsActive());
  EXPECT_FALSE(Named("music").Get<AudioSource>()->mute);
  Slot<World>().NotifyPause(true);
  // Sent while the game is paused: the cube must still pass on the event and then release what the
  // provider built.
  provider->Send(CubeEventType::Destroy);
  // The single "refresh" comes from the second move; the first, made before the cube was ready,
  // leaves no line.
  EXPECT_THAT(Lines(),
              testing::ElementsAre("create", "loaded", "refresh", "expand", "close", "pause", "destroy", "release"));
}

/// A VR runtime that the test switches, and the input layer's touch-as-gaze, which only needs to be found by name.
struct Headset {
  bool on = false;
};
class SwitchedVR : public Component, public Zephron::VRService {
  // Reads the shared switch at each call, so a test can turn VR on and off in the middle of a
  // scene without having to find this component.
  bool IsVREnabled() override { return Slot<Headset>().on; }
  std::string vrSystem() override { return "split"; }
};
class TouchAsGaze : public Component {};

class CubeInVRTest : public SurfacesTest {
 protected:
  void OnEngineStarted() override {
    SurfacesTest::OnEngineStarted();
    // The names given here are the ones looked up, so they differ from the class names on purpose.
    Slot<ComponentTypes>().Add<SwitchedVR>("VRSystem");
    Slot<ComponentTypes>().Add<TouchAsGaze>("TouchMouseAsGaze");
  }
};

TEST_F(CubeInVRTest, SwitchingVROnWhileACubeIsShownRefreshesItOnceAndEndsTouchAsGaze) {
  auto provider = std::make_shared<TestCubeProvider>();
  InSceneAdCube::Providers().push_back(provider);
  TheAds();
  LoadScene(R"x(<Object name="placeholder"><InSceneAdCube/></Object>)x");
  RunFrames();
  provider->Send(CubeEventType::CubeReady);
  // The scene text does not mention this component; the cube has added it to its own object.
  const auto* touch = Named("placeholder").Get<TouchAsGaze>();
  ASSERT_TRUE(touch);  // touch acts as gaze while VR is off
  EXPECT_TRUE(touch->IsEnabled());

  // Drops the "create" from the start, so that only what the switch to VR causes is left to
  // compare.
  Lines().clear();
  Slot<Headset>().on = true;
  // Over three frames with VR on, one refresh is allowed, so the cube must act on the change and
  // not on the state.
  RunFrames(3);
  EXPECT_THAT(Lines(), testing::ElementsAre("refresh"));
  EXPECT_FALSE(touch->IsEnabled());
  Slot<Headset>().on = false;
  RunFrames();
  // The same component is switched back on, and the pointer taken before the change stays good
  // throughout.
  EXPECT_TRUE(touch->IsEnabled());
}

}  // namespace
}  // namespace pitwall
