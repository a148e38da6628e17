#include <cstdio>
#include <set>

#include "engine/assets/localisation.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "game_test.h"
#include "playtest/screen_reader.h"
#include "race/sim/car/racing_ai.h"
#include "race/sim/race_manager.h"
#include "race/sim/racing_team.h"
#include "race/sim/track/track_info.h"
#include "race/sim/track/weather_system.h"
#include "race/view/cameras.h"
#include "race/view/race_audio.h"
#include "race/view/radio.h"
#include "race/view/session_panels.h"
#include "race/view/setup.h"
#include "race/view/timing.h"
#include "support/engine_test.h"
#include "uikit/audio/background_music_manager.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

/// A weekend on the test track, played by clicking the race view.
class RaceViewTest : public GameTest {
 protected:
  void SetUp() override {
    options.app.launch = {.startScene = "selvane"};
    Start();
    Do({"wait scene selvane", "wait 1"});
  }

  static RaceManager& Manager() { return *Find<RaceManager>(); }
  static RacingTeam& Team() { return *Manager().playerTeam; }
  static RacingAI& Selected() { return *Team().GetSelectedCar(); }

  void Until(const std::function<bool()>& condition, std::string_view what) {
    const Result<> reached = game->WaitUntil(condition, what);
    ASSERT_TRUE(reached) << reached.error().message;
  }

  /// Qualifying at the highest speed, then the reload for the race.
  void OnToTheGrid() {
    Do({"click #startQuali", "click #speed3", "wait text GO TO RACE", "click #endQuali"});
    Until([] { return Find<RaceManager>() && Manager().InRaceMode() && Manager().CanStartRace(); }, "the grid");
  }

  /// Opens the orders panel of the selected car, clicks `clicks` in it and confirms.
  void GiveOrders(std::initializer_list<std::string_view> clicks) {
    Do("click #orders");
    for (const std::string_view click : clicks) Do(fmt::format("click {}", click));
    Do("click #ordersConfirm");
  }
};

TEST_F(RaceViewTest, TheTutorialSendsBothCarsOutOnTheirOwnSetUps) {
  Do({"click #startQuali", "wait 0.5"});
  const UIQualiTutor& tutor = *Find<UIQualiTutor>();
  EXPECT_EQ(tutor.Phase(), 0);
  RacingAI& first = Selected();
  Do({"click #setup", "click #setupPanel/option1", "click #setupPanel/confirm", "wait 0.5"});
  EXPECT_TRUE(first.doQuali);
  EXPECT_EQ(first.Driver().pitTires, kHardTires);
  Do({"click #swap", "wait 0.2"});
  RacingAI& second = Selected();
  EXPECT_NE(&first, &second);
  Do({"click #setup", "click #setupPanel/confirm", "wait 0.5"});
  EXPECT_TRUE(second.doQuali);
  EXPECT_EQ(tutor.Phase(), -1);
  EXPECT_EQ(Slot<Preferences>().GetInt(UIQualiTutor::kDoneKey), -1);

  // A car in its box shows the map; the timing comes up when the session is over.
  Do({"click #speed3", "wait text GO TO RACE", "wait 1"});
  EXPECT_GT(first.GetFastestLapTime(), 0);
  EXPECT_GT(second.GetFastestLapTime(), 0);
  EXPECT_EQ(first.GetCurrentTiresIndex(), kHardTires);
  EXPECT_EQ(Find<UICameraBar>()->GetSelected(), UICameraBar::kTimingView);
  Do("click #endQuali");
  Until([] { return Find<RaceManager>() && Manager().InRaceMode(); }, "the race");
}

