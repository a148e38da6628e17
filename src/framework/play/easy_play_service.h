#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace pitwall {

/// Signs in and moves on to a scene, or opens a leaderboard, without code.
class EasyPlayService : public Component {
 public:
  enum class PlayAction { None, SignIn, ShowLeaderboards, ShowLeaderboard };

  static void Describe(TypeInfo& type);

  PlayAction actionAtStart = PlayAction::None;
  /// Before showing a leaderboard, if need be.
  bool signIn = true;
  std::string leaderboardID;
  /// Without it no scene is loaded, even on a failure.
  std::string succeedScene;
  std::string failScene;
  float timeOut = 10;

  void SignIn();
  /// An empty name stands for `leaderboardID`.
  void ShowLeaderboard(std::string_view leaderboard = {});
  void ShowLeaderboards();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  Routine ProcessSignIn();
  void Report(bool succeeded);
};

}  // namespace pitwall
