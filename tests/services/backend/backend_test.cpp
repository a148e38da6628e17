// The backend through its client: once inside the process, once as a real server.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <thread>

#include "backend/protocol.h"
#include "engine/core/clock.h"
#include "engine/core/slots.h"
#include "engine/core/temp_folder.h"
#include "services/backend/backend_client.h"
#include "services/backend/backend_connection.h"
#include "support/backend_answer.h"
#include "support/server_process.h"

namespace pitwall {
namespace {

using namespace backend::reason;
using namespace std::chrono_literals;
using testing::HasSubstr;

// The capital letters matter: later tests log in with the address in lower case and expect mail to
// go out in lower case.
const BackendIdentity kAda{"email", "Ada@Example.org", "open sesame"};
// Pasted into an SQL statement, the quote would end the string early and the rest would run as a
// command. Tests send it wherever a client may send text.
const std::string kInjection = "x'); DROP TABLE profiles; --";

BackendClient& Client() { return Slot<BackendClient>(); }

// Runs one client operation to its end. The operation is a member pointer that takes its own
// arguments followed by a success and a failure callback; polling then goes on until the client is
// idle. An answer must not come within the call itself, and exactly one must have come by the end.
template <class Operation, class... Args>
BackendAnswer Ask(Operation operation, const Args&... args) {
  BackendAnswer answer;
  (Client().*operation)(args..., answer.Success(), answer.Failure());
  EXPECT_EQ(answer.calls, 0) << "answered within the call";
  while (!Client().IsIdle()) Slot<Web>().Poll();
  EXPECT_EQ(answer.calls, 1);
  return answer;
}

// A successful operation leaves the reason at 0, so comparing with 0 checks for success.
template <class Operation, class... Args>
int Reason(Operation operation, const Args&... args) {
  return Ask(operation, args...).failure.reasonCode;
}

// Sends a raw request past the client, so that tests can use paths, bodies and tokens that the
// client would not send itself.
WebResponse Fetch(std::string_view path, std::optional<std::string> body = {}, const std::string& token = {}) {
  const auto transfer = Slot<Web>().Send({.url = fmt::format("{}{}", kBackendOrigin, path),
                                          .headers = {{"Authorization", "Bearer " + token}},
                                          .body = std::move(body)});
  // One poll is enough because the fixture has told Web to wait for replies.
  Slot<Web>().Poll();
  return transfer->Response();
}

// Gives 0 if the reply names no reason and -1 if it is not JSON, so that an error page cannot pass
// for success.
int PostReason(std::string_view operation, std::string body, const std::string& token) {
  const Result<Json> reply = ParseJson(Fetch(fmt::format("/api/{}", operation), std::move(body), token).body);
  return reply ? reply->value("reason_code", 0) : -1;
}

// Each test of the Backend suite runs in both forms, so the two must behave alike.
enum class Form { Embedded, Server };

// Sets up a content folder, a bundle folder and a running backend for each test. What Start
// launches differs by form, but the folders, app id and login lifetime are the same.
class Backend : public testing::TestWithParam<Form> {
 protected:
  Backend() {
    EXPECT_TRUE(WriteFile(content / "entities/cup.json", R"({"races": 3})"));
    EXPECT_TRUE(WriteFile(content / "www/promo/my feed.xml", "<ads/>"));
    EXPECT_TRUE(WriteFile(content / "www/settings.xml", "<settings/>"));
    // The length is given because the data starts with a zero byte, at which a plain literal would
    // end.
    EXPECT_TRUE(WriteFile(_bundles / "track", std::string("\0\1\2", 3)));
    Slots::Provide<Clock>(std::make_unique<VirtualClock>());
    Slot<Web>().SetWaitsForReplies(true);
    // An hour is long enough that no login runs out by itself. The expiry test calls Start again
    // with one second.
    Start(1h);
  }