TEST_F(RaceViewTest, OrdersPitCallsRadioAndPauseByClicks) {
  // The loading of the race silences the music, and leaving the track lets it play again.
  BackgroundMusicManager& music = *Find<BackgroundMusicManager>();
  music.SwitchToRacing(true);
  Do("wait 2");
  EXPECT_FALSE(music.Source().IsPlaying());
  OnToTheGrid();
  // Tyres on the grid are fitted at once.
  Do({"click #setup", "click #setupPanel/option1", "click #setupPanel/confirm"});
  EXPECT_EQ(Selected().GetCurrentTiresIndex(), kHardTires);
  Do({"click #setup", "click #setupPanel/option0", "click #setupPanel/confirm"});
  EXPECT_EQ(Selected().GetCurrentTiresIndex(), kSoftTires);
  const RaceAudioManager& audio = *Find<RaceAudioManager>();
  EXPECT_FALSE(audio.audio1->IsPlaying());
  // The cars move off two game seconds after the signal.
  Do({"click #startRace", "wait 5"});
  EXPECT_TRUE(audio.audio1->IsPlaying());
  EXPECT_TRUE(audio.audioMulti->IsPlaying());

  // One car pushes, the other saves its tyres: the first laps faster and wears them faster.
  RacingAI& pusher = Selected();
  GiveOrders({"#pace/option2", "#defend/option2"});
  EXPECT_EQ(pusher.Driver().tireStrategy, DriverAI::Strategy::Risky);
  EXPECT_THAT(Do("ui")["texts"].dump(),
              testing::AllOf(testing::HasSubstr("\"PUSH\""), testing::HasSubstr("\"BLOCK\"")));
  Do({"click #swap", "wait 0.2"});
  RacingAI& saver = Selected();
  GiveOrders({"#pace/option0"});
  EXPECT_EQ(saver.Driver().tireStrategy, DriverAI::Strategy::Ease);
  Until([&] { return saver.lap >= 4 && pusher.lap >= 4; }, "three laps");
  EXPECT_GT(pusher.GetCurrentTires().wear, 1.3f * saver.GetCurrentTires().wear);
  EXPECT_LT(pusher.GetFastestLapTime(), saver.GetFastestLapTime());

  // A stop on hard tyres for the saver.
  GiveOrders({"#pitStop", "#pitTires/option1"});
  EXPECT_TRUE(saver.Driver().pitNow);
  Until([&] { return saver.stopsMade == 1; }, "the stop");
  EXPECT_EQ(saver.GetCurrentTiresIndex(), kHardTires);

  // A call for the pusher, withdrawn before it reaches the pit lane.
  Do({"click #swap", "wait 0.2"});
  Until([&] { return !pusher.pitsEnter && pusher.GetTrackPosition() < 0.5f; }, "the pusher far from the pits");
  GiveOrders({"#pitStop"});
  EXPECT_TRUE(pusher.Driver().pitNow);
  Do({"wait 0.2", "click #orders", "click #pitStopWithdraw", "click #ordersCancel"});
  EXPECT_FALSE(pusher.doPitstop);
  const int lap = pusher.lap;
  Until([&] { return pusher.lap > lap + 1; }, "a lap without a stop");
  EXPECT_EQ(pusher.stopsMade, 0);

  // The radio: "stay out" orders nothing, "pit now" and a tyre order the stop.
  UIMessageManager& radio = *Find<UIMessageManager>();
  radio.ShowDriverPitMessage(pusher, "LOSING GRIP ON MY TIRES");
  Do({"wait 0.5", "click #radio1/cancel", "wait 0.5"});
  EXPECT_EQ(radio.SlotTime(1), 0);
  EXPECT_FALSE(pusher.doPitstop);
  radio.ShowDriverPitMessage(pusher, "LOSING GRIP ON MY TIRES");
  Do({"wait 0.5", "click #radio1/confirm", "wait 0.2", "click #radio1/wet"});
  EXPECT_TRUE(pusher.doPitstop);
  Until([&] { return pusher.stopsMade == 1; }, "the radio stop");
  EXPECT_EQ(pusher.GetCurrentTiresIndex(), kWetTires);

  // Pause, and quit to the menu.
  Do({"click #speed0", "wait 0.1"});
  EXPECT_TRUE(Manager().menuOpen);
  EXPECT_EQ(Manager().gameSpeed, 0);
  EXPECT_FALSE(audio.audio1->IsPlaying());
  EXPECT_FALSE(audio.audioMulti->IsPlaying());
  Do({"click #resume", "click #speed2"});
  EXPECT_EQ(Manager().gameSpeed, 2);
  // Escape works the pause button: it opens the panel, and closes it again with the game paused.
  Do({"key Escape", "wait 0.1"});
  EXPECT_TRUE(Manager().menuOpen);
  Manager().SelectGameSpeed(1);
  Do({"key Escape", "wait 0.1"});
  EXPECT_FALSE(Manager().menuOpen);
  EXPECT_EQ(Manager().gameSpeed, 0);
  Do("click #speed2");
  EXPECT_FALSE(music.Source().IsPlaying());
  Do({"click #speed0", "click #quit", "wait 0.5"});
  EXPECT_TRUE(music.Source().IsPlaying());
  EXPECT_EQ(music.Source().volume, 1);
  EXPECT_TRUE(Slot<Scenes>().Current() == "main_menu" || log.Contains("\"main_menu\""));
}

