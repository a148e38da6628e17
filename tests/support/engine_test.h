#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/archive.h"
#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace pitwall {

/// A running engine with the real content, an empty data folder and a virtual clock. It has no display.
class EngineTest : public testing::Test {
 public:
  /// The first object of that name, active or not. Throws, and so fails the test, when there is none.
  static Object& Named(std::string_view name);

 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override { Restart(); }
  /// Runs after each start of the engine: the place to add component types and provide services.
  virtual void OnEngineStarted() {}

  /// Quits and starts again on the same data folder; the clock keeps its time.
  void Restart();

  /// Adds a file to the content, or hides the real one.
  void AddFile(const std::string& path, std::string bytes) { _files->files[path] = std::move(bytes); }
  /// Loads what is written between <Scene> and </Scene> as the scene "test".
  Result<> TryLoadScene(std::string_view objects);
  void LoadScene(std::string_view objects);

  void RunFrames(int count = 1);
  void RunSeconds(float realSeconds) { RunFrames(RoundToInt(realSeconds / kFrame)); }
  /// Says whether the condition came true within that much virtual time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 60);

  static VirtualClock& TestClock() { return static_cast<VirtualClock&>(Slot<Clock>()); }

  TempFolder dataFolder;
  LogCapture log;
  std::uint64_t seed = 1;
  std::unique_ptr<Engine> engine;

 private:
  std::shared_ptr<MemoryArchive> _files = std::make_shared<MemoryArchive>();
};

}  // namespace pitwall
