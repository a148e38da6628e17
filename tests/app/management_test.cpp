/*
 * Plays the management hub by clicking through the running game, and compares the career data
 * behind the views with what the screen shows. OpenHub starts the game on a neutral scene,
 * prepares a season if the cache holds none, and loads the hub, so a second call in a test doubles
 * as a check that the career was saved. Tests that change the data directly must call CacheAll
 * before the next OpenHub, which resets the data from the cache. Later tests let a scripted player
 * manage whole races, and a parameterised suite checks the layout of the views on an empty and a
 * full career.
 */
#include <cstdlib>

#include "career/bindings/ui_bind_car_performance.h"
#include "career/bindings/ui_purchase_button.h"
#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/assets/resources.h"
#include "engine/net/web.h"
#include "engine/render/video_player.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"
#include "game_test.h"
#include "playtest/team_manager.h"
#include "screens/management/ui_standings_tables_manager.h"
#include "screens/management/video_cams.h"
#include "support/career_test.h"
#include "uikit/amounts.h"
#include "uikit/career_hub.h"
#include "uikit/layout/label_mark.h"

namespace pitwall {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The hub of a career in its first season. The career is set up directly; all else is done by clicking.
class ManagementTest : public GameTest {
 protected:
  /// Starts the game, or starts it again on the same data.
  void OpenHub() {
    // The hub reads the career, so the game starts on another scene and the hub is loaded only
    // once the data is in place.
    options.app.launch.startScene = "showcase";
    Start();
    Do("wait scene showcase");
    ASSERT_TRUE(ManagementData::ResetFromCache());
    // False when the game is started again within a test: the season cached by the first start is
    // found, and the career goes on.
    if (!ManagementData::Season().IsSeasonDataReady()) {
      CareerTest::StartSeason();
      ManagementData::CacheAll();
    }
    Slot<Scenes>().Load("main-management");
    Do({"wait scene main-management", "wait 1"});
  }

  /// Closes the view, which the hub then caches.
  void Close() { Do({"click Close", "wait 1"}); }

  // Compares whole texts, so a label that holds more than the text asked for does not count.
  static bool Shows(std::string_view text) {
    const std::vector<std::string> texts = ShownTexts();
    return std::ranges::find(texts, text) != texts.end();
  }

  // Does nothing unless PITWALL_LOOK names a folder, so ordinary runs take no screenshots.
  void Shot(std::string_view name) {
    if (const char* folder = std::getenv("PITWALL_LOOK")) Do(fmt::format("screenshot {}/{}.png", folder, name));
  }

