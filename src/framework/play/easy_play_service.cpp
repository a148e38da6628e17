/*
 * Turns the start action chosen in the scene into calls on Play, and loads a scene according to
 * the result of a sign-in. The result comes through Play's OnSignIn signal or, for the sign-in
 * made at the start, from a timeout. Both end in Report, which stops the routines so that the
 * timeout does not report a second time.
 */
#include "framework/play/easy_play_service.h"

#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/boot/zp_api.h"
#include "framework/play/play.h"

namespace pitwall {

using Zephron::ZpApi;

void EasyPlayService::Describe(TypeInfo& type) {
  type.Field("actionAtStart", &EasyPlayService::actionAtStart);
  type.Field("signIn", &EasyPlayService::signIn);
  type.Field("leaderboardID", &EasyPlayService::leaderboardID);
  type.Field("succeedScene", &EasyPlayService::succeedScene);
  type.Field("failScene", &EasyPlayService::failScene);
  type.Field("timeOut", &EasyPlayService::timeOut);
  type.Action("SignIn", &EasyPlayService::SignIn);
  type.Action("ShowLeaderboard", &EasyPlayService::ShowLeaderboard);
  type.Action("ShowLeaderboards", &EasyPlayService::ShowLeaderboards);
}

// The signal is Play's own, so a sign-in started elsewhere also reaches Report while this
// component is enabled.
void EasyPlayService::OnEnable() { ZpApi::Play()->OnSignIn.Connect(*this, &EasyPlayService::Report); }

void EasyPlayService::OnDisable() {
  // When the app quits, the service may have gone first.
  if (Zephron::Play* play = ZpApi::Play()) play->OnSignIn.Disconnect(*this);
}

void EasyPlayService::Start() {
  if (actionAtStart == PlayAction::SignIn) StartRoutine(ProcessSignIn());
  if (actionAtStart == PlayAction::ShowLeaderboards) ShowLeaderboards();
  if (actionAtStart == PlayAction::ShowLeaderboard) ShowLeaderboard();
}

void EasyPlayService::SignIn() { ZpApi::Play()->SignIn(); }

void EasyPlayService::ShowLeaderboard(std::string_view leaderboard) {
  ZpApi::Play()->ShowLeaderboardUI(leaderboard.empty() ? leaderboardID : leaderboard, signIn);
}

void EasyPlayService::ShowLeaderboards() { ZpApi::Play()->ShowLeaderboardsUI(signIn); }

Routine EasyPlayService::ProcessSignIn() {
  if (!ZpApi::Play()->IsAvailable()) co_return Report(false);
  SignIn();
  // If no result has ended the routine by then, the sign-in state at that moment counts as the
  // result.
  co_await Seconds(timeOut);
  Report(ZpApi::Play()->IsSignedIn());
}

void EasyPlayService::Report(bool succeeded) {
  StopRoutines();
  const std::string& scene = succeeded ? succeedScene : failScene;
  // An empty failScene blocks loading only after a failure; an empty succeedScene blocks it for
  // both results.
  if (!succeedScene.empty() && !scene.empty()) Slot<Scenes>().Load(scene);
}

}  // namespace pitwall
