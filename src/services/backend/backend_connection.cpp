/*
 * Routes requests for kBackendOrigin to one of two places: a backend service inside this process,
 * or a server reached over the network. Both routes register with the Web slot under the same
 * origin and leave a label in the BackendClient slot, so callers keep using one address. For the
 * embedded route, the configuration is opened as a service and wrapped in a handler that
 * translates between the web and backend types. Either connect function returns its errors before
 * it touches a slot.
 */
#include "services/backend/backend_connection.h"

#include <arpa/inet.h>

#include "backend/protocol.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "services/backend/backend_client.h"

namespace pitwall {
namespace {

constexpr std::string_view kPlain = "http://";
constexpr std::string_view kSecure = "https://";

/// `authority` is a host with an optional port.
bool IsLoopback(std::string_view authority) {
  // Cuts at the last colon, and only if a number follows it: "[::1]:8080" becomes "[::1]", whose
  // own colons stay.
  if (const std::size_t colon = authority.rfind(':');
      colon != authority.npos && ParseNumber<int>(authority.substr(colon + 1))) {
    authority = authority.substr(0, colon);
  }
  in_addr address{};
  if (inet_pton(AF_INET, std::string(authority).c_str(), &address) == 1)
    return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return authority == "localhost" || authority == "[::1]";
}

}  // namespace

backend::Config EmbeddedBackendConfig(const std::filesystem::path& dataFolder) {
  const std::filesystem::path folder = dataFolder / "backend";
  return {.dataFolder = folder,
          .contentFolder = InstallFolder() / "content/backend",
          .bundleFolder = InstallFolder() / "baked/bundles",
          .replacesDamagedDatabase = true,
          // A browser cannot reach into the game, so a mailed link leads to a server run on the same data.
          .publicUrl = fmt::format("http://127.0.0.1:{}", backend::kDefaultPort),
          .mail = {.footer =
                       fmt::format("Before you open the link, run: pitwall-server --data-dir \"{}\"", folder.string())},
          .now = [] { return std::chrono::floor<backend::Timestamp::duration>(Slot<Clock>().TrustedNow()); },
          .log = [](std::string_view line) { LogError("Backend: {}", line); }};
}

Result<> ConnectToEmbeddedBackend(backend::Config config) {
  auto opened = backend::Service::Open(std::move(config));
  if (const auto* problem = std::get_if<backend::Service::Problem>(&opened)) return Error{*problem};
  Slot<Web>().Serve(std::string(kBackendOrigin), EmbeddedHandler(std::get<0>(std::move(opened))));
  Slot<BackendClient>().server = "embedded";
  return {};
}

Web::Handler EmbeddedHandler(std::shared_ptr<backend::Service> service) {
  // The handler shares ownership of the service, which keeps it alive for as long as the handler
  // is.
  return [service](std::string_view target, const WebRequest& request) {
    backend::Request inner{.isPost = request.body.has_value(), .target = target};
    if (request.body) inner.body = *request.body;
    for (const auto& [name, value] : request.headers) {
      // Header names ignore case in HTTP. If the header is repeated, the last value wins.
      if (EqualsIgnoreCase(name, "Authorization")) inner.authorization = value;
    }
    backend::Response response = service->Handle(inner);
    return WebResponse{response.status, std::move(response.body)};
  };
}

Result<> ConnectToServer(std::string_view url, const std::filesystem::path& trusted) {
  while (url.ends_with('/')) url.remove_suffix(1);
  if (url.starts_with(kPlain)) {
    if (!IsLoopback(Split(url.substr(kPlain.size()), '/').front())) {
      return Fail("The server {} is not on this machine, so it must be reached by https", url);
    }
  } else if (!url.starts_with(kSecure)) {
    return Fail("\"{}\" is not a server's address, such as https://example.org:{}", url, backend::kDefaultPort);
  }
  // The contents are dropped here. Reading them now reports a bad path at once, and Forward gets
  // the path itself.
  if (!trusted.empty() && !ReadFile(trusted)) return Fail("Cannot read the certificates in {}", trusted.string());
  Slot<Web>().Forward(std::string(kBackendOrigin), std::string(url), trusted);
  Slot<BackendClient>().server = url;
  return {};
}

}  // namespace pitwall
