/*
 * Swaps the current scene for another between frames. A request waits in `_request` while
 * SwitchIfDue counts down its frames and then hands it to LoadNow. Whoever asked follows the
 * outcome through the shared SceneLoad.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace pitwall {

bool Scenes::CanLoad(std::string_view name) const { return Slot<Resources>().Exists(ScenePath(name)); }

Result<> Scenes::LoadNow(std::string name) {
  // Built while still dormant, so that a broken file leaves the old scene standing.
  const Result<Object*> holder = BuildScene(name);
  PITWALL_TRY(holder);

  World& world = Slot<World>();
  world.DestroyScene();
  if (!_current.empty()) unloaded.Emit(_current);
  Slot<Resources>().DropUnused();
  _current = std::move(name);
  world.WakeAsRoots(**holder);
  loaded.Emit(_current);
  return {};
}

void Scenes::SwitchIfDue() {
  if (!_request) return;
  // A wait of 1 gives one call that only reports half progress, then a second that loads. A wait
  // of 0 loads on the first call.
  if (_request->framesToWait-- > 0) {
    _request->load->progress = 0.5f;
    return;
  }
  // Emptied before loading, so that a listener of `loaded` can request the next scene without
  // losing that request here.
  const Pending request = *std::exchange(_request, std::nullopt);
  if (const Result<> switched = LoadNow(request.name); switched) {
    *request.load = {.progress = 1, .done = true};
  } else {
    LogError("The scene \"{}\" cannot be loaded: {}", request.name, switched.error().message);
    *request.load = {.done = true, .error = switched.error()};
  }
}

std::shared_ptr<const SceneLoad> Scenes::Request(std::string name, int framesToWait) {
  // Asking again and again must not put the load off.
  if (_request && _request->name == name) return _request->load;
  // The replaced request ends as done, with no error.
  if (_request) _request->load->done = true;
  _request = {std::move(name), framesToWait, std::make_shared<SceneLoad>()};
  return _request->load;
}

}  // namespace pitwall
