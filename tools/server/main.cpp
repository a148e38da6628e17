// pitwall-server: the backend over HTTP(S), and the operator's commands on its data.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "backend/protocol.h"
#include "backend/service.h"
#include "backend/static_files.h"
#include "server/http_server.h"

namespace pitwall::backend {
namespace {

using Problem = Service::Problem;

/// Secrets come from the environment: a command line is there for everybody to read.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives a null pointer, which std::string must not be built from, so unset and
  // empty look the same to the caller.
  return value ? value : "";
}

// The cast cuts off what is left below a millisecond: 2.5 gives 2500, and 1.2345 gives 1234.
std::chrono::milliseconds Milliseconds(double seconds) {
  return std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
}

Config DefaultConfig() {
  // The link names the running binary itself, so the defaults don't depend on the working
  // directory: /opt/pitwall/bin/pitwall-server gives /opt/pitwall. The data folder below is
  // relative and does depend on it.
  const auto install = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return {.dataFolder = "pitwall-server-data",
          .contentFolder = install / "content/backend",
          .bundleFolder = install / "baked/bundles",
          .appSecret = Environment("PITWALL_APP_SECRET"),
          .mail = {.smtpPassword = Environment("PITWALL_SMTP_PASSWORD")},
          .log = [](std::string_view line) { fmt::print(stderr, "{}\n", line); }};
}

std::optional<Problem> WithService(const Config& config, const std::function<std::optional<Problem>(Service&)>& work) {
  // Holds either the service or the problem that kept it from opening. It stays in scope while
  // `work` runs, so `work` must not keep the reference after it returns.
  auto opened = Service::Open(config);
  if (const auto* problem = std::get_if<Problem>(&opened)) return *problem;
  return work(*std::get<0>(opened));
}

void RunUntilSignalled(HttpServer& server, Service& service) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Must come before the thread starts, since a new thread inherits the mask. A thread with these
  // signals unblocked could take one by its default action, which ends the process without `Stop`.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // The destructor joins, so this function returns only once `Run` has, and the references
  // captured here stay valid until then.
  const std::jthread serving([&] { server.Run(service); });

  fmt::print("Listening on {}\n", server.Url());
  // Into a pipe or a file stdout is buffered in full, and whoever waits there for the address
  // would not see it.
  std::fflush(stdout);
  int received = 0;
  // A signal that arrived since the mask was set is still pending and is taken here at once.
  sigwait(&signals, &received);
  server.Stop();
}

std::optional<Problem> Serve(Config config, const HttpServer::Options& options) {
  HttpServer server;
  // Binding comes first: a port that can't be had ends the command before the data is opened, and
  // with port 0 the URL is known only afterwards.
  if (auto problem = server.Bind(options)) return problem;
  if (config.publicUrl.empty()) config.publicUrl = server.Url();
  if (config.publicUrl.ends_with('/')) config.publicUrl.pop_back();
  return WithService(config, [&](Service& service) {
    RunUntilSignalled(server, service);
    return std::nullopt;
  });
}