  static DriversData& Drivers() { return ManagementData::Drivers(); }
  static std::int64_t Turn() { return ManagementData::Season().GetCurrentTurn(); }
};

// One long career in which the steps build on each other: the driver hired first as the reserve is
// the one who moves into a race seat when another is fired at the end.
TEST_F(ManagementTest, ScoutsHiresRenewsTrainsSwapsAndFiresDrivers) {
  OpenHub();
  DriverResource& first = Drivers().Driver1;
  DriverResource& second = Drivers().Driver2;
  Do({"click Drivers", "wait 0.5"});
  EXPECT_TRUE(Shows(first.name));
  EXPECT_TRUE(Shows(FormatCash(first.GetExpenses())));

  // The first candidate takes any offer, even the lowest.
  Do({"click Scout @1", "wait 3", "click Hire @1", "click #s0", "click Offer", "wait 0.5"});
  const DriverResource& hired = Drivers().Driver3;
  // Seats count from zero: 0 and 1 are the race seats, 2 is the reserve.
  EXPECT_EQ(hired.seat, 2);
  EXPECT_EQ(hired.GetRemainingTurns(), 10);
  EXPECT_TRUE(Shows(hired.name));
  EXPECT_TRUE(Shows("RESERVE"));

  // The others refuse a low offer two times in three, and then do not listen for two races.
  Do({"click Scout", "wait 3"});
  // A candidate's row has no seat, and so no stripe before a seat's name.
  for (const LabelMark* mark : FindAll<LabelMark>()) EXPECT_FALSE(mark->mark->IsActive());
  bool refused = false;
  // An offer was refused if Driver4 still has no seat after it. The loop also ends when there is
  // no further Hire button to click, and the assertion below then stops the test.
  for (int candidate = 2; !refused && game->CanClick(fmt::format("Hire @{}", candidate)); ++candidate) {
    Do({fmt::format("click Hire @{}", candidate), "click #s0", "click Offer", "wait 0.5"});
    refused = Drivers().Driver4.seat == DriverResource::kNoSeat;
  }
  ASSERT_TRUE(refused);
  EXPECT_TRUE(Shows("NOT INTERESTED"));
  // The loop stops at the first refusal, so just one candidate is blocked. Refused in turn 3, that
  // candidate listens again in turn 5.
  const auto blocked = std::ranges::count_if(
      Drivers().ScoutDrivers(), [](const DriverResource* d) { return d->offerBlockedUntil == Turn() + 2; });
  EXPECT_EQ(blocked, 1);
  Do({"click Close", "wait 0.5"});  // back from the candidates to the team

  // Renewing: a contract near its end, and an offer above what the driver asks for.
  first.SetExpiresInTurn(Turn() + 2);
  // The expiry was changed behind the open view, so the view is closed and opened again before
  // Renew is clicked.
  Do({"click Close", "wait 1", "click Drivers", "wait 0.5", "click Renew", "click #s2", "click #l2", "click Offer"});
  // The new length replaces the two races that were left and is not added to them: 15, not 17.
  EXPECT_EQ(first.GetRemainingTurns(), 15);
  // The best offer is 1.2 times what the driver asks for, cut to a whole number: 1234 becomes
  // 1480.
  EXPECT_EQ(first.GetExpenses(), static_cast<int>(first.GetSalaryIndication() * 1.2f));
  EXPECT_FALSE(game->CanClick("Renew"));

  // Training, hurried with tokens: the skill grows once.
  const float speed = first.SkillSpeed.GetUnitAmount();
  const float tokens = CareerTest::Tokens().GetUnitAmount();
  Do("click Training @1");
  {
    const Result<Control*> train = FindControl("Train @1");
    ASSERT_TRUE(train);
    EXPECT_GE((*train)->Bounds().Size().y, 44) << "a finger's height";
  }
  Do({"click Train @1", "wait 0.5"});
  EXPECT_TRUE(first.GetTrainingProgress().IsRunning());
  EXPECT_EQ(first.currentTrainingID, "Driver1.Speed");
  {
    // The skills stay in sight, and the training's timer stands on the line of the skill in training, clear of its
    // bar, which stays readable.
    const std::vector<UIBindCarPerformance*> skills = FindAll<UIBindCarPerformance>();
    // This iterator hides the number of the same name inside the block; the checks after the block
    // use the number again.
    const auto speed = std::ranges::find(skills, "Driver1.Speed", &UIBindCarPerformance::resourceID);
    ASSERT_NE(speed, skills.end());
    const Rect bar = (*speed)->imgFill->Bounds();
    const Widget* timer = nullptr;
    for (UIPurchaseButton* button : FindAll<UIPurchaseButton>()) {
      if (button->resourceID == "Training.Driver1") timer = button->GetRootTimeUI();
    }
    // The timer stays null if no button carries the training's ID, and the checks below would then
    // read through it.
    ASSERT_TRUE(timer && timer->GetObject().IsActiveInHierarchy());
    EXPECT_GT(timer->Bounds().min.x, bar.max.x);
    EXPECT_NEAR(timer->Bounds().Centre().y, bar.Centre().y, 0.5f);
    EXPECT_GE(bar.Size().x, 80);
  }
  Do({"click Hurry", "wait 0.5"});
  EXPECT_GT(first.SkillSpeed.GetUnitAmount(), speed);
  // The growth equals the one change the skill has marked, so the training was counted a single
  // time.
  EXPECT_FLOAT_EQ(first.SkillSpeed.GetUnitAmount() - speed, first.SkillSpeed.markChange);
  EXPECT_LT(CareerTest::Tokens().GetUnitAmount(), tokens);
  const float trained = first.SkillSpeed.GetUnitAmount();
  // The view goes on running after the training is done. Another second of frames must not add the
  // change again.
  Do("wait 1");
  EXPECT_EQ(first.SkillSpeed.GetUnitAmount(), trained);

  // Swapping the race seats.
  Do({"click Swap @1", "click #swapTarget @2", "wait 0.5"});
  EXPECT_EQ(first.seat, 1);
  EXPECT_EQ(second.seat, 0);

  // Firing costs half of what is left of the contract; the others move up.
  const float cash = CareerTest::Cash().GetUnitAmount();
  // Read before the click, while the contract it is reckoned from still stands. The fraction is
  // dropped here, as it is in the sum taken from the cash.
  const int penalty = static_cast<int>(second.GetEarlyReleasePenalty());
  Do({"click Fire @1", "wait 0.2"});
  EXPECT_TRUE(Shows(FormatCash(penalty)));
  Do({"click #fireConfirm", "wait 0.5"});
  EXPECT_EQ(second.seat, DriverResource::kNoSeat);
  EXPECT_EQ(CareerTest::Cash().GetUnitAmount(), cash - static_cast<float>(penalty));
  // After the swap the fired driver held seat 0, so the first driver moves from 1 to 0 and the
  // reserve from 2 to 1.
  EXPECT_EQ(first.seat, 0);
  EXPECT_EQ(Drivers().Driver3.seat, 1);

  Close();
  // Taken after Close, when the hub has cached the career. The restart must bring back exactly the
  // same export, or something was not saved.
  const std::vector<std::string> before = CareerTest::ExportAll();
  OpenHub();
  EXPECT_EQ(CareerTest::ExportAll(), before);
  Do({"click Drivers", "wait 0.5"});
  EXPECT_TRUE(Shows(Drivers().Driver1.name));
  EXPECT_TRUE(Shows("15 race(s)"));
}

TEST_F(ManagementTest, ReplacesAManagerAndSignsEverySponsor) {
  OpenHub();
  ManagerResource& director = ManagementData::Managers().TechnicalDirector;
  // A copy, because the post is a fixed resource that the next manager fills: the reference would
  // show the new name.
  const std::string former = director.name;
  Do({"click Managers", "wait 0.5", "click Fire @1", "click #fireConfirm", "wait 0.5"});
  EXPECT_TRUE(director.vacancy);
  Do({"click Scout", "wait 2"});
  EXPECT_TRUE(Shows("TECHNICAL DIRECTOR"));
  Do({"click Hire @1", "click #s2", "click Offer", "wait 0.5"});
  EXPECT_FALSE(director.vacancy);
  EXPECT_NE(director.name, former);
  EXPECT_TRUE(Shows(director.name));
  Close();

  Do({"click Sponsors", "wait 0.5"});
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    // Each signing removes one of these buttons, so the same click reaches the next free slot, and
    // after three none is left.
    Do({"click Find sponsor", "wait 0.5"});
    EXPECT_FALSE(Shows("No Offers Available"));
    Do({"click Sign @1", "wait 0.5"});
  }
  for (const SponsorResource* sponsor : ManagementData::Sponsors().GetSponsors()) {
    EXPECT_TRUE(sponsor->contracted);
    EXPECT_TRUE(Shows(sponsor->name));
    EXPECT_TRUE(Shows(FormatCash(sponsor->GetExpenses())));
  }
  EXPECT_FALSE(game->CanClick("Find sponsor"));
  Close();

