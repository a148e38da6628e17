/*
 * Plays the hub as a player would, by clicks, keys and pad, while the tests change the career in
 * memory directly and then look at the screen, the scene or the cache. `Hub` starts the game in
 * the showcase, prepares and caches a career there, and only then opens the hub; `Relaunch`
 * repeats this on the same data folder with changed options. Changes made in code show up only
 * after frames have run, hence the many short waits. `HubLook` takes the same fixture through
 * several languages and screen sizes.
 */
#include "career/bindings/ui_bind_car_performance.h"
#include "career/career.h"
#include "engine/assets/archive.h"
#include "engine/assets/localisation.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/net/url_opener.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/encrypted_store.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "framework/identity/user_identity.h"
#include "framework/identity/user_identity_provider.h"
#include "framework/settings/zp_settings.h"
#include "game_test.h"
#include "offers/ui_daily_reward.h"
#include "playtest/screen_reader.h"
#include "screens/flow/ui_main_menu_manager.h"
#include "screens/hub/notification_plan.h"
#include "screens/hub/race_checks.h"
#include "screens/hub/team_advice.h"
#include "screens/hub/ui_career_menu_manager.h"
#include "screens/hub/ui_player_account_manager.h"
#include "services/notifications/notification_schedule.h"
#include "support/career_test.h"
#include "support/engine_test.h"
#include "uikit/ui_dialog_menu.h"
#include "uikit/ui_util.h"

namespace pitwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what a view is told when the hub closes it.
class Outcome : public Component {
 public:
  // `Outcome` overrides no method that a view could call, so these registered names are how the
  // messages reach it.
  static void Describe(TypeInfo& type) {
    type.Action("OnConfirm", &Outcome::OnConfirm);
    type.Action("OnCancel", &Outcome::OnCancel);
  }
  void OnConfirm() { heard.emplace_back("OnConfirm"); }
  void OnCancel() { heard.emplace_back("OnCancel"); }
  // In the order of the calls, with repeats, so that comparing the whole list also catches a
  // message that is sent twice.
  std::vector<std::string> heard;
};

/// The game with a career in its first season, on the idle hub.
class Hub : public GameTest {
 protected:
  void SetUp() override {
    // This has to come before `Relaunch`, because the options are read when the game starts.
    SetUpGame();
    Relaunch([] {
      ManagementData::Season().InitSeasonData(*Slot<Resources>().Read("backend/entities/season.ignition-cup.json"), {},
                                              [](const DataError& error) { ADD_FAILURE() << error.message; });
      ManagementData::UpdateSeasonLogic();
      // Caching the season here lets a later `Relaunch` find it again, since that begins from the
      // cache.
      ManagementData::CacheAll();
    });
  }

  /// Starts the game again on the cached career, and enters the hub as a guest. `prepare` runs before the hub opens.
  void Relaunch(const std::function<void()>& prepare = {}) {
    options.app.launch.startScene = "showcase";
    // `Start` quits a running game first but keeps the data folder, so the cached career outlives
    // the restart.
    Start();
    Do("wait scene showcase");
    zpUserIdentity::Authenticate(zpUserIdentity::ANONYMOUS, {});
    ASSERT_TRUE(ManagementData::ResetFromCache());
    // After the restore, which would otherwise overwrite what `prepare` changes, and before the
    // hub opens, so that its first frame already sees the result.
    if (prepare) prepare();
    // Where the hub leaves to: each stands in for a scene that the content may not have.
    auto standIns = std::make_shared<MemoryArchive>();
    for (const char* scene : {"race", "new-season", "sync", "main_menu"}) {
      // An empty scene is enough for a test to see where the hub has gone. It has to be mounted
      // before the hub can leave.
      if (!Slot<Scenes>().CanLoad(scene)) standIns->files[ScenePath(scene)] = "<Scene/>";
    }
    Slot<Resources>().Mount(standIns);
    EnterHub();
  }

  void Set(std::string name, std::string value) {
    // Takes effect at the next start, so call it before `Relaunch`. The list only grows; a test
    // that sets the same name again clears the list first.
    options.app.launch.variables.push_back({std::move(name), std::move(value)});
  }

  /// Before the game starts.
  virtual void SetUpGame() {}

  void EnterHub() {
    // Loading the scene again is a new visit. Look up the hub's views and components afresh
    // afterwards instead of keeping references from the visit before.
    Slot<Scenes>().Load("main-management");
    Do({"wait scene main-management", "wait 0.5"});
  }

  // Searched for at each call, so it follows a new visit. It may be called only while the hub's
  // scene is there, as the result is not checked.
  static UICareerMenuManager& TheHub() { return *Find<UICareerMenuManager>(); }
  static AbstractResource& Cash() { return ManagementData::Currencies().SoftCurrency; }

  /// What the cache holds, as the next start would find it.
  static float CachedCash() {
    // Reading the cache replaces the career in memory. A test that wants to go on with an uncached
    // change has to make it again after this call.
    EXPECT_TRUE(ManagementData::ResetFromCache());
    return Cash().GetUnitAmount();
  }

  /// A change on the drivers screen, as its controls would make it.
  static float ChangeOnDrivers() {
    // Returns with the screen still open, the mark set and 1000 more in memory than before. The
    // result is the raised amount, to be compared with `CachedCash`.
    TheHub().ActivateUI(&EngineTest::Named("Drivers"));
    Cash().IncreaseUnitAmount(1000);
    TheHub().MarkForCache();
    return Cash().GetUnitAmount();
  }
};

