/*
 * Takes a request from its raw target and body to a reply. `Handle` calls `Route`, which picks the
 * reset page, a static file or an API operation; `Perform` settles who is asking, and `PerformFor`
 * does the work for that profile. Errors travel up as exceptions, and `Handle` alone turns them
 * into JSON error replies. The operators' calls skip this path and return a problem text instead.
 */
#include "backend/service.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

#include "backend/accounts.h"
#include "backend/input.h"
#include "backend/records.h"
#include "backend/refusal.h"
#include "backend/reset_page.h"
#include "backend/static_files.h"

namespace pitwall::backend {
namespace {

using nlohmann::json;

constexpr std::string_view kDatabaseFile = "backend.db";
constexpr std::string_view kBearer = "Bearer ";
constexpr std::size_t kMaxPlayerNameLength = 256;
constexpr const char* kNothing = "{}";

// Text that is not valid UTF-8 gets replacement characters; by default dump would throw on it and
// fail the whole reply.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// The stored text is pasted in without parsing, which keeps it exactly as written but requires it
// to be valid JSON: {"a":1} gives {"data":{"a":1}}.
std::string EntityReply(std::string_view data) { return fmt::format(R"({{"data":{}}})", data); }

Credentials CredentialsOf(const Arguments& arguments) {
  return {arguments.Text("type"), arguments.Text("id"), arguments.Text("secret")};
}

// Runs the work and turns an exception into its message; nullopt means success.
std::optional<Service::Problem> ProblemOf(const auto& work) {
  try {
    work();
    return std::nullopt;
  } catch (const std::exception& exception) {
    return exception.what();
  }
}

}  // namespace

class Service::Core {
 public:
  explicit Core(Config settings) : config(std::move(settings)) {}

  Response Route(const Request& request);

  // The order of these members matters: each is built from ones above it, and destruction runs the
  // other way, so the database outlives the accounts and records that use it.
  const Config config;
  Database database{config.dataFolder / kDatabaseFile};
  Accounts accounts{config, database};
  Records records{database, config.contentFolder / "entities"};

 private:
  // Each gives the JSON text of the reply's member "data".
  std::string Perform(std::string_view name, const Request& request);
  std::string PerformFor(const std::string& profile, std::string_view name, const Arguments& arguments,
                         const std::string& client);
  std::string LogIn(const Arguments& arguments, const std::string& client);