  const std::vector<std::string> before = CareerTest::ExportAll();
  OpenHub();
  EXPECT_EQ(CareerTest::ExportAll(), before);
}

TEST_F(ManagementTest, ResearchImprovesTheCarOnce) {
  OpenHub();
  CarDevData& car = ManagementData::CarDev();
  Do({"click Car Research", "wait 0.5", "click Research projects", "wait 0.5"});
  // The first Buy button therefore belongs to this slot.
  CarResearchProject& project = car.CurrentResearch5;  // later slots are listed first
  const std::string attribute = project.ProjectInfo.resourceID1;
  // The project names its attribute by ID only. The cast to a reference throws if that ID belongs
  // to another kind of resource.
  auto& rating = dynamic_cast<PerformanceResource&>(*AbstractResource::FindResource(attribute));
  const float before = rating.GetUnitAmount();
  // The title was put into words when the project was made; looking it up again finds no term.
  EXPECT_TRUE(Shows(project.ProjectInfo.title));
  EXPECT_THAT(ScreenProblems(), IsEmpty());
  Do({"click Buy @1", "wait 0.5"});
  EXPECT_TRUE(project.IsRunning());
  // Only one project runs at a time, so no other one can be bought until this one is done.
  EXPECT_FALSE(game->CanClick("Buy"));
  Do({"click Hurry", "wait 0.5"});
  EXPECT_FLOAT_EQ(rating.GetUnitAmount(), before + project.GetFinalChange1());
  EXPECT_GT(rating.GetUnitAmount(), before);

  // Opening the view again must not add the finished project's change a second time.
  Do({"click Close", "wait 1", "click Car Research", "wait 0.5"});
  EXPECT_FLOAT_EQ(rating.GetUnitAmount(), before + project.GetFinalChange1());
  Do({"click Research projects", "wait 0.5"});
  EXPECT_TRUE(game->CanClick("Buy"));
}

