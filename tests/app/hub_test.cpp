#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/assets/resources.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/identity/user_identity.h"
#include "game_test.h"
#include "screens/hub/ui_career_menu_manager.h"
#include "support/engine_test.h"
#include "uikit/ui_dialog_menu.h"

namespace pitwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what a view is told when the hub closes it.
class Outcome : public Component {
 public:
  static void Describe(TypeInfo& type) {
    type.Action("OnConfirm", &Outcome::OnConfirm);
    type.Action("OnCancel", &Outcome::OnCancel);
  }
  void OnConfirm() { heard.emplace_back("OnConfirm"); }
  void OnCancel() { heard.emplace_back("OnCancel"); }
  std::vector<std::string> heard;
};

/// The game with a career in its first season, on the idle hub.
class Hub : public GameTest {
 protected:
  void SetUp() override {
    options.app.launch.startScene = "showcase";
    SetUpGame();
    Start();
    Do("wait scene showcase");
    zpUserIdentity::Authenticate(zpUserIdentity::ANONYMOUS, {});
    ASSERT_TRUE(ManagementData::ResetFromCache());
    ManagementData::Season().InitSeasonData(*Slot<Resources>().Read("backend/entities/season.ignition-cup.json"), {},
                                            [](const DataError& error) { ADD_FAILURE() << error.message; });
    ManagementData::UpdateSeasonLogic();
    ManagementData::CacheAll();
    EnterHub();
  }

  /// Before the game starts.
  virtual void SetUpGame() {}

  void EnterHub() {
    Slot<Scenes>().Load("main-management");
    Do({"wait scene main-management", "wait 0.5"});
  }

  static UICareerMenuManager& TheHub() { return *Find<UICareerMenuManager>(); }
  static AbstractResource& Cash() { return ManagementData::Currencies().SoftCurrency; }

  /// What the cache holds, as the next start would find it.
  static float CachedCash() {
    EXPECT_TRUE(ManagementData::ResetFromCache());
    return Cash().GetUnitAmount();
  }

  /// A change on the drivers screen, as its controls would make it.
  static float ChangeOnDrivers() {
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
    const float changed = ChangeOnDrivers();
    leave();
    Do("wait 0.1");
    EXPECT_EQ(CachedCash(), changed);
  }
}

TEST_F(Hub, PausingUndoesWhatTheOpenScreenHasNotConfirmed) {
  Object& drivers = EngineTest::Named("Drivers");
  auto& outcome = drivers.Add<Outcome>();
  TheHub().ActivateUI(&drivers);
  drivers.GetInChildren<UIDialogMenu>()->MarkAsDirty();
  Slot<World>().NotifyPause(true);
  EXPECT_THAT(outcome.heard, ElementsAre("OnCancel"));
  EXPECT_TRUE(TheHub().IsMainViewIdle());

  TheHub().ActivateUI(&drivers);
  drivers.GetInChildren<UIDialogMenu>()->MarkAsDirty();
  Do({"wait 0.5", "click #Drivers/close"});
  EXPECT_THAT(outcome.heard, ElementsAre("OnCancel", "OnConfirm"));
}

struct Look {
  std::string language;
  IVec2 size;
};

/// What the player sees of the hub and its dialogs, in each language and on narrow, 4:3 and very wide screens.
class HubLook : public Hub, public testing::WithParamInterface<Look> {
 protected:
  void SetUpGame() override {
    options.app.language = GetParam().language;
    options.app.size = GetParam().size;
  }

  void ExpectNoProblems(std::string_view where) {
    EXPECT_THAT(Do("ui")["problems"], IsEmpty()) << where;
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
                           return fmt::format("{}_{}x{}", info.param.language, info.param.size.x, info.param.size.y);
                         });

TEST_P(HubLook, EveryScreenReadsWell) {
  ExpectNoProblems("hub");
  for (const char* view : {"Account", "FastForward"}) {
    TheHub().ActivateUI(&EngineTest::Named(view));
    Do("wait 0.5");
    ExpectNoProblems(view);
  }
  TheHub().ActivateUI(nullptr);
  Do("wait 0.5");
  for (DriverResource* driver : ManagementData::Drivers().GetDrivers()) {
    if (driver->IsUnderContract()) driver->SetExpiresInTurn(ManagementData::Season().GetCurrentTurn() + 1);
  }
  TheHub().ActivateMessageUI(Translate("WARNING"), Translate("Driver & Manager expires"), true);
  Do("wait 0.5");
  ExpectNoProblems("message");
  TheHub().ClosePopUpUI();
  TheHub().ActivatePopUpUI(&EngineTest::Named("dialog"));
  Do("wait 0.5");
  ExpectNoProblems("rate");
  for (const char* scene : {"exit", "reset-game", "app-update"}) {
    Slot<Scenes>().Load(scene);
    Do({fmt::format("wait scene {}", scene), "wait 0.5"});
    ExpectNoProblems(scene);
  }
}

}  // namespace
}  // namespace pitwall
