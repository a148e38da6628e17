/*
 * Checks that the start screen turns its car and, once the game is chosen, shows its loading
 * object before the next scene replaces it.
 */
#include "screens/flow/main_menu.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "screens/screens_components.h"
#include "support/engine_test.h"

namespace pitwall {
namespace {

class PlainStartScreen : public EngineTest {
 protected:
  void OnEngineStarted() override {
    AddScreensComponents(Slot<ComponentTypes>());
    // An empty scene is enough as the target of the change.
    AddFile("scenes/sync.xml", "<Scene/>");
  }
};

TEST_F(PlainStartScreen, TurnsTheCarAndGoesOnAfterShowingItIsLoading) {
  LoadScene(R"(<Object name="menu"><MainMenu car="#car" loading="#loading"/></Object>
               <Object name="car"/><Object name="loading" active="false"/>)");
  RunSeconds(2);
  // Two seconds at 1.5 degrees each make 3.
  EXPECT_NEAR(glm::degrees(glm::eulerAngles(Named("car").LocalRotation()).y), 3, 0.1);

  Find<MainMenu>()->ClickGame();
  RunFrames();
  EXPECT_TRUE(Named("loading").IsActiveInHierarchy());
  // The scene must not change yet, or the loading object would never be seen.
  EXPECT_NE(Slot<Scenes>().Current(), "sync");
  EXPECT_TRUE(RunUntil([] { return Slot<Scenes>().Current() == "sync"; }, 1));
}

}  // namespace
}  // namespace pitwall