TEST_F(RaceViewTest, AnAnswerGoesToTheCarWhoseMessageIsShown) {
  // Every driver of the test field has a face of their own.
  std::set<std::int64_t> faces;
  for (const RacingAI* car : Manager().GetCarsByRacePosition()) faces.insert(car->Driver().driverIcon);
  EXPECT_EQ(faces.size(), Manager().GetCarsByRacePosition().size());
  OnToTheGrid();
  Do({"click #startRace", "wait 3"});
  RacingAI& first = *Team().cars[0];
  RacingAI& second = *Team().cars[1];
  UIMessageManager& radio = *Find<UIMessageManager>();
  // Both slots busy, and one request of each car waiting for them.
  radio.ShowDriverPitMessage(first, "I LOST A TIRE!");
  radio.ShowDriverPitMessage(second, "I LOST A TIRE!");
  radio.ShowDriverPitMessage(second, "LOSING GRIP ON MY TIRES");
  radio.ShowDriverPitMessage(first, "LOSING GRIP ON MY TIRES");
  // The waiting two find both slots free when they look again, 16.5 s on, and take one each.
  Do({"wait 1", "click #radio1/cancel", "click #radio2/cancel", "wait 17"});
  for (int slot : {1, 2}) {
    SCOPED_TRACE(slot);
    ASSERT_NE(radio.SlotCar(slot), nullptr);
  }
  ASSERT_NE(radio.SlotCar(1), radio.SlotCar(2));
  const int slotOfSecond = radio.SlotCar(1) == &second ? 1 : 2;
  EXPECT_THAT(Do("ui")["texts"].dump(), testing::HasSubstr(second.Driver().driverNameShort));
  // The map keeps left of the cards, and widens its view to keep the whole circuit.
  const Camera& map = *Find<UICameraBar>()->mapCamera;
  const float wholeSize = map.orthographicSize;
  Do({"click #camMap", "wait 0.2"});
  const Widget& cards = *FindObject("radioCards")->Get<Widget>();
  EXPECT_LE(map.PixelRect().max.x, cards.Bounds().min.x * cards.PixelsPerUnit() + 1);
  EXPECT_GT(map.orthographicSize, wholeSize);
  Do({fmt::format("click #radio{}/confirm", slotOfSecond), "wait 0.2",
      fmt::format("click #radio{}/hard", slotOfSecond)});
  EXPECT_TRUE(second.doPitstop);
  EXPECT_FALSE(first.doPitstop);
}

TEST_F(RaceViewTest, TheRadioCountsRealTimeAndTheTickerGameTime) {
  Do({"click #startQuali", "click #speed3", "wait 0.2"});
  UIMessageManager& radio = *Find<UIMessageManager>();
  radio.ShowDriverMessage(Selected(), "CAR FAILURE! RETURNING TO PITS.", "OK", "", nullptr, nullptr, UIUtil::green,
                          UIUtil::yellow);
  radio.ShowRaceMessage("Ticker line");
  Do("wait 15");
  EXPECT_GT(radio.SlotTime(1), 0);
  Do("wait 1.5");
  EXPECT_EQ(radio.SlotTime(1), 0);
  // Paused, the ticker holds its line for as long as the pause lasts.
  radio.ShowRaceMessage("Second line");
  Do({"wait 1", "click #speed0", "wait 30"});
  EXPECT_TRUE(radio.raceMessageActive);
  EXPECT_EQ(radio.txtMessage->GetText(), "SECOND LINE");
  Do({"click #resume", "click #speed3", "wait 4"});
  EXPECT_FALSE(radio.raceMessageActive);
}