  void RequireOurApp(const Arguments& arguments) const;
};

Response Service::Core::Route(const Request& request) {
  if (request.body.size() > kMaxRequestSize) throw Refusal(reason::kTooLarge, "The request is too large");
  const std::size_t queryMark = request.target.find('?');
  // Decoding comes after the split at the question mark, so an encoded "%3F" stays part of the
  // path. For "/api/entity/read?x=1" the path is "/api/entity/read" and the query "x=1".
  const std::string path = PercentDecode(request.target.substr(0, queryMark));
  const std::string_view query = queryMark == path.npos ? "" : request.target.substr(queryMark + 1);

  if (path == "/reset")
    return request.isPost ? SubmitResetPage(accounts, request.body) : ShowResetPage(accounts, query);
  // Anything that is not a post counts as a file request, even below the API path.
  if (!request.isPost) return ServeFile(config, path);
  if (!path.starts_with(kApiPath)) throw Refusal(reason::kNotFound, "Unknown operation");
  return {.contentType = "application/json",
          .body = fmt::format(R"({{"status":200,"data":{}}})", Perform(path.substr(kApiPath.size()), request))};
}

std::string Service::Core::Perform(std::string_view name, const Request& request) {
  const Arguments arguments(request.body);
  const std::string client(request.client);
  // These two operations come before the token check, because a player who is logging in or has
  // lost the password has no token yet.
  if (name == operation::kLogIn) return LogIn(arguments, client);
  if (name == operation::kSendPasswordReset) {
    RequireOurApp(arguments);
    accounts.SendPasswordReset(arguments.Text("email"), client);
    return kNothing;
  }

  const bool hasToken = request.authorization.starts_with(kBearer);
  const std::string profile = accounts.Authorize(hasToken ? request.authorization.substr(kBearer.size()) : "");
  // The profile comes from the token. A "profileId" in the body is optional and can only confirm
  // it, never select another player.
  if (const std::string meant = arguments.Text("profileId"); !meant.empty() && meant != profile) {
    throw Refusal(reason::kForbidden, "The login is another player's");
  }
  return PerformFor(profile, name, arguments, client);
}

std::string Service::Core::PerformFor(const std::string& profile, std::string_view name, const Arguments& arguments,
                                      const std::string& client) {
  using namespace operation;
  if (name == kReadEntity) {
    const auto data = records.ReadEntity(profile, arguments.Text("entityType"));
    // The null tells a missing entity from one that was written as an empty object.
    return data ? EntityReply(*data) : "null";
  }
  if (name == kReadAttributes) return Dump({{"attributes", records.ReadAttributes(profile)}});
  if (name == kReadGlobal) return EntityReply(records.ReadGlobal(arguments.Text("entityId")));
  if (name == kListFiles) return Dump({{"files", ListFiles(config, arguments.Text("category"))}});

  if (name == kWriteEntity) {
    // An entity may be far longer than the usual 4096 characters, so its limit is that of the
    // whole request.
    records.WriteEntity(profile, arguments.Text("entityType"), arguments.Text("data", kMaxRequestSize));
  } else if (name == kWriteAttributes) {
    records.WriteAttributes(profile, arguments.TextsByName("attributes"));
  } else if (name == kSetPlayerName) {
    records.SetName(profile, arguments.Text("name", kMaxPlayerNameLength));
  } else if (name == kAttachIdentity) {
    accounts.Attach(profile, CredentialsOf(arguments), client);
  } else if (name == kDeletePlayer) {
    accounts.Delete(profile);
  } else if (name == kWriteGlobal) {
    // Operators write these through `Service::WriteGlobal`, which does not pass through here.
    throw Refusal(reason::kForbidden, "Players cannot write global entities");
  } else {
    throw Refusal(reason::kNotFound, "Unknown operation");
  }
  return kNothing;
}

std::string Service::Core::LogIn(const Arguments& arguments, const std::string& client) {
  RequireOurApp(arguments);
  const auto login =
      accounts.LogIn(CredentialsOf(arguments), arguments.Text("profileId"), arguments.Flag("forceCreate"), client);
  // The name is read after the login has succeeded, because the profile to look up is known only
  // then.
  return Dump({{"profileId", login.profile},
               {"token", login.token},
               {"playerName", records.Name(login.profile)},
               {"server_time", config.now().time_since_epoch().count()}});
}

// A setting left empty switches its own check off; with both empty, every app is accepted.
void Service::Core::RequireOurApp(const Arguments& arguments) const {
  // Comparing digests takes a time that tells nothing about the secret.
  if ((!config.appId.empty() && arguments.Text("appId") != config.appId) ||
      (!config.appSecret.empty() && Digest(arguments.Text("appSecret")) != Digest(config.appSecret))) {
    throw Refusal(reason::kUnknownApp, "This server does not know the app");
  }
}

Service::Service(std::unique_ptr<Core> core) : _core(std::move(core)) {}

// Defined here, where `Core` is complete, because the unique_ptr must be able to delete it.
Service::~Service() = default;

std::variant<std::unique_ptr<Service>, Service::Problem> Service::Open(Config config) {
  std::unique_ptr<Core> core;
  const auto problem = ProblemOf([&] {
    std::filesystem::create_directories(config.dataFolder);
    // This has to come before `Core` is built, whose database member opens the same file.
    if (config.replacesDamagedDatabase) {
      const auto place = Database::SetAsideIfDamaged(config.dataFolder / kDatabaseFile);
      if (place) config.log(fmt::format("The database is damaged and was kept as {}", *place));
    }
    // The settings are copied, not moved, because the message below still needs the data folder
    // when this fails.
    core = std::make_unique<Core>(config);
  });
  if (problem) return fmt::format("Cannot open the backend in {}: {}", config.dataFolder.string(), *problem);
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<Service>(new Service(std::move(core)));
}

Response Service::Handle(const Request& request) {
  try {
    // `Refusal` is itself a std::exception, so its handler must come first. The message of any
    // other exception goes to the log, and the client gets a general one.
    return _core->Route(request);
  } catch (const Refusal& refusal) {
    return Refuse(refusal.reasonCode, refusal.what());
  } catch (const std::exception& exception) {
    _core->config.log(exception.what());
    return Refuse(reason::kServerFault, "The server could not do that");
  }
}

Response Service::Refuse(int reasonCode, const std::string& message) {
  // Builds a `Refusal` only for its mapping from reason to status: 40002 gives 413, and a reason
  // without a case of its own gives 403.
  const int status = Refusal(reasonCode, message).HttpStatus();
  return {status, "application/json", Dump({{"status", status}, {"reason_code", reasonCode}, {"error", message}})};
}

std::optional<Service::Problem> Service::SetAttribute(const std::string& player, const std::string& name,
                                                      const std::string& value) {
  if (name == attribute::kGiftCash || name == attribute::kGiftTokens) {
    int amount = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), amount);
    // The number must fill the whole value: "5e4" stops at the "e" and is turned down, as are "0",
    // "+5", an empty value and anything too large for an int.
    if (error != std::errc() || end != value.data() + value.size() || amount <= 0) {
      return fmt::format("A gift is a whole number above 0, such as 50000, not \"{}\"", value);
    }
  }
  // The player is looked up inside the wrapper too, so an exception from that also comes back as a
  // problem.
  return ProblemOf([&] { _core->records.WriteAttributes(_core->accounts.FindProfile(player), {{name, value}}); });
}

std::optional<Service::Problem> Service::WriteGlobal(const std::string& id, const std::string& data) {
  return ProblemOf([&] { _core->records.WriteGlobal(id, data); });
}

}  // namespace pitwall::backend
