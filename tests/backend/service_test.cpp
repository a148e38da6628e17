// What needs the service's own clock or configuration. The rest is tested through the client, in tests/services.

#include "backend/service.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <future>

#include "backend/protocol.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"

namespace pitwall::backend {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::HasSubstr;

/// Takes one mail on a loopback port, and gives back all that the sender said.
class SmtpServer {
 public:
  SmtpServer() {
    // The port stays 0, so the system picks a free one; getsockname then writes it back into the
    // address for the url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_TRUE(bind(_socket, generic, size) == 0 && listen(_socket, 1) == 0 &&
                getsockname(_socket, generic, &size) == 0);
    url = fmt::format("smtp://127.0.0.1:{}", ntohs(address.sin_port));
    transcript = std::async(std::launch::async, [this] { return Converse(); });
  }
  ~SmtpServer() {
    // The order matters: shutdown wakes an accept still waiting when no mail ever came, dropping
    // the future then blocks until the thread ends, and only after that may the socket close.
    shutdown(_socket, SHUT_RDWR);
    transcript = {};
    close(_socket);
  }

  std::string url;
  std::future<std::string> transcript;

 private:
  std::string Converse() const {
    const int peer = accept(_socket, nullptr, nullptr);
    // One connection is all it takes. With the listener shut, a second mail finds nobody, which
    // the reset test relies on at its end.
    shutdown(_socket, SHUT_RDWR);
    std::string heard;
    bool inMessage = false;
    dprintf(peer, "220 ready\r\n");
    for (char c = 0; read(peer, &c, 1) == 1;) {
      heard += c;
      // Commands are answered line by line, but the message body only at its lone dot. DATA gets
      // 354 and starts the body, the dot gets 250 and ends it.
      if (!heard.ends_with(inMessage ? "\r\n.\r\n" : "\r\n")) continue;
      inMessage = heard.ends_with("DATA\r\n");
      dprintf(peer, inMessage ? "354 go on\r\n" : "250 fine\r\n");
    }
    close(peer);
    return heard;
  }

  int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

// Drives the service by direct calls to Handle, on a clock that moves only when a test changes
// now.
class ServiceTest : public testing::Test {
 protected:
  int Post(std::string_view operation, json arguments, std::string_view client = "") {
    // Opened at the first Post, so a test must fill in config before that. If opening fails,
    // std::get throws.
    if (!_service) _service = std::get<0>(Service::Open(config));
    const std::string target = fmt::format("/api/{}", operation), body = arguments.dump();
    const Response response = _service->Handle({true, target, "", body, client});
    lastError = json::parse(response.body).value("error", "");
    return json::parse(response.body).value("reason_code", 0);
  }
  int LogIn(const char* type, const char* id, const char* secret) {
    return Post("login", {{"type", type}, {"id", id}, {"secret", secret}, {"forceCreate", true}});
  }
  // Needs an earlier Post, since that is what opens the service.
  int Get(std::string_view target) { return _service->Handle({.target = target}).status; }

  TempFolder folder;
  std::string lastError;
  Timestamp now = Timestamp(1000h);
  Config config{
      .dataFolder = folder.Path(), .contentFolder = folder.Path(), .cheapPasswordHashes = true, .now = [this] {
        return now;
      }};