TEST_F(RaceViewTest, TheHighestSpeedLocksTheCamerasOnTheMap) {
  OnToTheGrid();
  Do({"click #startRace", "click #camOnboard", "click #speed3", "wait 0.2"});
  const UICameraBar& bar = *Find<UICameraBar>();
  EXPECT_EQ(bar.GetSelected(), UICameraBar::kMapView);
  EXPECT_FALSE(game->CanClick("#camTV"));
  EXPECT_FALSE(game->CanClick("#camOnboard"));
  Do({"click #speed1", "wait 0.2"});
  EXPECT_EQ(bar.GetSelected(), UICameraBar::kMapView);
  Do({"click #camTV"});
  EXPECT_EQ(bar.GetSelected(), 0);
}

TEST_F(RaceViewTest, TheSatelliteWaitsForTheRaceStart) {
  Do({"click #startQuali", "wait 0.2"});
  EXPECT_TRUE(game->CanClick("#camSatellite"));
  Do({"click #speed3", "wait text GO TO RACE", "click #endQuali"});
  Until([] { return Find<RaceManager>() && Manager().CanStartRace(); }, "the grid");
  Do({"wait 0.2", "click #camTiming"});
  EXPECT_FALSE(game->CanClick("#camSatellite"));
  Do({"click #startRace", "wait 0.2", "click #camSatellite"});
}

TEST_F(RaceViewTest, EveryViewOpensAsItGoesOn) {
  // The frame in which a session ends on the timing list shows the order as it is, not as it was when last seen.
  const auto listShowsTheOrder = [this] {
    Until([] { return Find<UICameraBar>()->GetSelected() == UICameraBar::kTimingView; }, "the timing");
    const UILiveTimes& timing = *Find<UILiveTimes>();
    const std::vector<RacingAI*> order = Manager().GetCarsByRacePosition();
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(timing.liveItems[i]->tName->GetText(), order[i]->Driver().driverNameShort) << i;
    }
  };
  Do({"click #startQuali", "click #speed3"});
  listShowsTheOrder();

  // The grid's first frame already looks down on it from the TV rig, and the timing's from its own.
  constexpr double kLittle = 0.02;
  Do("click #endQuali");
  Until([] { return Find<RaceManager>() && Manager().InRaceMode(); }, "the grid");
  EXPECT_LT(NextFrameChange(), kLittle) << "the grid's first frame";
  Do("click #camTiming");
  EXPECT_LT(NextFrameChange(), kLittle) << "the timing's first frame";

  Do({"click #camTV", "click #startRace", "click #speed3"});
  Until([] { return Manager().IsRaceFinished(); }, "the finish");
  listShowsTheOrder();
}

TEST_F(RaceViewTest, TheChecksNameWhatAControlCoversAndAFocusThatIsNotShown) {
  using testing::Contains;
  using testing::HasSubstr;
  OnToTheGrid();
  Do({"click #camTiming", "wait 0.1"});
  EXPECT_THAT(LayoutProblems(), testing::IsEmpty());
  // Moved over the last row of the list, and then over a camera button, the start button hides what lies beneath.
  Widget& start = *FindObject("startRace")->Get<Widget>();
  const Widget& row = *Find<UILiveTimes>()->liveItems.back()->GetObject().Get<Widget>();
  const std::string list = "weekend/view/timing/timingCanvas/timingList/list/";
  start.offset = row.Bounds().Centre() - start.Bounds().Centre();
  EXPECT_THAT(LayoutProblems(),
              testing::AllOf(Contains(HasSubstr("startRace covers the row " + list + "row20")),
                             Contains(HasSubstr("startRace covers the bar " + list + "row20/tires"))));
  start.offset = Vec2(0);
  start.offset = FindObject("camTV")->Get<Widget>()->Bounds().Centre() - start.Bounds().Centre();
  EXPECT_THAT(LayoutProblems(), Contains(HasSubstr("startRace covers the control weekend/view/raceHud/hud/")));
  start.offset = Vec2(0);
  EXPECT_THAT(LayoutProblems(), testing::IsEmpty());

  Slot<EventSystem>().SetFocus(EngineTest::Named("startQuali").Get<Control>());
  EXPECT_THAT(LayoutProblems(), Contains(HasSubstr("the focus is on weekend/view/raceHud/Column/startQuali")));
}