  // May be called again within a test. A running server is then destroyed before the next one is
  // built, and since the data folder stays the same, stored data carries over.
  void Start(std::chrono::seconds loginLifetime) {
    if (GetParam() == Form::Embedded) {
      // The backend gets the parent folder here, while tests look for its files in `data`, so its
      // database has to end up in the subfolder named backend.
      backend::Config config = EmbeddedBackendConfig(_folder.Path());
      config.contentFolder = content;
      config.bundleFolder = _bundles;
      config.appId = "pitwall";
      config.loginLifetime = loginLifetime;
      // Keeps the many logins of these tests quick. The server form is not given such an option.
      config.cheapPasswordHashes = true;
      EXPECT_TRUE(ConnectToEmbeddedBackend(config));
    } else {
      _server.emplace(data, std::vector<std::string>{"--content", content, "--bundles", _bundles, "--app-id", "pitwall",
                                                     "--login-seconds", std::to_string(loginLifetime.count())});
      EXPECT_TRUE(ConnectToServer(_server->Url()));
    }
    Client().SetUp("", "pitwall", "1.0");
  }

  void LetPass(std::chrono::seconds time) {
    // The virtual clock exists only in this process. A separate server follows real time, so the
    // test must sleep as well, and the spans should stay short.
    static_cast<VirtualClock&>(Slot<Clock>()).Advance(static_cast<double>(time.count()));
    if (GetParam() == Form::Server) std::this_thread::sleep_for(time);
  }

  /// Gives the login's token.
  static std::string BecomeNewGuest() {
    // With the stored login cleared, the anonymous login cannot return to the earlier profile and
    // creates a new one.
    Client().SetStoredLogin({});
    return TextOrEmpty(ReplyData(Ask(&BackendClient::LogInAnonymously).reply, "token"));
  }
  static std::string Profile() { return Client().GetStoredLogin().profileId; }
  // An entity that was never written reads as JSON null, not as an error.
  static Json Entity(std::string_view type) { return ReplyData(Ask(&BackendClient::ReadEntity, type).reply, "data"); }
  static Json Attributes() { return ReplyData(Ask(&BackendClient::ReadAttributes).reply, "attributes"); }

 private:
  // Members are destroyed in reverse order, so the slots go first, then the server and last the
  // folder whose files it uses.
  TempFolder _folder;
  std::filesystem::path _bundles = _folder.Path() / "bundles";
  std::optional<ServerProcess> _server;
  // Has to exist before the constructor's body runs, since that already provides the clock and
  // uses Web.
  Slots _slots;

