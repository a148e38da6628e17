#include "server/http_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "backend/protocol.h"
#include "server/connection.h"

namespace pitwall::backend {
namespace {

/// A connection holds a thread for as long as it is kept alive.
constexpr std::size_t kThreads = 256;
/// Only a POST has its path matched against a pattern, which takes stack in proportion.
constexpr std::size_t kMaxPostPathLength = 128;
constexpr std::string_view kMappedIpv4 = "::ffff:";

/// An address in its one usual spelling, or nothing when `text` is none.
std::optional<std::string> NormalAddress(std::string_view text) {
  const std::string copy(text);
  unsigned char bytes[sizeof(in6_addr)];
  char normal[INET6_ADDRSTRLEN] = {};
  const int family = copy.find(':') == copy.npos ? AF_INET : AF_INET6;
  if (inet_pton(family, copy.c_str(), bytes) != 1 || !inet_ntop(family, bytes, normal, sizeof normal)) return {};
  std::string_view address = normal;
  // A dual-stack socket sees a client of IPv4 under IPv6.
  if (address.starts_with(kMappedIpv4) && address.find('.') != address.npos) address.remove_prefix(kMappedIpv4.size());
  return std::string(address);
}

/// Whom an address stands for: an IPv4 address itself; of IPv6 the /64 network, as one subscriber is given it whole.
std::string ClientAt(const std::string& address) {
  in6_addr bytes{};
  if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1) return address;
  std::fill(bytes.s6_addr + 8, bytes.s6_addr + 16, 0);
  char network[INET6_ADDRSTRLEN] = {};
  inet_ntop(AF_INET6, &bytes, network, sizeof network);
  return std::string(network) + "/64";
}

std::string PeerOf(int socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  char text[INET6_ADDRSTRLEN] = {};
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return "";
  const void* bytes = address.ss_family == AF_INET6
                          ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6&>(address).sin6_addr)
                          : &reinterpret_cast<sockaddr_in&>(address).sin_addr;
  if (!inet_ntop(address.ss_family, bytes, text, sizeof text)) return "";
  return NormalAddress(text).value_or(text);
}

/// How many connections each address holds.
class Occupancy {
 public:
  /// False when `address` holds its share already; else counts one more until `Leave`.
  bool Enter(const std::string& address, int limit) {
    const std::lock_guard lock(_mutex);
    int& count = _counts[address];
    if (count >= limit) return false;
    ++count;
    return true;
  }
  void Leave(const std::string& address) {
    const std::lock_guard lock(_mutex);
    if (--_counts[address] == 0) _counts.erase(address);
  }

 private:
  std::mutex _mutex;
  std::unordered_map<std::string, int> _counts;
};

}  // namespace

/// Either of the library's servers, reading through a `Connection`.
template <class Base>
class BoundedServer final : public Base {
 public:
  template <class... Arguments>
  explicit BoundedServer(const HttpServer::Options& options, Arguments... arguments)
      : Base(arguments...), _options(options) {}

 private:
  bool process_and_close_socket(int socket) override {
    const std::string peer = PeerOf(socket), client = ClientAt(peer);
    const bool isCounted = !_options.trustedProxies.contains(peer);
    if (isCounted && !_occupancy.Enter(client, _options.connectionsPerAddress)) {
      close(socket);
      return true;
    }
    Serve(socket, peer);
    if (isCounted) _occupancy.Leave(client);
    return true;
  }

  void Serve(int socket, const std::string& peer) {
    SSL_CTX* tls = nullptr;
    if constexpr (std::is_same_v<Base, httplib::SSLServer>) tls = this->ssl_context();
    Connection connection(socket, tls, peer, _options.deadlines);
    for (bool last = false; !last && this->is_running() && connection.AwaitRequest();) {
      std::optional<std::uint64_t> bodySize;
      const auto onHead = [&](httplib::Request& request) {
        if (!request.has_header("Transfer-Encoding"))
          bodySize = request.get_header_value<std::uint64_t>("Content-Length");
        // Files are served whole: a list of ranges could multiply one many times over.
        request.ranges.clear();
        connection.AllowBody();
      };
      // What a refusal left unread must not be taken for the next request.
      if (!this->process_request(connection, false, last, onHead) || bodySize != connection.BodyBytesRead()) break;
    }
  }

  const HttpServer::Options& _options;
  Occupancy _occupancy;
};

namespace {

void Answer(httplib::Response& out, const Response& response) {
  out.status = response.status;
  out.set_content(response.body, response.contentType);
}

Response HandlePost(Service& service, const httplib::Request& request, const httplib::ContentReader& read,
                    std::string_view client) {
  if (request.is_multipart_form_data()) return Service::Refuse(reason::kMalformed, "Multipart bodies are not taken");
  // The library's own limit looks only at the declared length, which a chunked or compressed body gets around.
  std::string body;
  const bool whole = read([&](const char* data, std::size_t size) {
    body.append(data, size);
    return body.size() <= kMaxRequestSize;
  });
  if (body.size() > kMaxRequestSize || request.get_header_value<std::uint64_t>("Content-Length") > kMaxRequestSize) {
    return Service::Refuse(reason::kTooLarge, "The request is too large");
  }
  if (!whole) return Service::Refuse(reason::kMalformed, "The request ended early");
  return service.Handle({true, request.target, request.get_header_value("Authorization"), body, client});
}

}  // namespace