TEST_F(ManagementTest, BuildsAFloorAndChangesTheStaff) {
  OpenHub();
  FacilitiesStaffData& facilities = ManagementData::FacilitiesStaff();
  Do({"click Facilities & Staff", "wait 0.5", "click Buy", "wait 0.5"});
  EXPECT_TRUE(facilities.Facilities.IsRunning());
  EXPECT_TRUE(Shows("New floor under construction..."));
  Do({"click Hurry", "wait 0.5"});
  // The amount counts from zero while the label counts from one, so 2 is shown as Floor 3.
  EXPECT_EQ(facilities.Facilities.GetUnitAmount(), 2);
  EXPECT_TRUE(Shows("Floor 3"));

  // The card beside the floors counts the places and what the staff cost each race.
  const int staff = facilities.GetStaffCount();
  EXPECT_TRUE(Shows("/ 20"));
  EXPECT_TRUE(Shows(FormatCash(facilities.Staff.GetExpenses())));
  const int before = facilities.Staff.GetExpenses();
  // Cancel is offered only while the count differs from the one the view opened with; otherwise
  // there is just Close.
  Do({"click #fewer", "wait 0.2"});
  EXPECT_TRUE(game->CanClick("Cancel"));
  Do({"click #more", "wait 0.2"});
  EXPECT_FALSE(game->CanClick("Cancel")) << "back at the count it opened with";
  EXPECT_TRUE(game->CanClick("Close"));
  Do({"click #more", "wait 0.2"});
  // A change counts at once, before it is confirmed, so the cost on the card is already the new
  // one and Cancel has to take it back.
  EXPECT_GT(facilities.Staff.GetExpenses(), before);
  EXPECT_TRUE(Shows(FormatCash(facilities.Staff.GetExpenses())));
  // This second step leaves the count two above the start, and Cancel returns all the way to it.
  Do({"click #more", "wait 0.2", "click Cancel", "wait 0.5"});
  EXPECT_EQ(facilities.GetStaffCount(), staff);
  // Two more and one fewer make one more than at the start, kept this time by Confirm.
  Do({"click Facilities & Staff", "wait 0.5", "click #more", "click #more", "click #fewer", "wait 0.2", "click Confirm",
      "wait 1"});
  EXPECT_EQ(facilities.GetStaffCount(), staff + 1);

  OpenHub();
  EXPECT_EQ(ManagementData::FacilitiesStaff().GetStaffCount(), staff + 1);
  EXPECT_EQ(ManagementData::FacilitiesStaff().Facilities.GetUnitAmount(), 2);
}