TEST_F(Hub, AChangeIsCachedOnceTheMainViewIsIdle) {
  const float before = Cash().GetUnitAmount();
  const float changed = ChangeOnDrivers();
  Do("wait 0.5");
  EXPECT_EQ(CachedCash(), before) << "not while the screen is open";

  // `CachedCash` has just put the old amount back into memory. The mark from `ChangeOnDrivers`
  // still stands, so only the amount is set again.
  Cash().SetUnitAmount(changed);
  Do({"key Escape", "wait 0.2"});
  EXPECT_TRUE(TheHub().IsMainViewIdle());
  EXPECT_EQ(CachedCash(), changed);
}

TEST_F(Hub, AChangeIsCachedWhenThePlayerLeavesBeforeTheMainViewIsIdle) {
  const std::vector<std::pair<std::string_view, std::function<void()>>> exits{
      {"pause", [] { Slot<World>().NotifyPause(true); }},
      {"quit", [] { Slot<World>().NotifyQuit(); }},
      {"another scene", [] { Slot<Scenes>().Load("showcase"); }},
  };
  for (const auto& [name, leave] : exits) {
    SCOPED_TRACE(name);
    EnterHub();
    // Each round builds on what the last one cached: from 5000 the rounds expect 6000, 7000 and
    // 8000. A way out that saves nothing therefore cannot pass on the amount of the round before.
    const float changed = ChangeOnDrivers();
    leave();
    Do("wait 0.1");
    EXPECT_EQ(CachedCash(), changed);
  }
}

TEST_F(Hub, APurchaseRefusedBetweenSeasonsChangesNothingAndIsNotCached) {
  // The races are finished in `prepare`, so that the hub opens on a season that is already over,
  // and cached there to give the amount to compare with.
  Relaunch([] {
    while (!ManagementData::Season().IsSeasonCompleted()) CareerTest::FinishRace(1, 2);
    ManagementData::CacheAll();
  });
  const float cached = CachedCash();
  TheHub().ActivateUI(FindObject("hub")->Parent()->FindChild("Research"));
  Do({"wait 0.5", "click Research projects", "wait 0.5"});
  // Changed without a mark: only a mark would bring it into the cache.
  Cash().IncreaseUnitAmount(1000);
  Do({"click Buy @1", "wait 0.5"});
  EXPECT_THAT(ManagementData::CarDev().GetProjects(),
              testing::Each(testing::Property(&CarResearchProject::IsIdle, true)));
  Do({"click #Research/close", "wait 0.5"});
  ASSERT_TRUE(TheHub().IsMainViewIdle());
  EXPECT_EQ(CachedCash(), cached);
}

TEST_F(Hub, APauseKeepsWhatTheOpenScreenHasNotConfirmedWhateverElseWasMarked) {
  // The second round shows that the pause saves without a mark. `EnterHub` gives each round a new
  // drivers screen, and with it an `Outcome` that has heard nothing yet.
  for (const bool markedBefore : {true, false}) {
    SCOPED_TRACE(markedBefore ? "something else marked" : "nothing else marked");
    EnterHub();
    Object& drivers = EngineTest::Named("Drivers");
    auto& outcome = drivers.Add<Outcome>();
    const float before = Cash().GetUnitAmount();
    TheHub().ActivateUI(&drivers);
    if (markedBefore) TheHub().MarkForCache();
    // Unconfirmed, so unmarked: the screen's own changes wait for its confirm.
    Cash().IncreaseUnitAmount(1000);
    const float changed = Cash().GetUnitAmount();
    // Puts the screen into the state of having unconfirmed changes. The cash was raised by the
    // test itself, so the dialog would not know of it otherwise.
    drivers.GetInChildren<UIDialogMenu>()->MarkAsDirty();
    Slot<World>().NotifyPause(true);
    Slot<World>().NotifyPause(false);
    Do("wait 0.5");
    // A pause is neither a confirm nor a cancel: the view must hear nothing and stay open for the
    // player's return.
    EXPECT_THAT(outcome.heard, IsEmpty());
    EXPECT_TRUE(drivers.IsActive());
    EXPECT_TRUE(drivers.GetInChildren<UIDialogMenu>()->IsDirty()) << "confirm and cancel are still offered";
    // Memory is compared before `CachedCash` is called, which would replace it and hide a
    // difference.
    EXPECT_EQ(Cash().GetUnitAmount(), changed);

    // The pause saved memory as it stood; the cancel on return must reach the cache too.
    EXPECT_EQ(CachedCash(), changed) << "an OS kill in the background keeps the change";
    // `Outcome` only takes notes, so the test undoes the change in the view's place. From 5000,
    // the pause has cached 6000, and the cancel must bring the cache back to 5000.
    Cash().SetUnitAmount(before);
    Do({"click #Drivers/cancel", "wait 0.5"});
    EXPECT_THAT(outcome.heard, ElementsAre("OnCancel"));
    EXPECT_TRUE(TheHub().IsMainViewIdle());
    EXPECT_EQ(CachedCash(), before);
  }
}

TEST_F(Hub, QuittingUndoesWhatTheOpenScreenHasNotConfirmed) {
  Object& drivers = EngineTest::Named("Drivers");
  auto& outcome = drivers.Add<Outcome>();
  TheHub().ActivateUI(&drivers);
  drivers.GetInChildren<UIDialogMenu>()->MarkAsDirty();
  // Unlike a pause, quitting has no return on which the player could still decide, so the open
  // changes are cancelled. No frame runs before the check: the message has to arrive within this
  // call.
  Slot<World>().NotifyQuit();
  EXPECT_THAT(outcome.heard, ElementsAre("OnCancel"));
}

