/*
 * Places check components in small scenes and reads which outcomes they act on. Place puts a check
 * on the same object as a Witness, which writes T or F for each message it gets, so a whole
 * sequence of outcomes can be compared as one string. Running frames drives the checks, and the
 * last two tests follow values from a countdown through the binding receivers.
 */
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "framework/bindings/receivers.h"
#include "framework/checks/time_countdown_check.h"
#include "support/framework_test.h"

namespace pitwall {
namespace {

using namespace Zephron;

/// Spells out the outcomes that it is told of.
class Witness : public Component {
 public:
  static void Describe(TypeInfo& type) {
    // The outcome is a template argument because the actions take no parameters; each name gets a
    // function of its own.
    type.Action("Yes", &Witness::Note<'T'>);
    type.Action("No", &Witness::Note<'F'>);
  }
  template <char kOutcome>
  void Note() {
    heard += kOutcome;
  }

  // Belongs to the component, so it starts empty with each scene that is loaded.
  std::string heard;
};

class ChecksTest : public FrameworkTest {
 protected:
  void OnEngineStarted() override {
    FrameworkTest::OnEngineStarted();
    Slot<ComponentTypes>().Add<Witness>("Witness");
  }

  /// `check` is the element's name and its own fields. Its object is "check".
  void Place(std::string_view check, std::string_view others = {}, std::string_view whenTrue = "SendMessage") {
    // `check` comes straight after the opening bracket, so it can bring attributes along. The
    // target "#" without a name means the check's own object, where the Witness sits.
    LoadScene(fmt::format(R"(<Object name="check"><Witness/><{} whenTrue="{}" objectTrue="#" messageTrue="Yes"
                                 whenFalse="SendMessage" objectFalse="#" messageFalse="No"/></Object>{})",
                          check, whenTrue, others));
  }
  static std::string Heard() { return Find<Witness>()->heard; }
};

TEST_F(ChecksTest, WhenACheckLooksAndWhenItActs) {
  // The lamp goes on, on, off, off, on, one frame each. Acting continuously gives TTFFT, and
  // acting on a change gives TFT. In the last case a true outcome has no action and does not use
  // up the single one, so the first false outcome still gets it.
  const struct {
    const char *checkWhen, *actionWhen, *whenTrue, *atLoad, *heard;
  } cases[] = {
      {"Creation", "Continuous", "SendMessage", "T", "T"},     {"SceneStart", "Continuous", "SendMessage", "", "T"},
      {"Continuous", "ValueChange", "SendMessage", "", "TFT"}, {"Continuous", "Continuous", "SendMessage", "", "TTFFT"},
      {"Continuous", "OnlyOnce", "SendMessage", "", "T"},      {"Continuous", "OnlyOnce", "None", "", "F"},
  };
  for (const auto& [checkWhen, actionWhen, whenTrue, atLoad, heard] : cases) {
    Place(fmt::format(R"(IsActiveCheck objectToCheck="#lamp" checkWhen="{}" actionWhen="{}")", checkWhen, actionWhen),
          R"(<Object name="lamp"/>)", whenTrue);
    // Read before a frame has run, so only a check at creation can have acted.
    EXPECT_EQ(Heard(), atLoad);
    for (const bool lit : {true, true, false, false, true}) {
      Named("lamp").SetActive(lit);
      RunFrames();
    }
    EXPECT_EQ(Heard(), heard) << checkWhen << ' ' << actionWhen;
  }
}

TEST_F(ChecksTest, EachConditionGivesItsOutcome) {
  Place("IsFirstSessionCheck");
  // Without the framework the check gives neither outcome, rather than a false one.
  RunFrames();
  EXPECT_EQ(Heard(), "") << "the framework is not up";

  ZpApi::Init();
  Slot<Preferences>().SetInt("wins", 3);
  Slot<Preferences>().SetFloat("pace", 1.5f);
  Slot<Preferences>().SetString("team", "Red Kite");
  // An empty outcome means that neither message was sent, as when there is no object to look at or
  // no value has been bound. GreaterThen is strict: 3 does not pass against 3 but does against 2.
  // Strings are compared whole by default, so "Kite" matches "Red Kite" only with Contains.
  const std::pair<const char*, const char*> cases[] = {
      {"IsFirstSessionCheck", "T"},
      {"IsUpdateSessionCheck", "F"},
      {"DidShowStartMessageCheck", "F"},
      {"PlayServiceAvailableCheck", "F"},
      {"PlayServiceSignedInCheck", "F"},
      {"IsActiveCheck", ""},
      {"BindingValueCheck", ""},
      {R"(BuildFlagCheck buildFlagName="quitButton")", "T"},
      {R"(BuildFlagCheck buildFlagName="noExit")", "F"},
      {"PlatformCheck", "F"},
      {R"(PlatformCheck AndroidTV="false")", "T"},
      {R"(PreferenceCheck key="absent")", "T"},
      {R"(PreferenceCheck key="wins" numericType="GreaterThen" compareInt="3")", "F"},
      {R"(PreferenceCheck key="wins" numericType="GreaterThen" compareInt="2")", "T"},
      {R"(PreferenceCheck key="pace" valueType="FloatValue" numericType="SmallerThen" compareFloat="1.6")", "T"},
      {R"(PreferenceCheck key="team" valueType="StringValue" compareString="Kite")", "F"},
      {R"(PreferenceCheck key="team" valueType="StringValue" stringType="Contains" compareString="Kite")", "T"},
  };
  for (const auto& [check, outcome] : cases) {
    Place(check);
    RunFrames(2);
    EXPECT_EQ(Heard(), outcome) << check;
  }
}

TEST_F(ChecksTest, TheBackKeyHidesLoadsOrQuits) {
  const auto pressBack = [&](std::string_view action) {
    // The three actions share these fields: Deactivate uses the object, and LoadScene takes the
    // message as the name of the scene.
    LoadScene(fmt::format(R"(<Object name="sign"/><Object><BackButtonCheck checkWhen="Continuous" whenTrue="{}"
                                 objectTrue="#sign" messageTrue="main_menu"/></Object>)",
                          action));
    Tap(Key::Escape);
  };
  pressBack("Deactivate");
  // An inactive object is not found, which is how hiding it shows.
  EXPECT_FALSE(FindObject("sign"));
  pressBack("LoadScene");
  EXPECT_EQ(Slot<Scenes>().Current(), "main_menu");
  // Comes last because the engine is quitting from here on.
  pressBack("Quit");
  EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(ChecksTest, ACountdownShowsItsTimeAndStandsStillWhenStoppedOrPaused) {
  Place(
      R"(TimeCountdownCheck checkWhen="Continuous" timeCountdown="90" bindTimeString="#clock" bindTimeFloat="#value")",
      R"(<Canvas><Text name="clock"><ValueReceiver/></Text></Canvas><Object name="value"><ValueReceiver/></Object>)");
  const Text& clock = *Named("clock").Get<Text>();
  TimeCountdownCheck& countdown = *Find<TimeCountdownCheck>();
  RunFrames();
  EXPECT_EQ(clock.GetText(), "1:30");
  // 90 - 30.5 leaves 59.5, shown as 0:59 because fractions are cut off. The half second keeps the
  // result clear of a whole number, where one frame more or less would change it.
  RunSeconds(30.5f);
  EXPECT_EQ(clock.GetText(), "0:59");
  EXPECT_EQ(Named("value").Get<ValueReceiver>()->intValue, 59);
  EXPECT_EQ(Named("clock").Get<ValueReceiver>()->stringValue, "") << "a text takes the value for itself";

  // Neither the five seconds with the clock stopped nor the five at time scale 0 count. 59.5 + 6
  // makes 65.5, which is 1:05.
  countdown.StopClock();
  RunSeconds(5);
  countdown.StartClock();
  Time::SetScale(0);
  RunSeconds(5);
  Time::SetScale(1);
  countdown.AddTime(6);
  RunFrames();
  EXPECT_EQ(clock.GetText(), "1:05");
  // Runs past the end on purpose: the time stays at zero instead of going negative.
  RunSeconds(70);
  EXPECT_EQ(clock.GetText(), "0:00");
  EXPECT_EQ(Heard(), "FT");

  // F while it runs, T at 2 seconds, F again, T at 4 and F for the fifth second.
  Place(R"(TimeCountdownCheck checkWhen="Continuous" timeCountdown="2" loop="true")");
  RunSeconds(5);
  EXPECT_EQ(Heard(), "FTFTF");
}

TEST_F(ChecksTest, BoundValuesReachBarsAndOtherChecks) {
  Place(
      R"(BindingValueCheck checkWhen="Continuous" valueType="FloatValue" numericType="GreaterThen" compareFloat="0.1")",
      R"(<Canvas>
             <Bar name="bar" fillAmount="0"><ImageFillBindReceiver/></Bar>
             <Scrollbar name="scrollbar"><ScrollbarBindReceiver applyValueToSize="true"/></Scrollbar>
           </Canvas>
           <Object><TimeCountdownCheck checkWhen="Continuous" timeCountdown="0.25" bindTimeFloat="#scrollbar"
                                       bindTimeInt="#check"/></Object>)");
  BindingUtil::UpdateBindValue(1, &Named("bar"));
  RunFrames();
  // The bar moves towards its value instead of jumping, and one frame takes it about 0.05 of the
  // way from 0 to 1.
  EXPECT_NEAR(Named("bar").Get<Image>()->fillAmount, 0.05f, 1e-4f);
  // The countdown has not lost any time in its first frame, so the size is exactly 0.25. Because
  // the receiver applies the value to the size, the scrollbar's position stays at 0.
  EXPECT_EQ(Find<Scrollbar>()->handleSize, 0.25f);
  EXPECT_EQ(Find<Scrollbar>()->value, 0);

  RunFrames();
  // So far the check has received the countdown's whole number. Its float slot is 0, which is not
  // above 0.1, and that gave the F. Now 0.5 arrives as a float and gives the T.
  BindingUtil::UpdateBindValue(0.5f, &Named("check"));
  RunFrames();
  EXPECT_EQ(Heard(), "FT") << "a whole number leaves the other slot at 0";
}

}  // namespace
}  // namespace pitwall