TEST_F(RaceViewTest, TheTVCoverageLooksDownTheMainStraight) {
  // The baker lays every shipped circuit's main straight along x.
  OnToTheGrid();
  const TrackInfo& track = *Find<TrackInfo>();
  EXPECT_FLOAT_EQ(track.tvCoverageAngle, 90);
  const UICameraBar& bar = *Find<UICameraBar>();
  // The race opens behind the grid, rather than swinging round to it.
  const Vec3 tv = bar.chopperCamera->Forward();
  EXPECT_GT(tv.x, 0.9f * glm::length(Vec3(tv.x, 0, tv.z)));

  // The satellite looks straight down on the selected car, with the straight running up the picture.
  Do({"click #startRace", "wait 0.2", "click #camSatellite", "wait 3"});
  const Object& satellite = bar.satelliteCamera->GetObject();
  EXPECT_LT(satellite.Forward().y, -0.99f);
  EXPECT_GT(satellite.Up().x, 0.99f);
  const Vec3 below = Selected().car->Position() - satellite.Position();
  EXPECT_GT(glm::dot(glm::normalize(below), satellite.Forward()), 0.999f);
}

TEST_F(RaceViewTest, PanelsShowTheirNumbers) {
  Do({"click #startQuali", "wait 0.2"});
  // The weather's minutes count up to the next whole minute of displayed time.
  WeatherSystem& weather = *Find<WeatherSystem>();
  for (const auto [seconds, shown] : {std::pair{15.0f, "MIN 1."}, std::pair{45.0f, "MIN 2."}}) {
    weather.timeToForecast = seconds;
    Do("wait 0.05");
    EXPECT_THAT(Do("ui")["texts"].dump(), testing::HasSubstr(shown));
  }
  // The weather's icons take its colours.
  for (const auto [command, color] :
       {std::pair{"weather sunny", UIUtil::yellow}, std::pair{"weather overcast", UIUtil::white},
        std::pair{"weather rain", UIUtil::blue}}) {
    Do({command, "wait 0.05"});
    EXPECT_EQ(EngineTest::Named("now").Get<Text>()->iconColor, color) << command;
  }
  // A grip bar is red below a quarter, yellow below 0.4, else the compound's.
  for (const auto [grip, color] :
       {std::pair{0.2f, UIUtil::red}, std::pair{0.3f, UIUtil::yellow}, std::pair{0.5f, UIUtil::purple}}) {
    EXPECT_EQ(TireWearColor(kSoftTires, grip), color);
  }
  // The wing slider's share is cut to a whole percent.
  Do("click #setup");
  UISetupDetails& setup = *Find<UISetupDetails>();
  setup.sliderWings->value = 0.555f;
  Do("wait 0.05");
  EXPECT_THAT(Do("ui")["texts"].dump(), testing::HasSubstr("[55]"));
}

TEST_F(RaceViewTest, TheFlyByWelcomesQualifyingCountsDownAndTheRaceCountsLaps) {
  const auto shown = [](const std::string& text) {
    const std::vector<std::string> texts = ShownTexts();
    return std::ranges::find(texts, text) != texts.end();
  };
  EXPECT_TRUE(shown(Translate("Welcome to") + " " + Find<TrackInfo>()->trackName));
  EXPECT_FALSE(EngineTest::Named("ordersPanel").IsActive()) << "the panels wait for their buttons";
  EXPECT_FALSE(EngineTest::Named("setupPanel").IsActive());

  // The clock shows what is left as the race view shows every time, to a frame.
  Do({"click #startQuali", "wait 0.5"});
  const std::string clock = EngineTest::Named("qualiClock").Get<Text>()->GetText();
  const std::string prefix = Translate("REMAINING") + " ";
  ASSERT_TRUE(clock.starts_with(prefix)) << clock;
  int minutes = 0, seconds = 0, hundredths = 0;
  ASSERT_EQ(std::sscanf(clock.c_str() + prefix.size(), "%d:%d:%d", &minutes, &seconds, &hundredths), 3) << clock;
  EXPECT_NEAR(minutes * 60 + seconds + hundredths / 100.0, Manager().GetRemainignQualiTime() * RaceManager::TIMERATIO,
              0.1);
  EXPECT_TRUE(shown(ToUpper(clock)));
  EXPECT_FALSE(EngineTest::Named("clock").IsActive());

  Do({"click #speed3", "wait text GO TO RACE", "click #endQuali"});
  Until([] { return Find<RaceManager>() && Manager().InRaceMode() && Manager().CanStartRace(); }, "the grid");
  Do("wait 0.1");
  EXPECT_TRUE(shown(fmt::format("{} 1/{}", ToUpper(Translate("LAP")), Selected().Track().laps)));
  EXPECT_FALSE(EngineTest::Named("qualiClock").IsActive());
}