TEST_F(Hub, TheRaceButtonWarnsOnceThenChecksTheSeatsThenWaits) {
  const auto drivers = ManagementData::Drivers().GetDrivers();
  // One more than the current turn means that the contract ends with the coming race; at turn 0
  // that is 1.
  drivers[0]->SetExpiresInTurn(ManagementData::Season().GetCurrentTurn() + 1);
  Do({"click #race", "wait 0.5"});
  EXPECT_TRUE(IsTextShown(Translate("Driver expires")));
  // A warning leaves the choice between racing and going back. The message about the seats further
  // down can only be closed, which is how the two are told apart.
  EXPECT_TRUE(FindControl("#Message/race") && FindControl("#Message/back"));
  EXPECT_FALSE(FindControl("#Message/close"));
  Do({"click #Message/back", "wait 0.5"});

  // The warning has had its turn in this visit.
  const int seat = std::exchange(drivers[1]->seat, -1);
  Do({"click #race", "wait 0.5"});
  EXPECT_TRUE(IsTextShown(Translate("Msg select drivers")));
  EXPECT_TRUE(EngineTest::Named("Drivers").IsActive()) << "the drivers screen beneath the message";
  EXPECT_TRUE(FindControl("#Message/close"));

  // Back closes the popup first, then the screen; on the idle hub it leaves.
  Do({"key Escape", "wait 0.3"});
  EXPECT_FALSE(TheHub().IsPopupUIActive());
  EXPECT_TRUE(EngineTest::Named("Drivers").IsActive());
  Do({"key Escape", "wait 0.3"});
  EXPECT_TRUE(TheHub().IsMainViewIdle());

  drivers[1]->seat = seat;
  ManagementData::Season().GetNextRaceTimer().GetTimer().StartTimer(60);
  Do("wait 0.1");
  EXPECT_TRUE(IsTextShown(Translate("HURRY")));
  Do({"click #race", "wait 0.5"});
  EXPECT_TRUE(EngineTest::Named("FastForward").IsActive());
  // One second past the 60 of the timer. The view of the wait has to close by itself, without a
  // click.
  Do("clock 61");
  Do("wait 0.5");
  EXPECT_TRUE(TheHub().IsMainViewIdle()) << "the wait is over";

  // The first driver's contract still ends with this race, so getting through without a message
  // also shows that the warning is not repeated within a visit.
  Do({"click #race", "wait scene race"});
}

TEST_F(Hub, TheSecondVisitWarnsAgainAndBackOnTheIdleHubLeaves) {
  ManagementData::Drivers().GetDrivers()[0]->SetExpiresInTurn(ManagementData::Season().GetCurrentTurn() + 1);
  Do({"click #race", "wait 0.5", "click #Message/back"});
  // Only the visit changes here, not the contract: the warning must be remembered for a visit and
  // not for the career.
  EnterHub();
  Do({"click #race", "wait 0.5"});
  EXPECT_TRUE(TheHub().IsPopupUIActive());
  Do({"click #Message/back", "key Escape", "wait scene exit"});
}

TEST_F(Hub, ACompletedSeasonShowsItsSummaryInsteadOfTheTiles) {
  // The season ends while the hub is already open, so the summary has to replace the tiles without
  // a new visit.
  SeasonData& season = ManagementData::Season();
  while (!season.IsSeasonCompleted()) season.NextTurn();
  Do("wait 0.3");
  EXPECT_TRUE(EngineTest::Named("SeasonSummary").IsActiveInHierarchy());
  EXPECT_FALSE(FindControl("#drivers"));
  EXPECT_TRUE(IsTextShown(Translate("Season Ended")));
  EXPECT_TRUE(IsTextShown(Translate("NEXT SEASON")));
  // The same button that starts a race during the season now leads to the next season.
  Do({"click #race", "wait scene new-season"});
}

TEST_F(Hub, NoReminderOfTheDailyBonusStaysOverItsPicker) {
  // The reminder that leaving the game planned falls due just as the bonus opens.
  ManagementData::Player().GetDailyRewardTimer().StartTimer(60);
  Do("wait 0.5");
  // Planned while the timer still runs, so that the reminder falls due with it. The `false` plans
  // in earnest; `true` would be a dry run.
  GenerateLocalNotifications(false);
  Do({"clock 61", "wait 1"});
  EXPECT_TRUE(TheHub().dailyRewardUI->IsActiveInHierarchy());
  EXPECT_FALSE(IsTextShown(Translate("Claim your daily reward."))) << Do("ui").dump();
  // What is left to remind of is the next day's bonus.
  for (const LocalNotification& pending : Slot<NotificationSchedule>().Pending()) {
    // A reminder left over from the bonus just opened would be due about now and fail this. The
    // bound stays an hour below a full day to leave room for the time that the test takes.
    EXPECT_GT(pending.due, Slot<Clock>().DeviceNow() + std::chrono::hours(23)) << pending.title;
  }
}

