#pragma once

#include "engine/scene/component.h"

namespace pitwall {

/// A plain start screen for a start scene of one's own: the car turns, Escape quits, and the game button goes on to
/// the sync.
class MainMenu : public Component {
 public:
  static void Describe(TypeInfo& type);

  static constexpr float kCarDegreesPerSecond = 1.5f;
  /// Seconds of game time with the loading object shown.
  static constexpr float kLoadingSeconds = 0.5f;

  Ref<Object> car;
  Ref<Object> loading;

  void ClickGame();

 private:
  void Start() override;
  void Update() override;
  Routine LoadGame();
};

}  // namespace pitwall
