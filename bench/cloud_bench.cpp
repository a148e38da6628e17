// Saving a career: on the device, and on a server that many players use at once.

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "backend/protocol.h"
#include "backend/secrets.h"
#include "career/career.h"
#include "engine/assets/resources.h"
#include "engine/core/temp_folder.h"
#include "engine/engine.h"
#include "engine/net/web.h"
#include "services/backend/backend_reply.h"
#include "support/server_process.h"

namespace pitwall {
namespace {

namespace operation = backend::operation;

// The final CacheAll matters to the crowd below, which copies each group's cached text into its
// uploads. The caller keeps the returned engine for as long as it uses the career.
std::unique_ptr<Engine> StartCareer(const TempFolder& folder) {
  std::unique_ptr<Engine> engine = *Engine::Start({.device = {.dataFolder = folder.Path()}});
  ManagementData::Season().InitSeasonData(*Slot<Resources>().Read("backend/entities/season.ignition-cup.json"), {}, {});
  ManagementData::UpdateSeasonLogic();
  ManagementData::CacheAll();
  return engine;
}

/// Budget: 1 ms.
void CacheAllUnchanged(benchmark::State& state) {
  // Declared before the engine, so it is destroyed after it and the data folder outlives its user.
  const TempFolder folder;
  const auto engine = StartCareer(folder);
  for (auto _ : state) ManagementData::CacheAll();
}
BENCHMARK(CacheAllUnchanged)->Unit(benchmark::kMillisecond);

/// Players who log in and then make the requests of a sync that uploads all nine groups, over and over.
class Crowd {
 public:
  // Builds the list of requests once, then logs every player in under a random id. Each login
  // reply starts that player's own endless chain of requests at step 0. The callbacks hold `this`,
  // so the crowd must stay where it was made.
  Crowd(std::string url, int size) : _url(std::move(url)) {
    _sync.push_back({operation::kReadAttributes, "{}"});
    _sync.push_back({operation::kWriteAttributes, R"({"attributes":{"last-upload":"1"}})"});
    for (const CloudDataGroup* group : ManagementData::GroupsInCacheOrder()) {
      _sync.push_back(
          {operation::kWriteEntity, ToText({{"entityType", group->GetDataID()}, {"data", group->GetCache()}})});
    }
    _sync.push_back({operation::kWriteAttributes, R"({"attributes":{"last-commit":"1"}})"});
    _sync.push_back({operation::kSetPlayerName, R"({"name":"Crowd"})"});

    for (int i = 0; i < size; ++i) {
      const Json guest{{"type", "anonymous"}, {"id", backend::RandomToken()}, {"forceCreate", true}};
      Post({operation::kLogIn, ToText(guest)}, "",
           [this](const std::string& reply) { Continue(TextOrEmpty(ReplyData(reply, "token")), 0); });
    }
  }

  void RunUntilOneMoreSync() {
    // Syncs are counted over all players, so one poll can complete several. If two finish during
    // the first call, the second call finds 2 < 2 false and returns without polling. An error also
    // ends the wait, since the failed player's chain has stopped.
    for (++_awaited; _completed < _awaited && error.empty();) _web.Poll();
  }

  std::string error;

 private:
  struct Step {
    std::string_view operation;
    std::string body;
  };

  void Continue(const std::string& token, std::size_t count) {
    // The count keeps rising while the modulus picks the step. With nine groups there are 2 + 9 +
    // 2 = 13 steps: count 12 ends the first sync and count 13 begins the second. The step is a
    // copy, as its body may be changed below.
    Step step = _sync[count % _sync.size()];
    // A write that changes nothing would cost the database nothing.
    if (const std::size_t stamp = step.body.find("timestampLastChange"); stamp != step.body.npos) {
      // Puts the count in front of the key's name, so count 5 writes "5timestampLastChange" and
      // the stored text differs from the last sync's.
      step.body.insert(stamp, std::to_string(count));
    }
    // The next request leaves only after this one succeeded, so a player has one request under way
    // at a time.
    Post(step, token, [=, this](const std::string&) {
      if ((count + 1) % _sync.size() == 0) ++_completed;
      Continue(token, count + 1);
    });
  }

  void Post(const Step& step, const std::string& token, SuccessCallback then) {
    _web.Send({.url = fmt::format("{}{}{}", _url, backend::kApiPath, step.operation),
               .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}},
               .body = step.body},
              [this, then](const WebResponse& response) {
                // A failure keeps its message and drops `then`, which ends this player's chain.
                response.Succeeded() ? then(response.body) : void(error = response.error);
              });
  }

  std::string _url;
  std::vector<Step> _sync;
  Web _web;
  std::int64_t _completed = 0;
  std::int64_t _awaited = 0;
};

/// Budget: 200 syncs a second, with no error.
void ServerSyncsFor100Players(benchmark::State& state) {
  const TempFolder folder;
  const auto engine = StartCareer(folder);
  const ServerProcess server(folder.Path() / "server");
  Crowd crowd(server.Url(), 100);
  for (auto _ : state) crowd.RunUntilOneMoreSync();
  if (!crowd.error.empty()) state.SkipWithError(crowd.error.c_str());
  // The rate divides the iterations by the elapsed time, so 1500 syncs in 7.5 s show as 200 a
  // second. UseRealTime below makes that wall time, which includes waiting for the server.
  state.counters["syncs"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(ServerSyncsFor100Players)->Iterations(1500)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pitwall
