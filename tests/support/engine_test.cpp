/*
 * Runs a whole engine inside a test: starts or restarts it, feeds it scenes from memory, steps its
 * frames and finds objects by name. The scene, clock and lookup helpers reach the engine through
 * its slots, so Restart has to come first. A failed start, load or lookup is thrown, which ends
 * the test.
 */
#include "support/engine_test.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/scene/scene_loader.h"

namespace pitwall {
namespace {

Object* FindBelow(const std::vector<Object*>& objects, std::string_view name) {
  for (Object* object : objects) {
    // Depth first: a match deep below the first root wins over a later root of the same name.
    if (Object* found = object->name == name ? object : FindBelow(object->Children(), name)) return found;
  }
  return nullptr;
}

}  // namespace

void EngineTest::Restart() {
  // The time is read before the reset, because the clock belongs to the engine that is about to
  // go.
  const Instant now = engine ? TestClock().TrustedNow() : VirtualClock::kDefaultStart;
  engine.reset();
  auto started = Engine::Start({.device = {.uniqueId = "test-device", .dataFolder = dataFolder.Path()},
                                .seed = seed,
                                .clock = std::make_unique<VirtualClock>(now)});
  if (!started) throw std::runtime_error(started.error().message);
  engine = *std::move(started);
  // The archive belongs to the test, not the engine, so files added before a restart are still
  // there after it.
  Slot<Resources>().Mount(_files);
  OnEngineStarted();
}

Result<> EngineTest::TryLoadScene(std::string_view objects) {
  AddFile(ScenePath("test"), fmt::format("<Scene>{}</Scene>", objects));
  Slot<Resources>().DropUnused();
  return Slot<Scenes>().LoadNow("test");
}

void EngineTest::LoadScene(std::string_view objects) {
  if (const Result<> loaded = TryLoadScene(objects); !loaded) throw std::runtime_error(loaded.error().message);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so code that reads the time during the frame finds it already
    // advanced.
    TestClock().Advance(kFrame);
    engine->Frame(kFrame);
  }
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before each frame, so one that already holds costs none; 60 seconds
  // allow at most 3600 frames. The call after the loop covers the last frame, so the condition
  // must bear being asked twice.
  for (int left = RoundToInt(limitSeconds / kFrame); left > 0 && !condition(); --left) RunFrames();
  return condition();
}

Object& EngineTest::Named(std::string_view name) {
  if (Object* object = FindBelow(Slot<World>().Roots(), name)) return *object;
  throw std::runtime_error(fmt::format("There is no object \"{}\"", name));
}

}  // namespace pitwall