TEST_F(ManagementTest, ReadsTheFinancesCalendarStandingsAndSummary) {
  OpenHub();
  CareerTest::FinishRace(1, 2);
  // The race was finished in the data and not through the hub. Without this the restart would go
  // back to the career as it was before the race.
  ManagementData::CacheAll();
  OpenHub();
  Do({"click Finance", "wait 0.5"});
  const auto& records = ManagementData::Finance().GetRecords(0);
  int profit = 0;
  // Records of type Other are left out of the profit, and each amount is cut to a whole number
  // before it is added. Income of 500.7, costs of -200 and 1000 of type Other give 300.
  for (const FinancialRecord& record : records)
    profit += record.type == FinancialRecordType::Other ? 0 : int(record.amount);
  EXPECT_TRUE(Shows(FormatCash(profit)));
  EXPECT_TRUE(Shows("PROFIT / LOSS (Last Race)"));  // a fixed heading, shown as it is written
  Close();

  Do({"click #calendar", "wait 0.5"});
  EXPECT_TRUE(Shows("COMPLETED"));
  EXPECT_TRUE(Shows(ManagementData::Season().GetAllRaces()[1].name));
  Close();

  Do({"click Standings", "wait 2"});
  const DriverInfo& winner = *ManagementData::Season().GetSortedDriverInfo().front();
  EXPECT_TRUE(Shows(winner.name));
  EXPECT_TRUE(Shows("25"));
  // A tab chosen while the other one still fills shows its own rows alone.
  Do({"click Drivers @2", "wait 0.1", "click Constructors @1", "wait 2"});
  EXPECT_TRUE(Shows(ManagementData::Player().teamName));
  const Object& seasonTable = FindAll<UIStandingsTablesManager>().front()->GetObject();
  EXPECT_EQ(seasonTable.GetAllInChildren<UIStandingsRow>().size(),
            ManagementData::Season().GetSortedTeamInfo(false).size());
  // Each click starts a new fill, and only the last may leave rows. With, say, 20 drivers and 10
  // teams, the table must end with 20 rows, not 30 or 50.
  Do({"click Drivers @1", "wait 0.1", "click Constructors @1", "wait 0.1", "click Drivers @1", "wait 2"});
  EXPECT_EQ(seasonTable.GetAllInChildren<UIStandingsRow>().size(), ManagementData::Season().GetAllDriverInfo().size());
  Close();

  while (!ManagementData::Season().IsSeasonCompleted()) CareerTest::FinishRace(1, 2);
  // Caching once is enough after the last race, as nothing reads the cache between them.
  ManagementData::CacheAll();
  OpenHub();
  EXPECT_THAT(ShownTexts(), Contains(HasSubstr("constructors championship")));
  Shot("summary");
  EXPECT_THAT(LayoutProblems(), IsEmpty());
}

TEST_F(ManagementTest, TheGarageCameraFollowsTheResearch) {
  OpenHub();
  Do({"click Car Research", "wait 1"});
  // Names the first camera whose clip is playing, or none. A camera without an object in the scene
  // is passed over.
  const auto shown = [] {
    for (const char* camera : {"idle", "design", "work", "test"}) {
      if (const Object* player = FindObject(camera); player && player->Get<VideoPlayer>()->IsPlaying()) return camera;
    }
    return "none";
  };
  EXPECT_STREQ(shown(), "idle");
  EXPECT_TRUE(Shows("GARAGE"));
  const auto* picture = FindObject("idle")->Get<Image>();
  // The pixels are copied because the player goes on drawing into the texture. Half a second later
  // they must differ, which shows that the clip really moves.
  const std::vector<Picture::Pixel> frame(picture->texture->Source().Pixels().begin(),
                                          picture->texture->Source().Pixels().end());
  Do("wait 0.5");
  EXPECT_FALSE(std::ranges::equal(frame, picture->texture->Source().Pixels()));

  // The longest project: designed in its first race, built, and tested in the wind tunnel in its last.
  Do({"click Research projects", "wait 0.5", "click Buy @1", "wait 1"});
  CarResearchProject& project = ManagementData::CarDev().CurrentResearch5;
  ASSERT_TRUE(project.IsRunning());
  // Three races are the least that show all the cameras: the first for design, the last for the
  // test, and one between them for the work.
  ASSERT_GE(project.ProjectInfo.devTurns, 3);
  EXPECT_STREQ(shown(), "design");
  Close();
  // The hub is loaded again after each race.
  CareerTest::FinishRace();
  ManagementData::CacheAll();
  OpenHub();
  Do({"click Car Research", "wait 1"});
  // One race on, the project is neither in its first race nor in its last.
  EXPECT_STREQ(shown(), "work");
  while (ManagementData::CarDev().CurrentResearch5.GetTimer().GetRemainingTurns() > 1) CareerTest::FinishRace();
  ManagementData::CacheAll();
  OpenHub();
  Do({"click Car Research", "wait 1"});
  // The loop above stopped with one race left on the project, which is its last.
  EXPECT_STREQ(shown(), "test");
  EXPECT_TRUE(Shows("WIND TUNNEL"));
  Shot("wind-tunnel");
}

