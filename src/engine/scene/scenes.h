#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/scene/signal.h"

namespace pitwall {

/// How a requested scene load is going.
struct SceneLoad {
  float progress = 0;
  /// Also when it failed, or when a later request took its place.
  bool done = false;
  /// The old scene is still there when this is set.
  std::optional<Error> error;
};

/// Replaces the current scene with "scenes/<name>.xml", between frames. The last request wins. `Slot<Scenes>()`.
class Scenes {
 public:
  /// Both carry the scene's name.
  Signal<const std::string&> unloaded;
  Signal<const std::string&> loaded;

  const std::string& Current() const { return _current; }
  bool CanLoad(std::string_view name) const;
  bool IsLoading() const { return _request.has_value(); }

  /// At the end of this frame.
  std::shared_ptr<const SceneLoad> Load(std::string name) { return Request(std::move(name), 0); }
  /// One frame later, so that a loading screen gets drawn first.
  std::shared_ptr<const SceneLoad> LoadAsync(std::string name) { return Request(std::move(name), 1); }

  /// For use between frames only.
  Result<> LoadNow(std::string name);
  void SwitchIfDue();

 private:
  struct Pending {
    std::string name;
    int framesToWait;
    std::shared_ptr<SceneLoad> load;
  };

  std::shared_ptr<const SceneLoad> Request(std::string name, int framesToWait);

  std::string _current;
  std::optional<Pending> _request;
};

}  // namespace pitwall