 private:
  std::unique_ptr<Service> _service;
};

TEST_F(ServiceTest, GuessingAPasswordGetsEverSlower) {
  ASSERT_EQ(LogIn("email", "a@b.org", "right"), 0);
  int guesses = 0;
  // Of 600 tries, one a second, only 13 get as far as being told that the password is wrong.
  for (const Timestamp end = now + 10min; now < end; now += 1s)
    guesses += LogIn("email", "a@b.org", "wrong") == reason::kWrongPassword;
  EXPECT_EQ(guesses, 13);
  // The count ignores the case of the address and holds back even the right password, but leaves
  // other addresses alone.
  EXPECT_EQ(LogIn("email", "A@b.org", "right"), reason::kTooManyAttempts);
  EXPECT_EQ(LogIn("email", "other@b.org", "right"), 0);
  now += 10min;
  EXPECT_EQ(LogIn("email", "a@b.org", "right"), 0);
  EXPECT_EQ(LogIn("email", "a@b.org", "wrong"), reason::kWrongPassword);
}

TEST_F(ServiceTest, AClientsBudgetOfNewProfilesSaysTheWaitAndGrowsBackWithTime) {
  int guests = 0;
  const auto newGuest = [&](const char* client) {
    // The running number, padded to 32 digits, makes each call a new identity, even after a
    // refusal.
    return Post("login", {{"type", "anonymous"}, {"id", fmt::format("{:032}", ++guests)}, {"forceCreate", true}},
                client);
  };
  for (int i = 0; i < 20; ++i) ASSERT_EQ(newGuest("192.0.2.1"), 0);
  EXPECT_EQ(newGuest("192.0.2.1"), reason::kTooManyAttempts);
  EXPECT_THAT(lastError, HasSubstr("Try again in 180 s"));
  EXPECT_EQ(newGuest("192.0.2.2"), 0);
  EXPECT_EQ(newGuest(""), 0) << "the game's own backend has nobody else to keep apart";
  // Three minutes are the 180 s just announced, and they give back one profile, not all 20: the
  // next guest passes and the one after is refused.
  now += 3min;
  EXPECT_EQ(newGuest("192.0.2.1"), 0);
  EXPECT_EQ(newGuest("192.0.2.1"), reason::kTooManyAttempts);
}

TEST_F(ServiceTest, AnOutsideIdentityCountsOnlyOnceVerified) {
  struct Verifier : IdentityVerifier {
    bool Verify(std::string_view userId, std::string_view token) override { return userId == "7" && token == "good"; }
  };
  config.verifiers["facebook"] = std::make_shared<Verifier>();
  EXPECT_EQ(LogIn("facebook", "7", "good"), 0);
  EXPECT_EQ(LogIn("facebook", "7", "forged"), reason::kUnverified);
  // The same id and token fail here because no verifier is set for this provider.
  EXPECT_EQ(LogIn("google", "7", "good"), reason::kUnverified);
}

TEST_F(ServiceTest, AConfiguredAppSecretIsDemanded) {
  config.appSecret = "ours";
  EXPECT_EQ(LogIn("email", "a@b.org", "password"), reason::kUnknownApp);
  // Getting as far as an unknown identity shows that the secret was accepted; the refused login
  // above created no account.
  EXPECT_EQ(Post("password-reset", {{"email", "a@b.org"}, {"appSecret", "ours"}}), reason::kUnknownIdentity);
}

TEST_F(ServiceTest, AResetLinkGoesOutBySmtpAndExpires) {
  SmtpServer smtp;
  config.mail.smtpUrl = smtp.url;
  LogIn("email", "a@b.org", "forgotten");
  ASSERT_EQ(Post("password-reset", {{"email", "a@b.org"}}), 0);
  // Blocks until the service closes its connection, as the transcript is complete only then.
  const std::string mail = smtp.transcript.get();
  EXPECT_THAT(mail, HasSubstr("RCPT TO:<a@b.org>"));
  const std::size_t start = mail.find("/reset?");
  // Cuts from the path to the end of the line, which leaves out the host and gives a target that
  // Get can pass on.
  const std::string link = mail.substr(start, mail.find('\r', start) - start);
  EXPECT_EQ(Get(link), 200);
  now += 31min;
  EXPECT_EQ(Get(link), 403);
  EXPECT_EQ(Post("password-reset", {{"email", "a@b.org"}}), reason::kServerFault) << "the mail server has gone";
}

TEST_F(ServiceTest, ABrokenGlobalEntityIsNamedAtTheStart) {
  ASSERT_TRUE(WriteFile(folder.Path() / "entities/cup.json", "{"));
  // Calls Open directly, because Post expects a service that opened.
  EXPECT_THAT(std::get<Service::Problem>(Service::Open(config)), HasSubstr("cup.json: The data is not a JSON object"));
}

}  // namespace
}  // namespace pitwall::backend