TEST_F(ManagementTest, TheGarageCameraFetchesItsClipsFromTheSettingOrShowsStills) {
  options.app.launch.variables = {{"videoURL", "http://garage.test/clips/"}};
  OpenHub();
  std::vector<std::string> asked;
  // Notes each path asked for and answers with the same clip whatever it is, since the test is
  // about the addresses and not the pictures.
  Slot<Web>().Serve("http://garage.test", [&](std::string_view target, const WebRequest&) {
    asked.emplace_back(target);
    return WebResponse{200, *Slot<Resources>().Read("video/garage-design.mp4")};
  });
  Do({"click Car Research", "wait 1"});
  EXPECT_TRUE(FindObject("idle")->Get<VideoPlayer>()->IsPlaying());
  // One request only: the clip of the camera on show, not those of the others. Its path is the
  // folder from the setting followed by the file's name.
  EXPECT_THAT(asked, ElementsAre("/clips/garage-idle.mp4"));
  Close();

  // Where the build asks for no video, the picture is the still of the camera shown, and no clip plays.
  OpenHub();
  // Set before the view is opened, and on this run's profile, so the first half of the test still
  // played video.
  Zephron::ZpApi::Settings()->BuildProfile()->flags.push_back("garageVideoStatic");
  Do({"click Car Research", "wait 1"});
  for (const VideoPlayer* player : FindAll<VideoPlayer>()) EXPECT_FALSE(player->IsPlaying()) << player->clip;
  const auto& still = FindObject("idle")->Get<VideoCamNonVid>()->stillImage;
  ASSERT_NE(still, nullptr);
  // Compares pointers: the picker must show the camera's own still, not merely one that looks
  // alike.
  EXPECT_EQ(FindAll<UIVideoCamSourcePicker>().front()->GetObject().Get<Image>()->texture, still);
}

// Uses the plain game fixture, so the career comes from playing and not from the set-up in
// OpenHub.
TEST_F(GameTest, TheSensiblePlayerRacesAndManagesTheTeam) {
  Start();
  Do("play races 2 sensible");
  EXPECT_EQ(ManagementData::Player().raceCount, 2);
  for (const SponsorResource* sponsor : ManagementData::Sponsors().GetSponsors()) EXPECT_TRUE(sponsor->contracted);
  // The sensible player neither spends tokens nor gains any.
  EXPECT_EQ(ManagementData::Currencies().HardCurrency.GetUnitAmount(), CurrenciesData::START_TOKENS);
  EXPECT_TRUE(std::ranges::any_of(ManagementData::CarDev().GetProjects(),
                                  [](const CarResearchProject* project) { return !project->IsIdle(); }));
}

