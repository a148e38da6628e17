#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/signal.h"

namespace pitwall::Zephron {

class Play;

/// What stands behind `Play`. The results come through the signals, and tell whether it succeeded.
class IPlayService {
 public:
  virtual ~IPlayService() = default;

  Signal<bool> OnSignIn, OnPostScore, OnUnlockAchievement;

  virtual void Initialize(Play& playObject) = 0;
  virtual void SignIn() = 0;
  virtual bool IsSignedIn() = 0;
  virtual void ShowLeaderboadUI(std::string_view leaderboard) = 0;
  virtual void ShowLeaderboadsUI() = 0;
  virtual void PostScore(std::string_view leaderboard, std::int64_t score) = 0;
  virtual void UnlockAchievement(std::string_view achievement) = 0;
  virtual void ShowAchievementsUI() = 0;
};

/// The game's provider: everything fails, and nothing is shown.
class EmptyPlayServiceProvider : public IPlayService {
 public:
  void Initialize(Play& playObject) override { _play = &playObject; }
  void SignIn() override { OnSignIn.Emit(false); }
  bool IsSignedIn() override { return false; }
  void ShowLeaderboadUI(std::string_view) override {}
  void ShowLeaderboadsUI() override {}
  void PostScore(std::string_view, std::int64_t) override { OnPostScore.Emit(false); }
  void UnlockAchievement(std::string_view) override { OnUnlockAchievement.Emit(false); }
  void ShowAchievementsUI() override {}

 protected:
  Play* _play = nullptr;
};

/// Sign-in and leaderboards through the platform's social service, which has no achievements.
class ISocialPlayServiceProvider final : public EmptyPlayServiceProvider {
 public:
  void SignIn() override;
  bool IsSignedIn() override;
  void ShowLeaderboadUI(std::string_view leaderboard) override;
  void ShowLeaderboadsUI() override;
  void PostScore(std::string_view leaderboard, std::int64_t score) override;
};

}  // namespace pitwall::Zephron