 protected:
  // Both paths are initialised from _folder and must stay declared after it.
  const std::filesystem::path content = _folder.Path() / "content";
  const std::filesystem::path data = _folder.Path() / "backend";
};

// The empty first argument leaves out the instantiation prefix, so the names end simply in
// /Embedded or /Server.
INSTANTIATE_TEST_SUITE_P(, Backend, testing::Values(Form::Embedded, Form::Server),
                         [](const auto& info) { return info.param == Form::Embedded ? "Embedded" : "Server"; });

TEST_P(Backend, KeepsEachPlayersDataApartUntilThePlayerIsDeleted) {
  BecomeNewGuest();
  const StoredLogin first = Client().GetStoredLogin();
  EXPECT_EQ(Reason(&BackendClient::ReadEntity, "Car"), 0);
  EXPECT_EQ(Entity("Car"), nullptr);
  Ask(&BackendClient::WriteEntity, "Car", R"({"old":1})");
  // Replaces the first value instead of merging with it. The 1.50 and the order of z before a show
  // later whether the text came back unchanged, as parsing and printing it again could alter both.
  Ask(&BackendClient::WriteEntity, "Car", R"({"z":1.50,"a":"é"})");
  Ask(&BackendClient::WriteAttribute, "one", "1");
  Ask(&BackendClient::WriteAttribute, "two", "2");
  Ask(&BackendClient::SetPlayerName, "Red");

  const std::string strangersToken = BecomeNewGuest();
  EXPECT_EQ(Entity("Car"), nullptr);
  EXPECT_EQ(Attributes(), Json::object());
  // Naming another player's profile in the request is refused, even though the token itself is
  // valid.
  EXPECT_EQ(PostReason("entity/read", ToText({{"entityType", "Car"}, {"profileId", first.profileId}}), strangersToken),
            kForbidden);

  Client().SetStoredLogin(first);
  // The stored anonymous login leads back to the first profile, and its name comes with the login
  // reply.
  EXPECT_EQ(ReplyData(Ask(&BackendClient::LogInAnonymously).reply, "playerName"), "Red");
  EXPECT_THAT(Ask(&BackendClient::ReadEntity, "Car").reply, HasSubstr(R"({"z":1.50,"a":"é"})"));
  EXPECT_EQ(Attributes(), (Json{{"one", "1"}, {"two", "2"}}));

  EXPECT_EQ(Reason(&BackendClient::DeletePlayer), 0);
  // Deleting the player also logs the client out and empties its stored profile.
  EXPECT_EQ(Reason(&BackendClient::ReadAttributes), kNotLoggedIn);
  EXPECT_EQ(Profile(), "");
  Client().SetStoredLogin(first);
  // The old anonymous login is accepted again after the deletion, but it finds none of the former
  // data.
  Ask(&BackendClient::LogInAnonymously);
  EXPECT_EQ(Entity("Car"), nullptr);
}

TEST_P(Backend, AnEmailLeadsToTheProfileThatItWasAttachedTo) {
  const std::string token = BecomeNewGuest();
  const StoredLogin guest = Client().GetStoredLogin();
  // The last argument of LogIn allows a missing profile to be created. With false, an unknown
  // address is an error.
  EXPECT_EQ(Reason(&BackendClient::LogIn, kAda, false), kUnknownIdentity);
  EXPECT_EQ(Reason(&BackendClient::AttachIdentity, kAda), 0);

  BecomeNewGuest();
  EXPECT_EQ(Reason(&BackendClient::AttachIdentity, kAda), kIdentityTaken);
  EXPECT_EQ(Reason(&BackendClient::LogIn, BackendIdentity{"email", kAda.id, "wrong"}, false), kWrongPassword);
  // The password is right, but the client still belongs to the second guest. The login is refused,
  // and the next line checks that the guest's login is kept.
  EXPECT_EQ(Reason(&BackendClient::LogIn, kAda, false), kOtherProfile);
  EXPECT_EQ(Client().GetStoredLogin().authenticationType, "anonymous");
  // True also allows the change to the other profile. The address is found in spite of its lower
  // case and trailing space, so it must be normalised before the lookup.
  EXPECT_EQ(Reason(&BackendClient::LogIn, BackendIdentity{"email", "ada@example.org ", kAda.secret}, true), 0);
  EXPECT_EQ(Profile(), guest.profileId);

  // SQLite may hold recent writes in the -wal file before they reach the database file, so both
  // are searched.
  const std::string disk = *ReadFile(data / "backend.db") + *ReadFile(data / "backend.db-wal");
  // The password, the token and the anonymous id each open the account, so none of them may be
  // stored as plain text.
  for (const std::string& secret : {kAda.secret, token, guest.anonymousId}) EXPECT_FALSE(Contains(disk, secret));
  EXPECT_TRUE(Contains(disk, "$argon2id$"));
}

TEST_P(Backend, APasswordIsResetThroughAMailedLinkThatWorksOnce) {
  // The address is not known yet, so true creates the profile. The token is kept to see what the
  // reset does to existing logins.
  const std::string oldToken = TextOrEmpty(ReplyData(Ask(&BackendClient::LogIn, kAda, true).reply, "token"));
  EXPECT_EQ(Reason(&BackendClient::SendPasswordReset, "nobody@example.org"), kUnknownIdentity);
  ASSERT_EQ(Reason(&BackendClient::SendPasswordReset, kAda.id), 0);
  // One request was accepted, so the outbox should hold one mail. Had the unknown address caused
  // another, this might pick up the wrong one.
  const std::string mail = *ReadFile(*std::filesystem::directory_iterator(data / "outbox"));
  EXPECT_THAT(mail, HasSubstr("To: <ada@example.org>"));
  std::smatch link;
  // Group 1 is the path of the form, and group 2 is the token=... pair, which can start a form
  // body as it stands.
  ASSERT_TRUE(std::regex_search(mail, link, std::regex(R"(http://127.0.0.1:\d+(/reset\?(token=\w+)))")));

  EXPECT_THAT(Fetch(link.str(1)).body, HasSubstr("New password"));
  EXPECT_EQ(Fetch("/reset", "token=guess&password=mine").status, 403);
  // An empty password is refused without using up the token, as the next request still succeeds
  // with it.
  EXPECT_EQ(Fetch("/reset", link.str(2) + "&password=").status, 400);
  // The body is form-encoded: + stands for a space and %26 for &, so the new password is "new &
  // better".
  EXPECT_EQ(Fetch("/reset", link.str(2) + "&password=new+%26+better").status, 200);
  // The same token fails once it has changed a password.
  EXPECT_EQ(Fetch("/reset", link.str(2) + "&password=again").status, 403);

  EXPECT_EQ(PostReason("attributes/read", "{}", oldToken), kNotLoggedIn);
  // The reset has ended the client's login too. It tries to log in again with the old password
  // that it stored, and that failure is what the caller sees.
  EXPECT_EQ(Reason(&BackendClient::ReadAttributes), kWrongPassword);
  EXPECT_FALSE(Client().IsLoggedIn());
  EXPECT_EQ(Reason(&BackendClient::LogIn, BackendIdentity{"email", kAda.id, "new & better"}, false), 0);
}

TEST_P(Backend, AResetShutsOutWhoeverAttachedTheAddressFirst) {
  const std::string squattersToken = BecomeNewGuest();
  const StoredLogin squatter = Client().GetStoredLogin();
  // The guest ties the address to its own profile with a password that the address's owner does
  // not know.
  ASSERT_EQ(Reason(&BackendClient::AttachIdentity, BackendIdentity{"email", kAda.id, "squatted"}), 0);

  BecomeNewGuest();
  EXPECT_EQ(Reason(&BackendClient::LogIn, kAda, false), kWrongPassword);
  ASSERT_EQ(Reason(&BackendClient::SendPasswordReset, kAda.id), 0);
  std::smatch link;
  const std::string mail = *ReadFile(*std::filesystem::directory_iterator(data / "outbox"));
  ASSERT_TRUE(std::regex_search(mail, link, std::regex(R"(/reset\?(token=\w+))")));
  // Whoever can read the mail sets a new password without knowing the old one.
  EXPECT_EQ(Fetch("/reset", link.str(1) + "&password=mine").status, 200);
  ASSERT_EQ(Reason(&BackendClient::LogIn, BackendIdentity{"email", kAda.id, "mine"}, true), 0);
  const std::string owned = Profile();
  EXPECT_EQ(owned, squatter.profileId) << "the address keeps the profile that it was attached to";
  Ask(&BackendClient::WriteEntity, "Car", R"({"owner":"ada"})");

  // The token issued before the reset no longer works.
  EXPECT_EQ(PostReason("entity/read", ToText({{"entityType", "Car"}}), squattersToken), kNotLoggedIn);
  Client().SetStoredLogin(squatter);
  EXPECT_EQ(Reason(&BackendClient::LogInAnonymously), 0);
  // The stored anonymous id has been cut from the profile as well. It still logs in, but to a
  // different profile without the owner's data.
  EXPECT_NE(Profile(), owned);
  EXPECT_EQ(Entity("Car"), nullptr);
}

TEST_P(Backend, AnExpiredTokenIsRefusedAndTheClientGetsANewOne) {
  // Replaces the backend started by the fixture, whose logins last an hour.
  Start(1s);
  const std::string token = BecomeNewGuest();
  Ask(&BackendClient::WriteAttribute, "kept", "yes");
  LetPass(1s);
  // A raw request shows the refusal itself, which the client would hide by logging in again.
  EXPECT_EQ(PostReason("attributes/read", "{}", token), kNotLoggedIn);
  // The client meets the same refusal, gets a new token and repeats the read, so the caller
  // notices nothing.
  EXPECT_EQ(Attributes(), (Json{{"kept", "yes"}}));
}

TEST_P(Backend, BadRequestsAreRefusedAndHarmNothing) {
  const std::string token = BecomeNewGuest();
  // Builds complete login bodies in which just the type and the id vary, so a refusal comes from
  // one of these two.
  const auto login = [](const char* type, const std::string& id) {
    return ToText({{"type", type}, {"id", id}, {"secret", kInjection}, {"forceCreate", true}, {"appId", "pitwall"}});
  };
  Json hoard;
  // Each attribute is tiny, but a hundred in one request are too many.
  for (int i = 0; i < 100; ++i) hoard[std::to_string(i)] = "";
  // Each row gives an operation, a body and the reason expected. Stored data returns as text
  // inside the reply, so it must be one whole JSON value: {},"status":1 would otherwise add a
  // field of its own. The row with 100,000 nested brackets checks that depth is limited before the
  // parser runs out of stack.
  const std::tuple<const char*, std::string, int> cases[] = {
      {"entity/read", "", kMalformed},
      {"entity/read", "[]", kMalformed},
      {"entity/read", "{\"entityType\":\"\xff\"}", kMalformed},
      {"entity/read", R"({"entityType":7})", kMalformed},
      {"entity/read", "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", kMalformed},
      {"entity/read", ToText({{"entityType", kInjection}}), kMalformed},
      {"entity/write", ToText({{"entityType", "Car"}, {"data", R"({},"status":1)"}}), kMalformed},
      {"entity/write", ToText({{"entityType", "Car"}, {"data", std::string("{}\0x", 4)}}), kMalformed},
      {"entity/write", ToText({{"entityType", "Car"}, {"data", std::string(2 << 20, ' ')}}), kTooLarge},
      {"attributes/write", ToText({{"attributes", {{kInjection, "1"}}}}), kMalformed},
      {"attributes/write", ToText({{"attributes", {{"number", 1}}}}), kMalformed},
      {"attributes/write", ToText({{"attributes", hoard}}), kTooLarge},
      {"player/name", ToText({{"name", std::string(1000, 'n')}}), kTooLarge},
      {"global/read", ToText({{"entityId", kInjection}}), kMalformed},
      {"global/read", ToText({{"entityId", "absent"}}), kNotFound},
      {"global/write", ToText({{"entityId", "cup"}, {"data", "{}"}}), kForbidden},
      {"files/list", ToText({{"category", ".."}}), kNotFound},
      {"login", login("email", kInjection), kMalformed},
      {"login", login("email", "a@b.org\r\nBcc: c"), kMalformed},
      {"login", login("anonymous", kInjection + kInjection), kMalformed},
      {"login", login("anonymous", "1"), kMalformed},
      {"login", login("facebook", "1"), kUnverified},
      {"login", login("google", "1"), kUnverified},
      {"login", R"({"appId":"other"})", kUnknownApp},
      {"nonsense", "{}", kNotFound},
  };
  for (const auto& [operation, body, reason] : cases) {
    // Some bodies are megabytes long, so the failure message shows only the first 80 characters.
    EXPECT_EQ(PostReason(operation, body, token), reason) << operation << " " << body.substr(0, 80);
  }
  // The token is looked up as text as well, and an unknown one simply means not logged in.
  EXPECT_EQ(PostReason("attributes/read", "{}", kInjection), kNotLoggedIn);

  // Where any text is allowed, SQL is only text.
  Ask(&BackendClient::WriteAttribute, "motto", kInjection);
  Ask(&BackendClient::SetPlayerName, kInjection);
  // The name returns exactly as it was sent, and the login works, so the profiles table is still
  // there.
  EXPECT_EQ(ReplyData(Ask(&BackendClient::LogInAnonymously).reply, "playerName"), kInjection);
  EXPECT_EQ(Attributes(), (Json{{"motto", kInjection}}));
}

TEST_P(Backend, ServesItsFilesAndNoOthers) {
  // The query is left out when the file is looked up.
  EXPECT_EQ(Fetch("/settings.xml?rnd=5").body, "<settings/>");
  EXPECT_EQ(Fetch("/promo/my%20feed.xml").body, "<ads/>");
  EXPECT_EQ(Fetch("/bundles/track").body, std::string("\0\1\2", 3));
  // A folder, a missing file and paths that lead outside all get the same answer. The cup.json and
  // backend.db paths point at files that exist, so a leak would show as 200. Joining a
  // std::filesystem path with an absolute one drops the base, which is why //etc/passwd needs its
  // own case.
  for (const char* path : {"/", "/promo", "/absent", "/%2e%2e/entities/cup.json", "//etc/passwd",
                           "/bundles//etc/passwd", "/bundles/..%2fbackend/backend.db", "/settings.xml%00"}) {
    EXPECT_EQ(Fetch(path).status, 404) << path;
  }
  BecomeNewGuest();
  // The empty category lists the files at the top and leaves out those in subfolders such as
  // promo.
  EXPECT_EQ(ReplyData(Ask(&BackendClient::ListFiles, "").reply, "files"), Json::array({"settings.xml"}));
}

TEST_P(Backend, AnOperatorWritesAttributesAndGlobalEntitiesWhileItRuns) {
  const auto cup = [] { return ReplyData(Ask(&BackendClient::ReadGlobalEntity, "cup").reply, "data"); };
  Ask(&BackendClient::LogIn, kAda, true);
  // Until an operator writes a global entity, its value comes from the content folder.
  EXPECT_EQ(cup(), (Json{{"races", 3}}));
  ASSERT_TRUE(WriteFile(data / "new.json", R"({"races":4})"));
  // Works on the data folder while the backend has it open, and the new value is read below
  // without a restart.
  EXPECT_TRUE(ServerProcess::Operate(data, {"write-global", "cup", data / "new.json"}));
  // The file exists but holds XML, and a global entity has to be JSON.
  EXPECT_FALSE(ServerProcess::Operate(data, {"write-global", "cup", content / "www/settings.xml"}));
  EXPECT_TRUE(ServerProcess::Operate(data, {"set-attribute", kAda.id, "gift-cash", "500"}));
  // A player can be named by profile id as well as by address.
  EXPECT_TRUE(ServerProcess::Operate(data, {"set-attribute", Profile(), "last-commit", "*"}));
  EXPECT_FALSE(ServerProcess::Operate(data, {"set-attribute", "nobody", "gift-cash", "500"}));
  // A gift must be a whole number above zero within range; 99999999999 does not fit into 32 bits.
  for (const char* notAGift : {"abc", "1.5", "-3", "0", "99999999999", ""}) {
    EXPECT_FALSE(ServerProcess::Operate(data, {"set-attribute", kAda.id, "gift-tokens", notAGift})) << notAGift;
  }
  EXPECT_EQ(cup(), (Json{{"races", 4}}));
  // The comparison is exact, so the refused gift-tokens must have left no attribute behind.
  EXPECT_EQ(Attributes(), (Json{{"gift-cash", "500"}, {"last-commit", "*"}}));
}

TEST(BackendConnection, SendsCredentialsInTheClearOnlyToThisMachine) {
  const Slots slots;
  // Plain http is accepted for the names of this machine, with or without a port; any other host
  // needs https.
  for (const char* url : {"http://localhost:1/", "http://127.0.0.1", "http://[::1]:1", "https://example.org"}) {
    EXPECT_TRUE(ConnectToServer(url)) << url;
    EXPECT_EQ(Client().GetStoredLogin().profileId, "") << "each server has its own stored login";
    // Leaves a mark under this server, which the check above would find in the next round if the
    // servers shared one login.
    Client().SetStoredLogin({.profileId = url});
  }
  for (const char* url :
       {"http://example.org", "http://127.0.0.1.example.org", "http://localhost:1@example.org", "example.org"}) {
    EXPECT_FALSE(ConnectToServer(url)) << url;
  }
}

TEST(BackendConnection, VerifiesTheServerAndSaysWhyItCannotBeUsed) {
  const TempFolder folder;
  const std::string key = folder.Path() / "key.pem", certificate = folder.Path() / "certificate.pem";
  ASSERT_TRUE(MakeSelfSignedCertificate(certificate, key));
  const ServerProcess server(folder.Path(), {"--cert", certificate, "--key", key, "--app-id", "pitwall"});
  const Slots slots;
  Slot<Web>().SetWaitsForReplies(true);
  Client().SetUp("", "pitwall", "1.0");
  // Takes everything from the last colon on, so the port can be joined to another host name.
  const std::string port = server.Url().substr(server.Url().rfind(':'));
  // Each row gives an address, the certificate file to trust and the problem expected. The second
  // row trusts the right certificate but reaches the server under a name that it does not cover.
  const std::tuple<std::string, std::string, ServerProblem> cases[] = {
      {server.Url(), "", ServerProblem::kUntrustedCertificate},
      {"https://localhost" + port, certificate, ServerProblem::kOtherServersCertificate},
      {"https://127.0.0.1:1", certificate, ServerProblem::kRefused},
      {server.Url(), certificate, ServerProblem::kNone},
  };
  for (const auto& [url, trusted, problem] : cases) {
    // Succeeds in each row, even for a port that refuses connections, so the problem shows only
    // with the first request.
    ASSERT_TRUE(ConnectToServer(url, trusted));
    Ask(&BackendClient::LogInAnonymously);
    EXPECT_EQ(Client().LastProblem(), problem) << url << " " << trusted;
  }
  // The last row left a working connection, so just the app id is wrong now.
  Client().SetUp("", "another", "1.0");
  EXPECT_EQ(Reason(&BackendClient::LogInAnonymously), kUnknownApp);
  EXPECT_EQ(Client().LastProblem(), ServerProblem::kUnknownApp);
  // A certificate file that cannot be read is reported at once, not with the first request.
  EXPECT_FALSE(ConnectToServer(server.Url(), folder.Path() / "absent.pem"));
}

TEST(BackendConnection, TheServerReadsNoEndlessHead) {
  const TempFolder folder;
  const ServerProcess server(folder.Path());
  const Slots slots;
  Slot<Web>().SetWaitsForReplies(true);
  ASSERT_TRUE(ConnectToServer(server.Url()));
  // A thousand headers of about 111 bytes each make a head of roughly 111 KB.
  const auto transfer = Slot<Web>().Send({.url = server.Url(), .headers = {1000, {"Padding", std::string(100, 'x')}}});
  Slot<Web>().Poll();
  // Status 0 means that no reply was read, which happens when the server closes the connection
  // while the head is still being sent.
  EXPECT_THAT(transfer->Response().status, testing::AnyOf(400, 0)) << "refused, or cut off before the refusal was read";
  // The server must still answer ordinary requests afterwards.
  EXPECT_EQ(Reason(&BackendClient::LogInAnonymously), 0);
}

TEST(BackendConnection, AStrangersAnswerIsNoSuccess) {
  const Slots slots;
  // Stands in for a network that answers any request with its own page and status 200.
  Slot<Web>().Serve(std::string(kBackendOrigin), [](auto&&...) { return WebResponse{200, "<h1>Hotel Wi-Fi</h1>"}; });
  // The status alone does not count as success: a reply that is not the backend's is treated as if
  // the server had not been reached.
  EXPECT_EQ(Reason(&BackendClient::WriteEntity, "Car", "{}"), kUnreachable);
}

}  // namespace
}  // namespace pitwall