TEST_F(Hub, TheNotificationPlanTakesTheRaceBeforeTheBonusAndTheTrainingOnATie) {
  // Lists each planned title with the whole seconds left until it is due. Rounding absorbs the
  // moments between planning and reading, so that 599.98 counts as 600.
  const auto pending = [] {
    std::vector<std::pair<std::string, int>> plan;
    for (const LocalNotification& n : Slot<NotificationSchedule>().Pending()) {
      plan.emplace_back(
          n.title,
          static_cast<int>(std::round(std::chrono::duration<double>(n.due - Slot<Clock>().TrustedNow()).count())));
    }
    return plan;
  };
  const auto drivers = ManagementData::Drivers().GetDrivers();
  // With each of these timers cleared there is nothing to remind of, and with the preference
  // deleted the player counts as not yet asked. A dry run must then report false and leave the
  // preference alone.
  for (DriverResource* driver : drivers) driver->currentTraining.GetTimer().Clear();
  ManagementData::Season().GetNextRaceTimer().GetTimer().Clear();
  ManagementData::Player().GetDailyRewardTimer().Clear();
  ManagementData::FacilitiesStaff().Facilities.GetTimer().Clear();
  Slot<Preferences>().Delete("notirequested");
  EXPECT_FALSE(GenerateLocalNotifications(true));
  EXPECT_FALSE(Slot<Preferences>().Has("notirequested"));

  // The bonus at 3600 is sooner than the race at 10800, yet the race is planned. The facilities
  // and the first driver's training tie at 600, and the training wins. The second driver's
  // training would come first at 300, but he loses his seat below and is passed over.
  ManagementData::Season().GetNextRaceTimer().GetTimer().StartTimer(3 * 3600);
  ManagementData::Player().GetDailyRewardTimer().StartTimer(3600);
  ManagementData::FacilitiesStaff().Facilities.GetTimer().StartTimer(600);
  drivers[0]->currentTraining.GetTimer().StartTimer(600);
  drivers[1]->currentTraining.GetTimer().StartTimer(300);
  drivers[1]->seat = -1;
  EXPECT_TRUE(GenerateLocalNotifications(true));
  // A dry run that finds something to plan notes this in the preference, though it schedules
  // nothing.
  EXPECT_EQ(Slot<Preferences>().GetInt("notirequested"), 1);
  EXPECT_THAT(pending(), IsEmpty()) << "a dry run schedules nothing";

  Slot<World>().NotifyPause(true);
  // The second pause must replace the plan of the first; adding to it would list each reminder
  // twice.
  Slot<World>().NotifyPause(true);
  EXPECT_THAT(pending(),
              ElementsAre(std::pair{Translate("DRIVER TRAINING"), 600}, std::pair{Translate("RACE DAY"), 10800}));
}

TEST_F(Hub, TheTeamSpeaksUpInTheOrderOfItsConcerns) {
  const auto drivers = ManagementData::Drivers().GetDrivers();
  ManagersData& managers = ManagementData::Managers();
  // Asks for the advice itself, so it sees the full list in its order, while the hub shows no more
  // than two of its entries.
  const auto said = [] {
    std::vector<std::string> lines;
    for (const TeamCommsMessage& m : GatherTeamAdvice()) lines.push_back(fmt::format("{}: {}", m.title, m.message));
    return lines;
  };
  const std::string scout = managers.GetManager(ManagerType::DriverScout).name;
  const std::string expires = Translate("My contract expires this race. Want to talk?");
  const std::int64_t thisTurn = ManagementData::Season().GetCurrentTurn();

  // Nothing to say.
  for (SponsorResource* sponsor : ManagementData::Sponsors().GetSponsors()) sponsor->contracted = true;
  // Together with the signed sponsors, the lines up to the facilities take away what the team
  // could speak about: a project runs, the drivers train, and the facilities stand one above the
  // player's level, so at 2 for level 1.
  ManagementData::CarDev().GetProjects()[0]->GetTimer().StartTimer(600);
  for (DriverResource* driver : drivers) driver->currentTraining.GetTimer().StartTimer(600);
  ManagementData::FacilitiesStaff().Facilities.SetUnitAmount(ManagementData::Player().level + 1);
  EXPECT_THAT(said(), IsEmpty());
  Do("wait 0.3");
  // The mark gets the hub to gather its advice again; the data was changed behind its back.
  TheHub().MarkForCache();
  Do("wait 0.3");
  EXPECT_TRUE(IsTextShown(Translate("No advice")));

  drivers[0]->SetExpiresInTurn(thisTurn + 1);
  drivers[1]->SetExpiresInTurn(thisTurn + 1);
  managers.GetManager(ManagerType::DriverScout).SetExpiresInTurn(thisTurn + 1);
  // Drivers speak before managers. Of these three lines the screen has room for the first two, so
  // the scout's is the one left out.
  EXPECT_THAT(said(), ElementsAre(drivers[0]->name + ": " + expires, drivers[1]->name + ": " + expires,
                                  scout + ": " + expires));
  TheHub().MarkForCache();
  Do("wait 0.3");
  EXPECT_TRUE(IsTextShown(drivers[1]->name));
  EXPECT_FALSE(IsTextShown(scout)) << "two at most";

  drivers[1]->seat = -1;
  EXPECT_EQ(said().front(), scout + ": " + Translate("We need to contract a new driver"));
  // Without a scout nobody asks for a new driver, and his own contract is no longer a topic. The
  // second driver has no seat and is silent too, which leaves the first driver's line.
  managers.GetManager(ManagerType::DriverScout).vacancy = true;
  EXPECT_THAT(said(), ElementsAre(drivers[0]->name + ": " + expires));
}

TEST_F(Hub, ATileShowsANewResultBeforeACountdownAndAnAlertInOrange) {
  // An empty result means that the alert is hidden, which keeps a missing badge apart from one in
  // an unexpected colour.
  const auto badge = [](std::string_view tile) -> std::optional<Color> {
    const Object* alert = EngineTest::Named(tile).FindChild("@@root-alert@@");
    if (!alert->IsActiveInHierarchy()) return std::nullopt;
    return alert->Get<Widget>()->fill;
  };
  const auto countdown = [](std::string_view tile) {
    const Object* timer = EngineTest::Named(tile).FindChild("@@root-timer@@");
    return timer->IsActiveInHierarchy() ? timer->FindChild("@@text-timer@@")->Get<Text>()->GetText() : "";
  };
  EXPECT_EQ(badge("sponsors"), UIUtil::orange) << "no sponsor signed";

  const auto projects = ManagementData::CarDev().GetProjects();
  projects[0]->GetTimer().StartTimer(3);
  // The second project ends sooner although it comes later in the list, so a tile that simply took
  // the first running timer would fail. Both still run when they are compared.
  projects[1]->GetTimer().StartTimer(2);
  Do("wait 0.3");
  EXPECT_EQ(badge("research"), std::nullopt);
  EXPECT_EQ(countdown("research"), projects[1]->GetTimer().GetRemainingTimeFormatted()) << "the sooner of the two";

  // Two timers are still running, so the countdown has something to show and must give way to the
  // new result.
  projects[2]->MarkAsNew(true);
  Do("wait 0.3");
  EXPECT_EQ(badge("research"), UIUtil::green);
  EXPECT_EQ(countdown("research"), "");
  // Reads off what has been logged up to here, so that the single event expected below can only
  // come from the click.
  Do("events");
  Do({"click #research", "wait 0.3"});
  EXPECT_TRUE(EngineTest::Named("Research").IsActive());
  const Json events = Do("events")["events"];
  ASSERT_EQ(events.size(), 1);
  EXPECT_THAT(events[0]["name"].get<std::string>(), testing::EndsWith("ManagementView"));
  EXPECT_EQ(events[0]["data"]["Section"], "Research");
}

