// A real pitwall-server under the loads that one hostile client can make. Each client is its own loopback address.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>

#include <atomic>
#include <thread>

#include "backend/protocol.h"
#include "engine/core/slots.h"
#include "engine/core/temp_folder.h"
#include "engine/net/web.h"
#include "support/server_process.h"

namespace pitwall {
namespace {

using namespace backend::reason;
using namespace std::chrono_literals;
using Ticks = std::chrono::steady_clock;

std::uint16_t PortOf(const std::string& url) {
  return static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
}

/// A socket connected to the server's port from the loopback address `from`; -1 when that failed.
int Connect(std::uint16_t port, const char* from) {
  const int peer = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in source{.sin_family = AF_INET}, target{.sin_family = AF_INET, .sin_port = htons(port)};
  inet_pton(AF_INET, from, &source.sin_addr);
  inet_pton(AF_INET, "127.0.0.1", &target.sin_addr);
  if (bind(peer, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
      connect(peer, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
    close(peer);
    return -1;
  }
  return peer;
}

/// Whether the server has closed the socket, after waiting as long as `patience` for it.
bool IsClosed(int peer, std::chrono::milliseconds patience) {
  pollfd ready{.fd = peer, .events = POLLIN};
  char byte = 0;
  return poll(&ready, 1, static_cast<int>(patience.count())) > 0 && recv(peer, &byte, 1, MSG_DONTWAIT) <= 0;
}

/// A POST of `body` to /api/`operation` from `from`, with further header lines. Gives the reply's reason code.
int Post(std::uint16_t port, const char* from, std::string_view operation, const nlohmann::json& body,
         std::string_view headers = "") {
  const int peer = Connect(port, from);
  const std::string text = body.dump();
  const std::string request = fmt::format(
      "POST /api/{} HTTP/1.1\r\nHost: pitwall\r\nConnection: close\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\n{}\r\n{}",
      operation, text.size(), headers, text);
  send(peer, request.data(), request.size(), MSG_NOSIGNAL);
  std::string reply;
  char buffer[4096];
  for (ssize_t count; (count = recv(peer, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, count);
  close(peer);
  const std::size_t start = reply.find("\r\n\r\n");
  if (start == reply.npos) return -1;
  return nlohmann::json::parse(reply.substr(start + 4), nullptr, false).value("reason_code", 0);
}

nlohmann::json Login(std::string_view type, std::string_view id, std::string_view secret, bool forceCreate = false) {
  return {{"type", type}, {"id", id}, {"secret", secret}, {"forceCreate", forceCreate}};
}

/// Connections from one address that send `opening` and then a byte every so often, each opened again as soon as the
/// server closes it: what keeps a thread of the server waiting for as long as it lets itself be kept.
class Trickle {
 public:
  Trickle(std::uint16_t port, int count, std::string opening)
      : _port(port), _opening(std::move(opening)), _peers(count, -1), _thread([this] { Run(); }) {}
  ~Trickle() {
    _stop = true;
    _thread.join();
    for (const int peer : _peers) close(peer);
  }

  /// How often the server closed one.
  std::atomic<int> closings = 0;

 private:
  static constexpr const char* kFrom = "127.0.0.2";
  static constexpr auto kInterval = 300ms;

  void Run() {
    for (int& peer : _peers) Open(peer);
    for (Ticks::time_point nextByte = Ticks::now(); !_stop;) {
      std::vector<pollfd> ready;
      for (const int peer : _peers) ready.push_back({.fd = peer, .events = POLLIN});
      poll(ready.data(), ready.size(), 50);
      const bool isTime = Ticks::now() >= nextByte;
      if (isTime) nextByte += kInterval;
      for (std::size_t i = 0; i < _peers.size(); ++i) {
        if (ready[i].revents != 0 || _peers[i] < 0) {
          ++closings;
          close(_peers[i]);
          Open(_peers[i]);
        } else if (isTime) {
          send(_peers[i], "x", 1, MSG_NOSIGNAL);
        }
      }
    }
  }
  void Open(int& peer) {
    peer = Connect(_port, kFrom);
    if (peer >= 0) send(peer, _opening.data(), _opening.size(), MSG_NOSIGNAL);
  }

  std::uint16_t _port;
  std::string _opening;
  std::vector<int> _peers;
  std::atomic<bool> _stop = false;
  std::thread _thread;
};

struct SlowOpening {
  const char* name;
  bool tls;
  /// What the slow clients send before they slow down.
  std::string opening;
};

class SlowClients : public testing::TestWithParam<SlowOpening> {};

INSTANTIATE_TEST_SUITE_P(, SlowClients,
                         testing::Values(SlowOpening{"TlsHandshakes", true, std::string("\x16\x03\x01\x02\x00", 5)},
                                         SlowOpening{"RequestHeads", false, "GET / HTTP/1.1\r\nX-Slow: "}),
                         [](const auto& info) { return info.param.name; });

TEST_P(SlowClients, KeepNobodyElseWaiting) {
  const TempFolder folder;
  std::vector<std::string> options{"--handshake-seconds",       "1",   "--head-seconds", "1",
                                   "--connections-per-address", "1000"};
  const std::string key = folder.Path() / "key.pem", certificate = folder.Path() / "certificate.pem";
  if (GetParam().tls) {
    ASSERT_TRUE(MakeSelfSignedCertificate(certificate, key));
    options.insert(options.end(), {"--cert", certificate, "--key", key});
  }
  const ServerProcess server(folder.Path() / "data", options);
  const Slots slots;
  Slot<Web>().SetWaitsForReplies(true);
  Slot<Web>().TrustCertificates(certificate);

  // More of them than the server has threads.
  const Trickle trickle(PortOf(server.Url()), 300, GetParam().opening);
  std::this_thread::sleep_for(1500ms);
  const Ticks::time_point start = Ticks::now();
  const auto transfer = Slot<Web>().Get(server.Url() + "/absent");
  Slot<Web>().Poll();
  EXPECT_EQ(transfer->Response().status, 404) << transfer->Response().error;
  EXPECT_LT(Ticks::now() - start, 5s);
  for (const auto end = Ticks::now() + 5s; trickle.closings < 300 && Ticks::now() < end;)
    std::this_thread::sleep_for(50ms);
  EXPECT_GE(trickle.closings, 300) << "the server cut each slow one off";
}

TEST(PublicServer, CapsTheConnectionsOfEachAddressButNotOfItsProxy) {
  const TempFolder folder;
  const ServerProcess server(folder.Path(), {"--connections-per-address", "4", "--trusted-proxy", "127.0.0.3"});
  const std::uint16_t port = PortOf(server.Url());
  const auto closedOf = [&](const char* from, int count) {
    std::vector<int> peers;
    for (int i = 0; i < count; ++i) peers.push_back(Connect(port, from));
    std::this_thread::sleep_for(300ms);
    int closed = 0;
    for (const int peer : peers) closed += IsClosed(peer, 0ms);
    return std::pair(closed, peers);
  };
  const auto [closed, peers] = closedOf("127.0.0.2", 6);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(Post(port, "127.0.0.1", "login", Login("anonymous", std::string(32, 'a'), "", true)), 0);
  EXPECT_EQ(closedOf("127.0.0.3", 6).first, 0);
}

TEST(PublicServer, OneClientsGuessesLeaveTheOwnerIn) {
  const TempFolder folder;
  const ServerProcess server(folder.Path(), {"--trusted-proxy", "127.0.0.5"});
  const std::uint16_t port = PortOf(server.Url());
  const char *guesser = "127.0.0.3", *owner = "127.0.0.4", *proxy = "127.0.0.5";
  ASSERT_EQ(Post(port, owner, "login", Login("email", "ada@example.org", "right", true)), 0);

  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Post(port, guesser, "login", Login("email", "ada@example.org", "wrong")), kWrongPassword);
  const auto right = Login("email", "ada@example.org", "right");
  for (int i = 0; i < 3; ++i) Post(port, guesser, "password-reset", {{"email", "ada@example.org"}});
  EXPECT_EQ(Post(port, guesser, "password-reset", {{"email", "ada@example.org"}}), kTooManyAttempts);

  const std::tuple<const char*, const char*, int> tries[] = {
      {guesser, "", kTooManyAttempts},
      {guesser, "X-Forwarded-For: 127.0.0.4\r\n", kTooManyAttempts},
      {owner, "", 0},
      {proxy, "X-Forwarded-For: 198.51.100.1, 127.0.0.3\r\n", kTooManyAttempts},
      {proxy, "X-Forwarded-For: 127.0.0.3, 198.51.100.1\r\n", 0},
  };
  for (const auto& [from, headers, reason] : tries)
    EXPECT_EQ(Post(port, from, "login", right, headers), reason) << from << " " << headers;
  EXPECT_EQ(Post(port, owner, "password-reset", {{"email", "ada@example.org"}}), 0);

  // One subscriber of IPv6 has a whole network of addresses.
  for (int i = 0; i < 5; ++i)
    Post(port, proxy, "login", Login("email", "ada@example.org", "wrong"), "X-Forwarded-For: 2001:db8::1\r\n");
  EXPECT_EQ(Post(port, proxy, "login", right, "X-Forwarded-For: 2001:db8::2\r\n"), kTooManyAttempts);
  EXPECT_EQ(Post(port, proxy, "login", right, "X-Forwarded-For: 2001:db8:0:1::2\r\n"), 0);
}

TEST(PublicServer, RefusesAHostThatWouldCarryPasswordsInClearOrCannotBeHad) {
  const TempFolder folder;
  for (const char* host : {"0.0.0.0", "::", "192.0.2.1", "no-such-host.invalid"}) {
    EXPECT_FALSE(ServerProcess::Operate(folder.Path(), {"--host", host, "--port", "0"})) << host;
  }
  EXPECT_FALSE(ServerProcess::Operate(folder.Path(), {"--host", "192.0.2.1", "--port", "0", "--behind-tls-proxy"}));
}

TEST(PublicServer, EachClientHasABudgetOfWhatCostsTheServerMost) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const std::uint16_t port = PortOf(server.Url());
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(Post(port, "127.0.0.9", "login", Login("email", fmt::format("{}@example.org", i), "right", true)), 0);
  }
  const auto guess = [](int i) { return Login("email", fmt::format("{}@example.org", i / 5), "wrong"); };
  const auto newGuest = [](int i) { return Login("anonymous", fmt::format("{:032}", i), "", true); };
  const auto rightAgain = [](int) { return Login("email", "0@example.org", "right"); };
  const std::tuple<const char*, std::function<nlohmann::json(int)>> costs[] = {
      {"failed logins", guess}, {"new profiles", newGuest}, {"password hashes", rightAgain}};
  int client = 2;
  for (const auto& [what, request] : costs) {
    const std::string from = fmt::format("127.0.0.{}", client++);
    int admitted = 0;
    while (admitted < 30 && Post(port, from.c_str(), "login", request(admitted)) != kTooManyAttempts) ++admitted;
    // A hash takes a while, and the budget grows again meanwhile.
    EXPECT_THAT(admitted, testing::AllOf(testing::Ge(20), testing::Le(22))) << what;
  }
  EXPECT_EQ(Post(port, "127.0.0.1", "login", newGuest(99)), 0) << "another client has a budget of its own";
}

}  // namespace
}  // namespace pitwall