TEST_F(ManagementTest, ASensiblePlayerKeepsTheTeamGoing) {
  OpenHub();
  const float topSpeed = ManagementData::CarDev().TopSpeed.GetUnitAmount();
  // The sum over all attributes is compared at the end, so one may fall as long as the others gain
  // more.
  const float rated = [] {
    float sum = 0;
    for (const PerformanceResource* attribute : ManagementData::CarDev().GetAttributes())
      sum += attribute->GetUnitAmount();
    return sum;
  }();
  // The season's eight races: the first project, bought before the first, takes six of them.
  for (int race = 0; race < 8; ++race) {
    SCOPED_TRACE(race);
    // Every later race builds on this one, so an error ends the test at once with its message.
    const Result<> managed = ManageTheTeam(*game);
    ASSERT_TRUE(managed) << managed.error().message;
    for (const SponsorResource* sponsor : ManagementData::Sponsors().GetSponsors()) EXPECT_TRUE(sponsor->contracted);
    // Checked before each race, so a contract that runs out during the season must have been
    // renewed or replaced by then.
    EXPECT_NE(Drivers().GetDriverBySeat(1), nullptr);
    EXPECT_TRUE(Drivers().GetDriverBySeat(0)->GetTrainingProgress().IsRunning());
    CareerTest::FinishRace(5, 7);
    ManagementData::CacheAll();
    OpenHub();
  }
  float now = 0;
  for (const PerformanceResource* attribute : ManagementData::CarDev().GetAttributes())
    now += attribute->GetUnitAmount();
  EXPECT_GT(now, rated);
  // Top speed is allowed to lose up to one point over the season, while the sum of all attributes
  // has to rise.
  EXPECT_GE(ManagementData::CarDev().TopSpeed.GetUnitAmount(), topSpeed - 1);
  EXPECT_GT(CareerTest::Cash().GetUnitAmount(), 0);
  EXPECT_EQ(CareerTest::Tokens().GetUnitAmount(), CurrenciesData::START_TOKENS);
}

TEST_F(ManagementTest, ATeamWithNobodyUnderContractAndNoMoneyHiresSignsAndRacesOn) {
  OpenHub();
  for (DriverResource* driver : Drivers().GetDrivers()) driver->seat = DriverResource::kNoSeat;
  for (SponsorResource* sponsor : ManagementData::Sponsors().GetSponsors()) sponsor->contracted = false;
  CareerTest::Cash().SetUnitAmount(-500000);
  // The seats, sponsors and debt were written straight into the data, and must be cached to
  // outlast the restart.
  ManagementData::CacheAll();
  OpenHub();

  // The race button sends the team to its drivers, and every way out is free.
  Do({"click #race", "wait 0.5"});
  EXPECT_TRUE(Shows(Translate("Msg select drivers")));
  // The path names the close button of the message, which has to go before the view beneath it can
  // be closed.
  Do({"click #Message/close", "wait 0.3", "click Close", "wait 1"});
  // Managing must succeed from a debt: both race seats and all sponsors are filled before a race
  // is played.
  const Result<> managed = ManageTheTeam(*game);
  ASSERT_TRUE(managed) << managed.error().message;
  EXPECT_NE(Drivers().GetDriverBySeat(0), nullptr);
  EXPECT_NE(Drivers().GetDriverBySeat(1), nullptr);
  for (const SponsorResource* sponsor : ManagementData::Sponsors().GetSponsors()) EXPECT_TRUE(sponsor->contracted);

  Do("play races 1 sensible");
  EXPECT_EQ(ManagementData::Player().raceCount, 1);
}