TEST_F(Hub, ACancelledScreenMarksNothingForCaching) {
  const float before = Cash().GetUnitAmount();
  Object& drivers = EngineTest::Named("Drivers");
  auto& outcome = drivers.Add<Outcome>();
  TheHub().ActivateUI(&drivers);
  drivers.GetInChildren<UIDialogMenu>()->MarkAsDirty();
  // `Outcome` does not undo this, so the raised amount stays in memory after the cancel. Were the
  // cancel to set a mark, the idle main view would write it into the cache and the last check
  // would fail.
  Cash().IncreaseUnitAmount(1000);
  Do({"wait 0.5", "click #Drivers/cancel", "wait 0.5"});
  EXPECT_THAT(outcome.heard, ElementsAre("OnCancel"));
  EXPECT_TRUE(TheHub().IsMainViewIdle());
  EXPECT_EQ(CachedCash(), before);
}

TEST_F(Hub, AViewsFrameConfirmsAndCancelsWithTheirSounds) {
  const auto playing = [](std::string_view path) {
    const auto clip = *Slot<Resources>().Load<AudioClip>(path);
    // Compares the clips themselves and not their names, so it relies on `Load` giving the same
    // clip for a path that the button has loaded.
    return std::ranges::any_of(Slot<Audio>().Voices(), [&](const Voice& voice) { return voice.clip == clip; });
  };
  Object& drivers = EngineTest::Named("Drivers");
  for (const auto& [button, sound] :
       {std::pair("#Drivers/cancel", "sounds/cancel.wav"), {"#Drivers/close", "sounds/confirm.wav"}}) {
    TheHub().ActivateUI(&drivers);
    // Without unconfirmed changes there would be nothing to cancel. With them, the close button
    // counts as a confirm, which is why it is paired with that sound.
    drivers.GetInChildren<UIDialogMenu>()->MarkAsDirty();
    Do({"wait 0.5", fmt::format("click {}", button)});
    EXPECT_TRUE(playing(sound)) << button;
    // The frame's sound takes the place of the usual click and is not added to it.
    EXPECT_FALSE(playing("sounds/click.wav")) << button;
    Do("wait 1");
  }
}

TEST_F(Hub, ACompletedTimerIsValidatedMarkedNewAndCached) {
  TimedResource& facilities = ManagementData::FacilitiesStaff().Facilities;
  const float units = facilities.GetUnitAmount();
  facilities.GetTimer().StartTimer(30);
  // One second past the end of the timer. The wait lets the hub notice it, hand out the one unit
  // and cache the result.
  Do({"clock 31", "wait 1"});
  EXPECT_TRUE(facilities.IsIdle());
  EXPECT_TRUE(facilities.IsMarkedAsNew());
  EXPECT_EQ(facilities.GetUnitAmount(), units + 1);
  // The restore fills the resource that is already there, so the reference taken at the start can
  // be read again.
  ASSERT_TRUE(ManagementData::ResetFromCache());
  EXPECT_EQ(facilities.GetUnitAmount(), units + 1) << "cached";
}

TEST_F(Hub, ACarValueBlinksBetweenItselfAndItsLatestChange) {
  AbstractResource& topSpeed = *AbstractResource::FindResource("TopSpeed");
  const auto bindings = FindAll<UIBindCarPerformance>();
  const UIBindCarPerformance& rating =
      **std::ranges::find(bindings, "TopSpeed", [](const auto* binding) { return binding->resourceID; });
  // Puts both parts and their colour into one string, such as "72.|50 white". The bar marks where
  // the one text ends and the other begins.
  const auto shown = [&] {
    const Text& whole = *rating.txtPerformance;
    const Text& decimals = *rating.txtPerformanceDecimal;
    EXPECT_EQ(whole.color, decimals.color);
    const std::string_view colour = whole.color == UIUtil::white   ? "white"
                                    : whole.color == UIUtil::green ? "green"
                                    : whole.color == UIUtil::red   ? "red"
                                                                   : "?";
    return fmt::format("{}|{} {}", whole.GetText(), decimals.GetText(), colour);
  };
  const auto wait = [&](float seconds) { Do(fmt::format("wait {}", seconds)); };
  ManagementData::UpdateLogic();
  topSpeed.SetUnitAmount(72.5f);
  topSpeed.markChange = 0;
  wait(0.1f);
  EXPECT_EQ(shown(), "72.|50 white");
  // The bar is filled by the value as a share of 100, so 72.5 gives 0.725.
  EXPECT_FLOAT_EQ(rating.imgFill->fillAmount, 0.725f);

  topSpeed.markChange = 1.25f;
  // The checks fall about 0.5, 1.1, 2.1 and 3.1 seconds after the first change: value, change,
  // value, change. Each is shown for about a second, so the waits are chosen to land away from the
  // switches.
  wait(0.5f);
  EXPECT_EQ(shown(), "72.|50 white");
  wait(0.6f);
  EXPECT_EQ(shown(), "+1.|25 green");
  wait(1.0f);
  EXPECT_EQ(shown(), "72.|50 white");
  topSpeed.markChange = -0.5f;
  wait(1.0f);
  EXPECT_EQ(shown(), "-0.|50 red");
  topSpeed.markChange = 0;
  // The value must be rounded before it is split: 2.996 becomes 3.00 and shows as "3." and "00".
  // Split first, the whole part would stay at 2.
  topSpeed.SetUnitAmount(2.996f);
  wait(0.1f);
  EXPECT_EQ(shown(), "3.|00 white");
}

