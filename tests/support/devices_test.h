#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/protocol.h"
#include "career/cloud/cloud_data_helper.h"
#include "framework/identity/user_identity.h"
#include "services/backend/backend_client.h"
#include "services/backend/backend_connection.h"
#include "support/backend_answer.h"
#include "support/career_test.h"
#include "support/server_process.h"

namespace pitwall {

/// Several devices, each with a data folder of its own, and the one backend that they share. One runs at a time.
class DevicesTest : public testing::Test {
 protected:
  /// Sees each request to the embedded backend, as "operation body", and decides whether to `deliver` it.
  using Line = std::function<WebResponse(const std::string& request, const std::function<WebResponse()>& deliver)>;

  /// Ends the running game and starts the one on `device`, a minute later.
  void Launch(std::string_view device) {
    Quit();
    _now += std::chrono::minutes(1);
    engine = *Engine::Start({.device = {.uniqueId = std::string(device), .dataFolder = folder.Path() / device},
                             .clock = std::make_unique<VirtualClock>(_now)});
    Slot<Web>().SetWaitsForReplies(true);
    if (!server) return Embed();
    ASSERT_TRUE(ConnectToServer(server->Url()));
  }

  void Quit() {
    if (engine) _now = Slot<Clock>().TrustedNow();
    engine.reset();
    requests.clear();
    line = {};
  }

  /// Runs frames until the condition holds and the backend has answered everything.
  void RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition() || !Slot<BackendClient>().IsIdle(); ++frame) {
      ASSERT_LT(frame, 1000) << "it never ended";
      static_cast<VirtualClock&>(Slot<Clock>()).Advance(kFrame);
      engine->Frame(kFrame);
    }
  }

  /// Runs an operation of `CloudDataHelper` to its end.
  template <class Operation, class... Args>
  BackendAnswer Await(Operation operation, const Args&... args) {
    BackendAnswer answer;
    operation(args..., answer.Success(), answer.Failure());
    RunUntil([&] { return answer.calls > 0; });
    EXPECT_EQ(answer.calls, 1);
    return answer;
  }

  static void SignInAsGuest() { zpUserIdentity::Authenticate(zpUserIdentity::ANONYMOUS, {}); }
  /// Gives the reason code, which is 0 after a success.
  int SignInByEmail(const std::string& email = "ada@example.org", const std::string& password = "open sesame") {
    return Await(CloudDataHelper::AuthenticateEmail, email, password).failure.reasonCode;
  }

  /// Gives the error's id, which is 0 after a success.
  int Sync() {
    requests.clear();
    std::optional<int> outcome;
    ManagementData::SyncAll([&] { outcome = 0; }, [&](const DataError& error) { outcome = error.errorID; });
    RunUntil([&] { return outcome.has_value(); });
    EXPECT_EQ(ManagementData::GetDataState(), ManagementData::DataProcessingState::IDLE);
    return outcome.value_or(-999);
  }

  /// A guest with a season under way, all of it on the backend.
  void StartCareer(std::string_view device) {
    Launch(device);
    SignInAsGuest();
    ASSERT_EQ(Sync(), 0);
    CareerTest::StartSeason();
    ManagementData::CacheAll();
    ASSERT_EQ(Sync(), 0);
  }

  /// Drops the requests that hold `text`.
  static Line Dropping(std::string text) {
    return
        [text](const std::string& request, const auto& deliver) { return Contains(request, text) ? kLost : deliver(); };
  }
  int CountRequests(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(requests, [&](const auto& request) { return Contains(request, text); }));
  }

  static constexpr float kFrame = 1.0f / 60;
  static inline const WebResponse kLost{.error = "The line is down"};

  TempFolder folder;
  /// Used instead of the embedded backend when set.
  std::optional<ServerProcess> server;
  std::shared_ptr<backend::IdentityVerifier> verifier;
  Line line;
  /// Since the launch, or the start of the last sync.
  std::vector<std::string> requests;
  std::unique_ptr<Engine> engine;

 private:
  void Embed() {
    backend::Config config = EmbeddedBackendConfig(folder.Path());
    config.cheapPasswordHashes = true;
    if (verifier) config.verifiers = {{"facebook", verifier}, {"google", verifier}};
    const Web::Handler backend = EmbeddedHandler(std::get<0>(backend::Service::Open(config)));
    Slot<Web>().Serve(std::string(kBackendOrigin), [this, backend](std::string_view target, const WebRequest& request) {
      const auto deliver = [&] { return backend(target, request); };
      requests.push_back(fmt::format("{} {}", target.substr(backend::kApiPath.size()), request.body.value_or("")));
      return line ? line(requests.back(), deliver) : deliver();
    });
  }

  Instant _now = VirtualClock::kDefaultStart;
};

}  // namespace pitwall