int Main(int count, char** arguments) {
  Config config = DefaultConfig();
  HttpServer::Options listening{.port = kDefaultPort};
  int loginSeconds = static_cast<int>(config.loginLifetime.count());

  CLI::App app("Pitwall's backend. Without a subcommand it serves until it is interrupted.", "pitwall-server");
  app.footer("Environment: PITWALL_APP_SECRET (the secret that apps must present), PITWALL_SMTP_PASSWORD.");
  // Applies only to options added after it, and puts their current values into the help. Hence the
  // defaults are filled in before this.
  app.option_defaults()->always_capture_default();
  // Subcommands take over the fallthrough when they are added, so that --data-dir may also stand
  // after set-attribute and its arguments.
  app.fallthrough()->require_subcommand(0, 1);
  app.add_option("--data-dir", config.dataFolder, "Holds the database and the outbox");
  app.add_option("--content", config.contentFolder, "Holds the folders 'entities' and 'www'")
      ->check(CLI::ExistingDirectory);
  app.add_option("--bundles", config.bundleFolder, "Served under /bundles/")->check(CLI::ExistingDirectory);
  app.add_option("--host", listening.host, "The address to listen on");
  app.add_option("--port", listening.port, "0 takes any free port")->check(CLI::Range(0, 65535));
  auto* certificate = app.add_option("--cert", listening.certificateFile, "PEM certificate chain, for HTTPS");
  // Each of the two needs the other, so giving just one is a parse error. `Bind` relies on this,
  // as it looks only at the certificate to choose HTTPS.
  certificate->needs(app.add_option("--key", listening.keyFile, "PEM private key")->needs(certificate));
  app.add_flag("--behind-tls-proxy", listening.behindTlsProxy,
               "Serve plain HTTP on a host that others reach, since a proxy in front of it speaks HTTPS");
  app.add_option("--trusted-proxy", listening.trustedProxies,
                 "The address of a reverse proxy, whose X-Forwarded-For names the client; may be repeated");
  app.add_option("--connections-per-address", listening.connectionsPerAddress,
                 "The most connections that one client address holds at once")
      ->check(CLI::PositiveNumber);
  // The callback runs only when the option is given; otherwise the default in `Deadlines` stands.
  app.add_option_function<double>(
         "--handshake-seconds", [&](double seconds) { listening.deadlines.handshake = Milliseconds(seconds); },
         "How long a client may take to begin TLS")
      ->check(CLI::PositiveNumber);
  app.add_option_function<double>(
         "--head-seconds", [&](double seconds) { listening.deadlines.head = Milliseconds(seconds); },
         "How long a client may take to send a request's head")
      ->check(CLI::PositiveNumber);
  app.add_option("--public-url", config.publicUrl, "How a browser reaches this server, for links in mails");
  app.add_option("--app-id", config.appId, "The id that apps must present");
  app.add_option("--login-seconds", loginSeconds, "How long a login lasts")->check(CLI::PositiveNumber);
  app.add_option("--smtp", config.mail.smtpUrl, "smtp://host:port or smtps://host:port; else mails go to the outbox");
  app.add_option("--smtp-user", config.mail.smtpUser, "The user name at the mail server");
  app.add_option("--mail-from", config.mail.sender, "The sender of mails");

  // Both subcommands write into `name`, which works because at most one of them is accepted.
  std::string player, name, value, file;
  auto* setAttribute =
      app.add_subcommand("set-attribute", "Set a player's attribute: gift-cash, gift-tokens, last-commit...");
  setAttribute->add_option("player", player, "Profile id or e-mail address")->required();
  setAttribute->add_option("name", name)->required();
  setAttribute->add_option("value", value)->required();
  auto* writeGlobal = app.add_subcommand("write-global", "Write a global entity");
  writeGlobal->add_option("id", name)->required();
  writeGlobal->add_option("file", file, "Holds a JSON object")->required()->check(CLI::ExistingFile);

  // Returns from here on a parse error, and also after --help, with the exit code that the library
  // chooses.
  CLI11_PARSE(app, count, arguments);
  config.loginLifetime = std::chrono::seconds(loginSeconds);

  std::optional<Problem> problem;
  if (app.get_subcommands().empty()) {
    problem = Serve(config, listening);
  } else if (std::error_code ignored; !std::filesystem::is_directory(config.dataFolder, ignored)) {
    problem = fmt::format("There is no data folder {}. Name the server's with --data-dir.", config.dataFolder.string());
  } else {
    problem = WithService(config, [&](Service& service) {
      // A subcommand converts to true when it was given on the command line.
      return *setAttribute ? service.SetAttribute(player, name, value)
                           : service.WriteGlobal(name, ReadWholeFile(file).value_or(""));
    });
    if (!problem && *setAttribute) {
      fmt::print("Set {} of {} to \"{}\". The game takes it at its next sync.\n", name, player, value);
    } else if (!problem) {
      fmt::print("Wrote the global entity {} from {}.\n", name, file);
    }
  }
  if (problem) fmt::print(stderr, "pitwall-server: {}\n", *problem);
  return problem ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace pitwall::backend

int main(int count, char** arguments) { return pitwall::backend::Main(count, arguments); }
