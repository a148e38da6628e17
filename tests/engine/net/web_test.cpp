/*
 * Runs the web client against a small HTTP server on the loopback interface, which the fixture
 * starts on its own thread and a free port. Replies come in through Poll, so the tests decide when
 * a transfer moves on. Origins answered inside the process and the opener for outside addresses
 * are tested without that server.
 */
#include "engine/net/web.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/net/url_opener.h"

namespace pitwall {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class WebTest : public testing::Test {
 protected:
  WebTest() {
    _server.Post("/echo", [](const auto& request, auto& response) {
      response.set_content(request.get_header_value("X-Team") + request.body, "text/plain");
    });
    _server.Get("/half", [this](const auto&, auto& response) {
      // Promises 8 bytes but sends 4, then blocks until the test ends, so the transfer hangs
      // halfway.
      response.set_content_provider(8, "text/plain", [this](std::size_t offset, std::size_t, auto& sink) {
        if (offset > 0) _testEnded.wait();
        return sink.write("half", 4);
      });
    });
    _server.Get("/local", [](const auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    // Binding comes before the thread starts, so the port is known and the address complete before
    // a test can use it.
    address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
  }
  // The order matters: the client goes first, then the promise frees a handler still waiting in
  // the half-sent reply. Joining before that would wait for ever.
  ~WebTest() override {
    web.reset();
    _end.set_value();
    _server.stop();
    _thread.join();
  }

  WebResponse Fetch(WebRequest request) {
    const auto transfer = web->Send(std::move(request));
    // Even a request that is bound to fail must not finish inside Send.
    EXPECT_FALSE(transfer->IsDone());
    // From here one Poll is enough, as it waits for the reply.
    web->SetWaitsForReplies(true);
    web->Poll();
    return transfer->Response();
  }

  // Optional, so that the destructor can end the client before the server.
  std::optional<Web> web{std::in_place};
  std::string address;

 private:
  httplib::Server _server;
  std::thread _thread;
  std::promise<void> _end;
  // Initialised from the promise above, so it must be declared after it.
  std::shared_future<void> _testEnded = _end.get_future();
};

TEST_F(WebTest, PostsThroughAForwardedOrigin) {
  // The reserved invalid domain resolves nowhere, so an answer shows that the request was
  // forwarded. The slash at the end of the target must not be doubled in the path.
  web->Forward("https://home.invalid", address + "/");
  const auto response = Fetch({.url = "https://home.invalid/echo", .headers = {{"X-Team", "red-"}}, .body = "car"});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "red-car");
}

TEST_F(WebTest, FailuresEndWithAReason) {
  const std::tuple<WebRequest, const char*, WebProblem> cases[] = {
      {{.url = address + "/missing"}, "HTTP 404", WebProblem::kNone},
      {{.url = address + "/echo", .body = "too long", .sizeLimit = 4}, "larger than allowed", WebProblem::kNone},
      {{.url = address + "/half", .stallTimeout = 100ms}, "stopped answering", WebProblem::kTimedOut},
      {{.url = address + "/local"}, "not supported", WebProblem::kOther},
      {{.url = address + "/echo", .headers = {{"A", "b\r\nC: d"}}}, "Not a valid", WebProblem::kNone},
      {{.url = "file:///etc/passwd"}, "Not a valid", WebProblem::kNone},
      {{.url = "http://127.0.0.1:1/"}, "", WebProblem::kRefused},
  };
  for (const auto& [request, reason, problem] : cases) {
    const WebResponse response = Fetch(request);
    EXPECT_THAT(response.error, HasSubstr(reason)) << request.url;
    EXPECT_EQ(response.problem, problem) << request.url;
  }
}

TEST_F(WebTest, ReportsProgressAndNoticesTheNetworkGoing) {
  // Progress reaches 0.5 once 4 of the 8 bytes are in; the loop also ends if the transfer fails
  // early.
  const auto transfer = web->Get(address + "/half");
  while (transfer->Progress() < 0.5f && !transfer->IsDone()) web->Poll();
  EXPECT_FALSE(transfer->IsDone());
  web->SetOnline(false);
  web->Poll();
  EXPECT_TRUE(transfer->IsDone() && transfer->Response().IsNetworkError());
}

TEST(Web, AnswersInsideTheProcessAtTheNextPoll) {
  Web web;
  web.Serve("https://home.invalid",
            [](std::string_view target, const WebRequest&) { return WebResponse{200, std::string(target)}; });
  std::vector<std::string> answers;
  // Joins body and error, so one list shows answers and failures in order.
  const auto note = [&](const WebResponse& response) { answers.push_back(response.body + response.error); };
  web.Get("https://home.invalid/abandoned", note)->Abort();
  web.Get("https://home.invalid/a?b", [&](const WebResponse& response) {
    note(response);
    // A request made from within a callback waits for the next Poll, by which time the network is
    // off. Being served inside the process does not exempt it.
    web.Get("https://home.invalid/next", note);
  });
  web.Poll();
  EXPECT_THAT(answers, ElementsAre("/a?b"));
  web.SetOnline(false);
  web.Poll();
  EXPECT_THAT(answers, ElementsAre("/a?b", "No network connection"));
}

TEST(UrlOpener, OpensOnlyWebAndMailAddresses) {
  UrlOpener opener;
  for (const char* url : {"HTTPS://a.example/x y", "mailto:a@b.example", "file:///bin/sh", "--help", "http://a\nb"}) {
    opener.Open(url);
  }
  // The scheme is matched without regard to case and the space is escaped; the file address, the
  // bare option and the address with a line break are dropped.
  EXPECT_THAT(opener.Opened(), ElementsAre("HTTPS://a.example/x%20y", "mailto:a@b.example"));
}

}  // namespace
}  // namespace pitwall
