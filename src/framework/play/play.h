#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/play/play_service_providers.h"

namespace pitwall::Zephron {

/// Sign-in, leaderboards and scores. A leaderboard's id is the setting of its name, or else the name itself.
/// With `signIn`, a request made while signed out waits for a sign-in; without, it is dropped.
class Play : public Component {
 public:
  enum class AfterSignIn { NONE, LEADERBOARD, LEADERBOARDS, POSTSCORE, UNLOCKACHIEVEMENT, ACHIEVMENTS };

  static void Describe(TypeInfo& type);

  /// None of the providers sets it.
  bool isServiceAvailable = false;
  /// Each tells whether it succeeded.
  Signal<bool> OnSignIn, OnPostScore, OnUnlockAchievement;

  void SetProvider(std::unique_ptr<IPlayService> provider);

  bool IsAvailable() const { return isServiceAvailable; }
  bool IsSignedIn() const { return _provider->IsSignedIn(); }
  void SignIn();
  void ShowLeaderboardUI(std::string_view leaderboard, bool signIn);
  void ShowLeaderboardsUI(bool signIn);
  void PostScore(std::string_view leaderboard, std::int64_t score, bool signIn);

 private:
  struct Request {
    AfterSignIn kind = AfterSignIn::NONE;
    std::string leaderboard;
    std::int64_t score = 0;
  };

  void SystemInit();
  void Submit(Request request, bool signIn);
  void OnProviderSignIn(bool succeeded);

  std::unique_ptr<IPlayService> _provider;
  Request _afterSignIn;
};

}  // namespace pitwall::Zephron
