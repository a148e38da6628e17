#include "engine/assets/localisation.h"
#include "engine/core/temp_folder.h"
#include "game_test.h"
#include "support/server_process.h"

namespace pitwall {
namespace {

/// A server that an operator runs with a certificate of their own making, and an app id and secret of their choosing.
class OwnServer : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(MakeSelfSignedCertificate(certificate, key));
    setenv("PITWALL_APP_SECRET", "ours", 1);
    server.emplace(folder.Path() / "data",
                   std::vector<std::string>{"--cert", certificate, "--key", key, "--app-id", "team"});
    unsetenv("PITWALL_APP_SECRET");
    options.app.server = server->Url();
  }

  /// From the consent to the sync as a guest.
  void PlayAsGuest() {
    Start();
    Do({"wait scene main_menu", "wait 0.5"});
    if (game->CanClick("#agree")) Do({"click #agree", "click #ok", "wait 0.5"});
    Do("click #guest");
  }
  /// The sync's error, with the line that says why.
  void ExpectTold(const char* why) {
    const std::string text = Translate("Start requires connection") + "\n" + Translate(why);
    EXPECT_TRUE(game->WaitUntil([&] { return IsTextShown(text); }, why, 30)) << Do("ui").dump();
  }

  TempFolder folder;
  const std::string certificate = folder.Path() / "certificate.pem", key = folder.Path() / "key.pem";
  std::optional<ServerProcess> server;
};

TEST_F(OwnServer, SaysWhyItCannotBeUsedUntilTheGameTrustsItAndKnowsTheApp) {
  PlayAsGuest();
  ExpectTold("Server certificate untrusted");

  options.app.trustedCertificates = certificate;
  PlayAsGuest();
  ExpectTold("Server unknown app");

  options.app.launch.variables = {{"bcAppID", "team"}, {"bcSecret", "ours"}};
  PlayAsGuest();
  Do("wait scene new-season");
}

}  // namespace
}  // namespace pitwall
