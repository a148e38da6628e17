#include "career/career.h"
#include "engine/assets/resources.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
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
    Start();
    Do("wait scene showcase");
    ASSERT_TRUE(ManagementData::ResetFromCache());
    ManagementData::Season().InitSeasonData(*Slot<Resources>().Read("backend/entities/season.ignition-cup.json"), {},
                                            [](const DataError& error) { ADD_FAILURE() << error.message; });
    ManagementData::UpdateSeasonLogic();
    ManagementData::CacheAll();
    EnterHub();
  }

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

TEST_F(Hub, Look) {
  const char* out = std::getenv("HUB_SHOT");
  if (!out) GTEST_SKIP();
  Do(fmt::format("screenshot {}", out));
  fmt::print("{}\n", Do("ui").dump());
}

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

}  // namespace
}  // namespace pitwall