/// Every seat and post taken by people with the longest names, and sums of nine digits.
void FillTheCareer() {
  constexpr int kNineDigits = 987654321;
  const std::string longest = "Alejandro McAllister";
  const std::span<DriverResource* const> candidates = ManagementData::Drivers().ScoutDrivers();
  for (DriverResource* driver : ManagementData::Drivers().GetDrivers()) {
    // The slot comes from the last digit of the ID: one that ends in 3 gives slot 2. This holds
    // for single digits from 1 up, and needs a scouted candidate for each empty slot.
    const int slot = driver->GetResourceID().back() - '1';
    // Comes before the lines that set the seat, name and expiry, so that their values are the ones
    // that stay.
    if (driver->seat < 0) driver->Assign(*candidates[slot]);
    driver->seat = slot;
    driver->name = longest;
    // Two races left is near enough to the end for the view to offer Renew.
    driver->SetExpiresInTurn(ManagementData::Season().GetCurrentTurn() + 2);
  }
  // The skill must be chosen before the purchase starts its training.
  ManagementData::Drivers().Driver3.currentTrainingID = "Driver3.Smoothness";
  ManagementData::Drivers().Driver3.GetTrainingProgress().Purchase();
  for (ManagerResource* manager : ManagementData::Managers().GetManagers()) manager->name = longest;
  for (SponsorResource* sponsor : ManagementData::Sponsors().GetSponsors()) {
    sponsor->contracted = true;
    sponsor->SetExpiresInTurn(ManagementData::Season().GetCurrentTurn() + 12);
    sponsor->name = "McAllister Worldwide";
    sponsor->bonusRaceObjective = 10;
    sponsor->bonusSeasonObjective = 10;
    sponsor->bonusRace = kNineDigits;
    sponsor->bonusSeason = kNineDigits;
  }
  ManagementData::FacilitiesStaff().Facilities.SetUnitAmount(4);
  ManagementData::FacilitiesStaff().Staff.SetUnitAmount(40);
  // A float cannot hold this number exactly and keeps 987654336, which still has nine digits.
  CareerTest::Cash().SetUnitAmount(static_cast<float>(kNineDigits));
  // Two incomes and two costs of the same size cancel out, so the rows are at their widest, minus
  // signs included, while their sum is not.
  ManagementData::Finance().Book(kNineDigits, FinancialRecordType::PrizeMoney, 0);
  ManagementData::Finance().Book(kNineDigits, FinancialRecordType::SponsorsFixed, 0);
  ManagementData::Finance().Book(-kNineDigits, FinancialRecordType::Drivers, 0);
  ManagementData::Finance().Book(-kNineDigits, FinancialRecordType::Research, 0);
  CareerTest::FinishRace(1, 2);
  // The caller opens the hub again right after this, and would find the old career without it.
  ManagementData::CacheAll();
}

// One run of the suite: the window's size and the language of the texts.
struct Look {
  IVec2 size;
  const char* language;
};

class ManagementLooks : public ManagementTest, public testing::WithParamInterface<Look> {};

TEST_P(ManagementLooks, EveryViewFitsEmptyAndFull) {
  // Size and language are options of the game's start, so they are set before the first OpenHub.
  options.app.size = GetParam().size;
  options.app.language = GetParam().language;
  // Empty has to come first: what FillTheCareer writes is cached and would still be there after a
  // restart.
  for (const bool full : {false, true}) {
    OpenHub();
    if (full) {
      FillTheCareer();
      OpenHub();
    }
    // Gives names such as 1280x720-en-full, so the pictures of different runs do not overwrite
    // each other.
    const std::string look =
        fmt::format("{}x{}-{}-{}", GetParam().size.x, GetParam().size.y, GetParam().language, full ? "full" : "empty");
    Shot(look + "-hub");
    for (const char* view :
         {"Drivers", "Managers", "Sponsors", "Research", "Facilities", "Finance", "Standings", "Calendar"}) {
      SCOPED_TRACE(view);
      // Opened through the hub by object name, since the labels on the buttons change with the
      // language.
      Find<CareerHub>()->ActivateUI(FindObject("hub")->Parent()->FindChild(view));
      Do("wait 2");
      Shot(fmt::format("{}-{}", look, view));
      EXPECT_THAT(LayoutProblems(), IsEmpty());
      // Goes one level deeper through the first of these that the view offers, then stops. They
      // are IDs, so they work in both languages.
      for (const char* opens : {"#scout", "#find", "#renew", "#newProjects", "#more"}) {
        if (!game->CanClick(opens)) continue;
        Do({fmt::format("click {}", opens), "wait 3"});
        // Adding one skips the # of the ID, which leaves a file name such as one ending in
        // Drivers-scout.
        Shot(fmt::format("{}-{}-{}", look, view, opens + 1));
        EXPECT_THAT(LayoutProblems(), IsEmpty()) << opens;
        break;
      }
      // Closes whatever is open, so the next view is checked on its own.
      Find<CareerHub>()->ActivateUI(nullptr);
      Do("wait 0.5");
    }
  }
}

// Three window shapes, from 4:3 to wider than 2:1, each in both languages.
INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, ManagementLooks,
                         testing::Values(Look{{1280, 720}, "en"}, Look{{1024, 768}, "en"}, Look{{2400, 1080}, "en"},
                                         Look{{1280, 720}, "de"}, Look{{1024, 768}, "de"}, Look{{2400, 1080}, "de"}));

}  // namespace
}  // namespace pitwall
