/*
 * Carries sign-in, leaderboard and score requests to the social service and turns its callbacks
 * into the signals that Play listens to. Initialize must have run first, because the callbacks are
 * bound through _play.
 */
#include "framework/play/play_service_providers.h"

#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "framework/play/play.h"
#include "services/social/social_service.h"

namespace pitwall::Zephron {

void ISocialPlayServiceProvider::SignIn() {
  Slot<SocialService>().Authenticate(_play->Bind([this](bool succeeded) {
    LogInfo("Social Authentication {}", succeeded ? "succeeded" : "failed");
    OnSignIn.Emit(succeeded);
  }));
}

bool ISocialPlayServiceProvider::IsSignedIn() { return Slot<SocialService>().IsAuthenticated(); }

void ISocialPlayServiceProvider::ShowLeaderboadUI(std::string_view leaderboard) {
  LogInfo("show leaderboard: {}", leaderboard);
  // The service's call is given no leaderboard, so the name reaches only the log and the general
  // view opens.
  ShowLeaderboadsUI();
}

void ISocialPlayServiceProvider::ShowLeaderboadsUI() { Slot<SocialService>().ShowLeaderboardUI(); }

void ISocialPlayServiceProvider::PostScore(std::string_view leaderboard, std::int64_t score) {
  const auto reported = _play->Bind([this](bool succeeded) {
    LogInfo("Social post score {}", succeeded ? "succeeded" : "failed");
    OnPostScore.Emit(succeeded);
  });
  Slot<SocialService>().ReportScore(leaderboard, score, reported);
}

}  // namespace pitwall::Zephron
