#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/core/json.h"
#include "engine/input/input.h"
#include "framework/boot/launch.h"
#include "framework/boot/zp_api.h"
#include "framework/framework_components.h"
#include "support/engine_test.h"

namespace pitwall {

/// The engine with the framework's components, and the real boot scene without its music. The start scene is empty.
class FrameworkTest : public EngineTest {
 protected:
  void OnEngineStarted() override {
    AddFrameworkComponents(Slot<ComponentTypes>());
    AddFile("prefabs/audio/music.xml", "<Prefab><Object/></Prefab>");
    AddFile("scenes/main_menu.xml", "<Scene/>");
  }

  /// Makes this the build's profile, named "Test". Must come before any use of the framework.
  void UseProfile(const Json& profile, std::string_view appVersion = "1.4.0") {
    AddFile("profiles/Test.json", ToText(profile));
    AddFile("Settings/FrameworkSettings.json", ToText({{"currentBuildProfile", "Test"},
                                                       {"appVersion", appVersion},
                                                       {"appID", "games.pitwall.test"},
                                                       {"defaultSharedVariables", {{"shared", "yes"}}}}));
  }

  /// Loads the boot scene; no time passes.
  static void Launch(Zephron::LaunchOptions options = {}) {
    const Result<> launched = Zephron::Launch(std::move(options));
    if (!launched) throw std::runtime_error(launched.error().message);
  }

  /// Runs the start-up until the start scene is there.
  void Boot(Zephron::LaunchOptions options = {}) {
    Launch(std::move(options));
    if (!ReachesScene("main_menu")) throw std::runtime_error("The start-up did not end");
  }

  [[nodiscard]] bool ReachesScene(std::string_view name, float limitSeconds = 60) {
    return RunUntil([&] { return Slot<Scenes>().Current() == name; }, limitSeconds);
  }

  void Tap(Key key) {
    Slot<Input>().Push(KeyEvent{key, true});
    Slot<Input>().Push(KeyEvent{key, false});
    RunFrames(2);
  }
};

}  // namespace pitwall