HttpServer::HttpServer() = default;

HttpServer::~HttpServer() = default;

std::optional<Service::Problem> HttpServer::Bind(const Options& options) {
  _options = options;
  _options.trustedProxies.clear();
  for (const std::string& proxy : options.trustedProxies) {
    const auto address = NormalAddress(proxy);
    if (!address) return fmt::format("The trusted proxy \"{}\" is not an address such as 127.0.0.1", proxy);
    _options.trustedProxies.insert(*address);
  }
  const bool secure = !options.certificateFile.empty();
  if (!secure && !options.behindTlsProxy && IsReachableFromOutside(options.host)) {
    return fmt::format(
        "Other machines could reach {} by plain HTTP, which carries passwords in clear. Give --cert and "
        "--key, or say --behind-tls-proxy when a proxy in front of it speaks HTTPS",
        options.host);
  }
  if (secure) {
    _server = std::make_unique<BoundedServer<httplib::SSLServer>>(_options, options.certificateFile.c_str(),
                                                                  options.keyFile.c_str());
  } else {
    _server = std::make_unique<BoundedServer<httplib::Server>>(_options);
  }
  if (!_server->is_valid()) {
    return fmt::format("Cannot use the certificate {} with the key {}", options.certificateFile, options.keyFile);
  }
  _server->set_tcp_nodelay(true);
  // The default options would let a second server share the port unnoticed.
  _server->set_socket_options([this](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    _socket = socket;
  });

  addrinfo* found = nullptr;
  const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_socktype = SOCK_STREAM};
  if (const int error = getaddrinfo(options.host.c_str(), nullptr, &hints, &found)) {
    return fmt::format("Cannot listen on {}: {}", options.host, gai_strerror(error));
  }
  freeaddrinfo(found);
  int port = options.port;
  errno = 0;
  const bool bound =
      port == 0 ? (port = _server->bind_to_any_port(options.host)) >= 0 : _server->bind_to_port(options.host, port);
  if (!bound) {
    const int error = errno;
    return fmt::format("Cannot listen on {} port {}: {}{}", options.host, options.port,
                       error ? std::strerror(error) : "refused",
                       error == EADDRINUSE ? ". Is another server running?" : "");
  }
  // The library's backlog of five drops connections when many players come at once.
  listen(_socket, SOMAXCONN);
  const bool isIpv6 = options.host.find(':') != options.host.npos;
  _url = fmt::format("{}://{}:{}", secure ? "https" : "http", isIpv6 ? "[" + options.host + "]" : options.host, port);
  return std::nullopt;
}

std::string HttpServer::ClientOf(const httplib::Request& request) const {
  if (!_options.trustedProxies.contains(request.remote_addr)) return ClientAt(request.remote_addr);
  // Each proxy adds the address it was reached from at the end; what stands before that, anybody could have written.
  const std::size_t count = request.get_header_value_count("X-Forwarded-For");
  if (count == 0) return ClientAt(request.remote_addr);
  const std::string forwarded = request.get_header_value("X-Forwarded-For", count - 1);
  std::string_view last = forwarded;
  if (const std::size_t comma = last.rfind(','); comma != last.npos) last.remove_prefix(comma + 1);
  while (last.starts_with(' ')) last.remove_prefix(1);
  while (last.ends_with(' ')) last.remove_suffix(1);
  return ClientAt(NormalAddress(last).value_or(request.remote_addr));
}

void HttpServer::Run(Service& service) {
  _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  _server->set_keep_alive_timeout(Connection::kKeepAlive.count());
  _server->set_payload_max_length(kMaxRequestSize);
  _server->set_default_headers({{"X-Content-Type-Options", "nosniff"}, {"Cache-Control", "no-store"}});

  // Everything but a POST is answered here, before a body could be read.
  _server->set_pre_routing_handler([&](const httplib::Request& request, httplib::Response& response) {
    if (request.method == "GET" || request.method == "HEAD") {
      const std::string client = ClientOf(request);
      Answer(response, service.Handle({.target = request.target, .client = client}));
    } else if (request.method != "POST" || request.path.size() > kMaxPostPathLength ||
               request.path.find_first_of("\r\n") != request.path.npos) {
      Answer(response, Service::Refuse(reason::kNotFound, "Unknown operation"));
    } else {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
  });
  _server->Post(".*",
                [&](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                  Answer(response, HandlePost(service, request, read, ClientOf(request)));
                });
  _server->listen_after_bind();
}

void HttpServer::Stop() {
  // A stop before the server runs would be lost.
  while (!_server->is_running()) std::this_thread::yield();
  _server->stop();
}

bool IsReachableFromOutside(std::string_view host) {
  const std::optional<std::string> address = NormalAddress(host);
  if (!address) return host != "localhost";
  in_addr ipv4{};
  if (inet_pton(AF_INET, address->c_str(), &ipv4) == 1) return ntohl(ipv4.s_addr) >> 24 != IN_LOOPBACKNET;
  return *address != "::1";
}

}  // namespace pitwall::backend