TEST_F(RaceViewTest, TheObjectiveLineSitsBelowItsPlace) {
  Do({"click #startQuali", "wait 0.2", "click #camTiming", "wait 0.05"});
  UILiveTimes& timing = *Find<UILiveTimes>();
  for (const auto [objective, row] : {std::pair{5, 5}, std::pair{-1, -2}, std::pair{0, -2}, std::pair{40, -2}}) {
    SCOPED_TRACE(objective);
    Team().objective = objective;
    timing.objective = -1;
    Do("wait 0.05");
    EXPECT_EQ(timing.objective, row < 0 ? row : row - 1);
    EXPECT_EQ(timing.objectiveLine->IsActive(), row > 0);
    if (row > 0) {
      EXPECT_EQ(timing.objectiveLine->SiblingIndex(), timing.liveItems[row - 1]->GetObject().SiblingIndex() + 1);
    }
  }
}

TEST_F(RaceViewTest, PlayingOnClicksTheViewAndNamesAButtonThatItLacks) {
  Do("play grid");
  EXPECT_TRUE(Manager().InRaceMode());
  for (RacingAI* car : Team().cars) EXPECT_GT(car->GetFastestLapTime(), 0) << "every car went out";

  FindObject("startRace")->name = "renamed";
  const Result<Json> played = RunCommand(*game, "play races 1 idle");
  ASSERT_FALSE(played);
  EXPECT_THAT(played.error().message, testing::HasSubstr("offers no #startRace"));
  EXPECT_FALSE(Manager().started);
}

TEST_F(RaceViewTest, TheSensiblePlayerTriesSetupsInQualifyingAndRacesOnTheFastest) {
  // In a headset it sets the sliders by looking at them.
  for (const char* profile : {"desktop", "phone-vr", "phone-vr-lens"}) {
    SCOPED_TRACE(profile);
    if (std::string_view(profile) != "desktop") {
      options.app.launch.profile = profile;
      Start();
      Do({"wait scene selvane", "wait 1"});
    }
    Do("play grid sensible");
    ASSERT_TRUE(Manager().InRaceMode());
    // Its runs went out with the sliders clicked at their ends or their middle, and the fastest is not the one that
    // the sliders start on.
    const auto clicked = [](float value) {
      return std::ranges::any_of(std::array{0.0f, 0.5f, 1.0f}, [&](float at) { return std::abs(value - at) < 0.05f; });
    };
    for (RacingAI* car : Team().cars) {
      EXPECT_TRUE(clicked(car->setup_wings)) << car->setup_wings;
      EXPECT_TRUE(clicked(car->setup_gears)) << car->setup_gears;
    }
    EXPECT_TRUE(std::ranges::any_of(Team().cars, [](const RacingAI* car) {
      return std::abs(car->setup_wings - 0.5f) > 0.05f || std::abs(car->setup_gears - 0.5f) > 0.05f;
    }));
  }
}

/// The race view on a wide, a 4:3 and a very wide window, in a soaked race, where the wetness shows.
class RaceViewLook : public RaceViewTest, public testing::WithParamInterface<IVec2> {
 protected:
  void SetUp() override {
    options.app.size = GetParam();
    RaceViewTest::SetUp();
  }
};

TEST_P(RaceViewLook, ASoakedRaceReadsWell) {
  OnToTheGrid();
  Do({"click #startRace", "weather rain", "wait 2"});
  EXPECT_THAT(Do("ui")["problems"], testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, RaceViewLook, testing::Values(IVec2(1280, 720), IVec2(1024, 768), IVec2(2400, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace pitwall
