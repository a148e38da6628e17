/*
 * Relays sign-in, leaderboard and score requests to one provider and passes its signals on as its
 * own. Submit runs a request at once when signed in; otherwise it may store the request in
 * _afterSignIn and start a sign-in, after which OnProviderSignIn submits it again. Only one
 * request can wait, so a later one replaces it.
 */
#include "framework/play/play.h"

#include "engine/scene/describe.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"

namespace pitwall::Zephron {

void Play::Describe(TypeInfo& type) { type.Action("SystemInit", &Play::SystemInit); }

void Play::SystemInit() {
  // A provider that was set earlier is kept.
  if (!_provider) SetProvider(std::make_unique<EmptyPlayServiceProvider>());
}

void Play::SetProvider(std::unique_ptr<IPlayService> provider) {
  _provider = std::move(provider);
  // The signals are connected before Initialize, so that a result raised in there is not lost.
  _provider->OnSignIn.Connect(*this, &Play::OnProviderSignIn);
  _provider->OnPostScore.Connect(*this, [this](bool succeeded) { OnPostScore.Emit(succeeded); });
  _provider->OnUnlockAchievement.Connect(*this, [this](bool succeeded) { OnUnlockAchievement.Emit(succeeded); });
  _provider->Initialize(*this);
}

void Play::SignIn() {
  // A plain sign-in drops the waiting request, so no leaderboard opens after it.
  _afterSignIn = {};
  IsSignedIn() ? OnSignIn.Emit(true) : _provider->SignIn();
}

void Play::ShowLeaderboardUI(std::string_view leaderboard, bool signIn) {
  Submit({AfterSignIn::LEADERBOARD, std::string(leaderboard)}, signIn);
}

void Play::ShowLeaderboardsUI(bool signIn) { Submit({AfterSignIn::LEADERBOARDS}, signIn); }

void Play::PostScore(std::string_view leaderboard, std::int64_t score, bool signIn) {
  Submit({AfterSignIn::POSTSCORE, std::string(leaderboard), score}, signIn);
}

void Play::Submit(Request request, bool signIn) {
  if (!IsSignedIn()) {
    if (!signIn) return;
    _afterSignIn = std::move(request);
    return _provider->SignIn();
  }
  const std::string id = ZpApi::Settings()->GetVariable(request.leaderboard, request.leaderboard);
  if (request.kind == AfterSignIn::LEADERBOARD) _provider->ShowLeaderboadUI(id);
  if (request.kind == AfterSignIn::LEADERBOARDS) _provider->ShowLeaderboadsUI();
  if (request.kind == AfterSignIn::POSTSCORE) _provider->PostScore(id, request.score);
}

void Play::OnProviderSignIn(bool succeeded) {
  OnSignIn.Emit(succeeded);
  Request waiting = std::exchange(_afterSignIn, {});
  // Passing false keeps a request from starting another sign-in if the provider still reports
  // signed out. With nothing waiting, the kind is NONE and Submit calls nothing on the provider.
  if (succeeded) Submit(std::move(waiting), false);
}

}  // namespace pitwall::Zephron