TEST_F(Hub, TheAccountPanelAndTheExitWorkByKeysAndController) {
  const auto focus = [&] { return Do("ui")["focus"]; };
  // Presses the key until the control has the focus, at most 12 times and not at all if it is
  // there already. The limit ends the search when the key runs into an edge or a circle.
  const auto reach = [&](std::string_view key, std::string_view control) {
    for (int i = 0; i < 12 && focus() != control; ++i) Do(fmt::format("key {}", key));
    return focus() == control;
  };
  Do("key Down");
  EXPECT_EQ(focus(), "race") << "the race button has the focus first";
  // Tries upwards first, then to the right from wherever that ended, so the test does not depend
  // on one exact layout.
  ASSERT_TRUE(reach("Up", "account") || reach("Right", "account"));
  Do({"key Return", "wait 0.5"});
  EXPECT_TRUE(EngineTest::Named("Account").IsActive());
  std::set<std::string> reached;
  // Twelve steps are meant to go round the panel at least once. Repeats fall together in the set,
  // and a step that leaves the focus nowhere is skipped.
  for (int i = 0; i < 12; ++i) {
    Do("key Tab");
    if (const Json f = focus(); f.is_string()) reached.insert(f.get<std::string>());
  }
  EXPECT_THAT(reached, testing::IsSupersetOf({"close", "signIn", "reset", "quit"}));
  Do({"pad B", "wait 0.3"});
  EXPECT_TRUE(TheHub().IsMainViewIdle());
  // The long wait is for the quit button, which the exit scene offers only after the save. Cancel
  // has the focus even then, so a hasty press does not quit.
  Do({"pad B", "wait scene exit", "wait 1.5"});
  EXPECT_EQ(focus(), "cancel");
  ASSERT_TRUE(reach("Right", "quit"));
  Do("pad A");
  EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(Hub, SwitchingTheWaitOffEndsARunningWaitOncePerInstallation) {
  SecureTimer& wait = ManagementData::Season().GetNextRaceTimer().GetTimer();
  // With "race" in the setting the wait would be switched on, and the rest of the test would say
  // nothing.
  ASSERT_THAT(ZP::Settings::API::zpSettings::GetVariable("raceTimer", "race"),
              testing::Not(testing::HasSubstr("race")));
  // The fixture has already visited the hub once, which used up the one time that the switch ends
  // a wait. A timer started now must survive the next visit.
  wait.StartTimer(600);
  EnterHub();
  EXPECT_TRUE(wait.IsRunning()) << "done at the first visit already";

  // Without this entry the installation counts as one where the switch has not been seen yet, so
  // the next visit ends the running wait and the one after it does not.
  Slot<EncryptedStore>().Delete("_rtl");
  EnterHub();
  EXPECT_TRUE(wait.IsIdle());
  wait.StartTimer(600);
  EnterHub();
  EXPECT_TRUE(wait.IsRunning());
}

TEST_F(Hub, TheRaceRewardComesBeforeTheDailyBonus) {
  UIDailyReward::Shared& rewards = UIDailyReward::State();
  Object& picker = EngineTest::Named("Rewards");
  rewards.issueRaceReward = true;
  // 86400 seconds are a full day, which makes the daily bonus due together with the race reward,
  // so that the hub has to choose.
  Do({"clock 86400", "wait 0.2"});
  ASSERT_TRUE(picker.IsActive());
  EXPECT_FALSE(rewards.dailyMode);
  EXPECT_FALSE(rewards.issueRaceReward);
  Do({"key Escape", "wait 0.2"});
  // Both rewards use the same picker, so its being open proves little; `dailyMode` tells that it
  // is the other one now.
  EXPECT_TRUE(picker.IsActive()) << "the daily bonus on the next idle frame";
  EXPECT_TRUE(rewards.dailyMode);
}

/// Signs in without asking anyone, and can sign out again.
class FakeIdentity : public ZP::UserIdentity::API::IUserIdentityProvider {
 public:
  explicit FakeIdentity(std::string name) : _name(std::move(name)) {}
  std::string GetName() const override { return _name; }
  void Authenticate(Succeeded succeeded, Failed) override {
    // Set before the callback, so that whoever is called back already finds the player signed in.
    // Both happen within the call, without a frame in between.
    _in = true;
    succeeded();
  }
  bool IsAuthenticated() const override { return _in; }
  void LogOut() override { _in = false; }

 private:
  std::string _name;
  bool _in = false;
};

TEST_F(Hub, TheAccountPanelSaysHowThePlayerIsSignedIn) {
  // `configured` is the provider that the setting names and `provider` the one that signs in; the
  // two differ for a guest who could still link an account. An empty `button` means that neither
  // of the two buttons may be shown.
  struct Case {
    std::string configured, provider;
    bool signedIn;
    std::string status, button;
  };
  const std::vector<Case> cases{
      {"facebook", "anonymous", true, "Guest", "facebook"},
      {"anonymous", "anonymous", true, "Guest", ""},
      {"email", "email", false, "Email (not signed in)", "signIn"},
      {"email", "email", true, "Email", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    options.app.launch.variables.clear();
    Set("userIdentityProvider", c.configured);
    Relaunch([&] {
      // The fake has to be known before `Authenticate` is called, or the e-mail cases would go to
      // a provider that asks for an address.
      zpUserIdentity::AddCustomProvider(std::make_unique<FakeIdentity>("email"));
      zpUserIdentity::Authenticate(c.provider, {});
      // Signing in first and then out leaves the provider as the one last used, which is what the
      // status "Email (not signed in)" describes.
      if (!c.signedIn) zpUserIdentity::LogOut(c.provider);
    });
    Do({"click #account", "wait 0.5"});
    EXPECT_EQ(EngineTest::Named("status").Get<Text>()->GetText(), c.status);
    EXPECT_EQ(bool(FindControl("#facebook")), c.button == "facebook");
    EXPECT_EQ(bool(FindControl("#signIn")), c.button == "signIn");
    EXPECT_TRUE(FindControl("#quit")) << "the desktop build has a quit button";
    Do("key Escape");
  }

  // Signing in is the main menu's business.
  Relaunch();
  Do({"click #account", "wait 0.5"});
  // Called on the panel itself, so that it does not matter which buttons the panel offers to a
  // guest.
  EngineTest::Named("Account").GetInChildren<UIPlayerAccountManager>()->ClickSignin();
  // Looked at before the menu opens, as the request is meant for the menu to act on.
  EXPECT_TRUE(Slot<UIMainMenuManager::Requests>().autoTryAuthentication);
  Do("wait scene main_menu");

  options.app.launch.variables.clear();
  Set("userIdentityProvider", "");
  Relaunch();
  Do({"click #account", "wait 0.5"});
  EXPECT_FALSE(IsTextShown(Translate("Signed in as")));
  EXPECT_FALSE(FindControl("#signIn"));
}

TEST_F(Hub, ALinkWithoutAnAddressIsHidden) {
  Set("websiteURL", "");
  Relaunch();
  Do({"click #account", "wait 0.5", "click Support"});
  EXPECT_THAT(Slot<UrlOpener>().Opened(), ElementsAre("mailto:support@pitwall.invalid"));
  EXPECT_TRUE(FindControl("Privacy policy"));
  EXPECT_FALSE(FindControl("Website"));
}

TEST_F(Hub, TheResetNeedsFiveSecondsOfHoldingEvenWhileTheGameIsPaused) {
  Do({"click #account", "wait 0.5", "click Reset career", "wait scene reset-game"});
  // Game time stands still from here on, so the hold can only succeed if it is measured in real
  // time. The holds of 4.9 and 5.1 seconds lie just either side of the limit.
  Time::SetScale(0);
  Do("hold 4.9 #confirm");
  EXPECT_EQ(EngineTest::Named("bar").Get<Image>()->fillAmount, 0) << "released too early";
  EXPECT_TRUE(ManagementData::HasCache());
  EXPECT_TRUE(FindControl("#cancel"));

  // The backend is out of reach: nothing is lost, and the player may try again.
  Do({"network off", "hold 5.1 #confirm", "wait 1"});
  EXPECT_TRUE(IsTextShown(Translate("Msg reset error")));
  EXPECT_TRUE(ManagementData::HasCache());
  Do({"network on", "hold 5.1 #confirm"});
  ASSERT_TRUE(game->WaitUntil([] { return IsTextShown(Translate("Msg reset closing")); }, "the reset"));
  EXPECT_FALSE(ManagementData::HasCache());
  // Nobody clicks here: after the closing message the game has to quit by itself.
  Do("wait 6");
  EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(Hub, QuittingWaitsForTheSaveAndAnOldVersionLetsThePlayerOn) {
  Do({"click #account", "wait 0.5", "click #quit", "wait scene exit", "wait 0.5"});
  EXPECT_TRUE(IsTextShown(Translate("Saving your career")));
  // The button is held back while the save is on its way, so that the player cannot quit in the
  // middle of it. A second later it must have appeared.
  EXPECT_FALSE(FindControl("#quit")) << "not before the data layer has been asked";
  Do("wait 1");
  EXPECT_FALSE(IsTextShown(Translate("Saving your career")));
  EXPECT_TRUE(FindControl("#quit"));
  Do({"pad B", "wait scene main_menu"});

  // Too old a version: on to the menu by the button or by Back, or quit.
  for (const char* leave : {"click #skip", "key Escape"}) {
    Slot<Scenes>().Load("app-update");
    Do({"wait scene app-update", "wait 0.3", leave, "wait scene main_menu"});
  }
  Slot<Scenes>().Load("app-update");
  Do({"wait scene app-update", "wait 0.3", "click #exit"});
  EXPECT_TRUE(Engine::IsQuitting());
}

TEST_F(Hub, TheRateDialogAsksAfterThreeRacesAndAgainFiveRacesAfterLater) {
  Set("rateURL", "https://pitwall.invalid/store");
  Relaunch();
  Do("wait 0.5");
  EXPECT_FALSE(TheHub().IsPopupUIActive()) << "not before the player has raced";

  // Back on the hub after the races, the race reward comes first; the dialog asks once it has been closed.
  const auto raceAndReturn = [&](int races) {
    ManagementData::Player().raceCount = ManagementData::Player().raceCount + races;
    Do("wait 0.5");
    // The races alone must not open the dialog; closing the reward in the last line of this helper
    // is what gives it the chance.
    EXPECT_FALSE(TheHub().IsPopupUIActive()) << "only when a reward is closed";
    UIDailyReward::State().issueRaceReward = true;
    Do({"wait 0.5", "click #card1", "wait 1", "click #done", "wait 0.5"});
  };
  raceAndReturn(3);
  EXPECT_TRUE(IsTextShown(Translate("Rate.Title")));
  Do({"key Escape", "wait 0.5"});
  EXPECT_TRUE(TheHub().IsMainViewIdle()) << "Back is a later";
  // Counted in races: asked at 3, put off, silent at 7 because only 4 have passed, asked again at
  // 8. After rating, the 20 races up to 28 change nothing.
  raceAndReturn(4);
  EXPECT_FALSE(TheHub().IsPopupUIActive());
  raceAndReturn(1);
  Do({"click " + Translate("Rate.Rate"), "wait 0.5"});
  EXPECT_THAT(Slot<UrlOpener>().Opened(), ElementsAre("https://pitwall.invalid/store"));
  raceAndReturn(20);
  EXPECT_FALSE(TheHub().IsPopupUIActive()) << "never again";
}

struct Look {
  std::string language;
  IVec2 size;
};

/// What the player sees of the hub and its dialogs, in each language and on narrow, 4:3 and very wide screens.
class HubLook : public Hub, public testing::WithParamInterface<Look> {
 protected:
  void SetUpGame() override {
    // The fixture's `SetUp` calls this before the first start, and a relaunch keeps both options.
    options.app.language = GetParam().language;
    options.app.size = GetParam().size;
  }

  void ExpectNoProblems(std::string_view where) {
    EXPECT_THAT(Do("ui")["problems"], IsEmpty()) << where;
    // The pictures are taken only when the variable names a folder, for looking at by eye. They
    // are named like "de-1024x768-message.png" and do not decide the test.
    if (const char* folder = std::getenv("HUB_SHOTS")) {
      Do(fmt::format("screenshot {}/{}-{}x{}-{}.png", folder, GetParam().language, GetParam().size.x, GetParam().size.y,
                     where));
    }
  }
};

INSTANTIATE_TEST_SUITE_P(, HubLook,
                         testing::Values(Look{"en", {1280, 720}}, Look{"de", {1280, 720}}, Look{"en", {1024, 768}},
                                         Look{"de", {1024, 768}}, Look{"en", {2400, 1080}}, Look{"de", {2400, 1080}}),
                         [](const auto& info) {
                           // Gives names such as "de_1024x768". GoogleTest allows only letters,
                           // digits and underscores here, so the hyphens of the picture names
                           // would not do.
                           return fmt::format("{}_{}x{}", info.param.language, info.param.size.x, info.param.size.y);
                         });

TEST_P(HubLook, EveryScreenReadsWell) {
  // Two finished turns make the next race the third, hence "(3/8)" below.
  ManagementData::Season().NextTurn();
  ManagementData::Season().NextTurn();
  Do("wait 0.2");
  EXPECT_TRUE(IsTextShown(fmt::format("{} (3/8)", Translate("Next Race"))));
  ExpectNoProblems("hub");
  // The fast-forward view is there only while the team waits for the race.
  ManagementData::Season().GetNextRaceTimer().GetTimer().StartTimer(600);
  for (const char* view : {"Account", "FastForward"}) {
    TheHub().ActivateUI(&EngineTest::Named(view));
    Do("wait 0.5");
    EXPECT_TRUE(EngineTest::Named(view).IsActive());
    ExpectNoProblems(view);
  }
  // The wait is ended and the view closed before the message opens, so that each check sees one
  // view at a time.
  ManagementData::Season().GetNextRaceTimer().GetTimer().Clear();
  TheHub().ActivateUI(nullptr);
  TheHub().ActivateMessageUI(Translate("WARNING"), Translate("Driver & Manager expires"), true);
  Do("wait 0.5");
  ExpectNoProblems("message");
  TheHub().ClosePopUpUI();

  // What the hub only now and then says: a warning of each kind, every reminder and all the advice.
  const std::int64_t nextTurn = ManagementData::Season().GetCurrentTurn() + 1;
  ManagementData::Drivers().GetDrivers()[0]->SetExpiresInTurn(nextTurn);
  // The results are not used; the calls are there for the texts that they ask for. The first meets
  // an expiring driver, the second a driver and managers, and the third, with the driver moved
  // five turns on, managers alone.
  GetWarnings();
  for (ManagerResource* manager : ManagementData::Managers().GetManagers()) manager->SetExpiresInTurn(nextTurn);
  GetWarnings();
  ManagementData::Drivers().GetDrivers()[0]->SetExpiresInTurn(nextTurn + 5);
  GetWarnings();
  ManagementData::Drivers().GetDrivers()[1]->seat = -1;
  GatherTeamAdvice();
  for (SecureTimer* timer : {&ManagementData::Season().GetNextRaceTimer().GetTimer(),
                             &ManagementData::FacilitiesStaff().Facilities.GetTimer()}) {
    // The race and the facilities are planned without a training under way, because on a tie the
    // training would displace the facilities. The second plan, with these two cleared, covers the
    // training.
    timer->StartTimer(60);
  }
  GenerateLocalNotifications(false);
  ManagementData::Season().GetNextRaceTimer().GetTimer().Clear();
  ManagementData::FacilitiesStaff().Facilities.GetTimer().Clear();
  ManagementData::Drivers().GetDrivers()[0]->currentTraining.GetTimer().StartTimer(60);
  GenerateLocalNotifications(false);
  TheHub().ActivatePopUpUI(&EngineTest::Named("dialog"));
  Do("wait 0.5");
  ExpectNoProblems("rate");
  // These scenes come last because loading them leaves the hub, whose views the steps above still
  // need.
  for (const char* scene : {"exit", "reset-game", "app-update"}) {
    Slot<Scenes>().Load(scene);
    Do({fmt::format("wait scene {}", scene), "wait 0.5"});
    ExpectNoProblems(scene);
  }
}

}  // namespace
}  // namespace pitwall
