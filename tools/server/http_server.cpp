#include "server/http_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

#include "backend/protocol.h"
#include "server/connection.h"

namespace pitwall::backend {
namespace {

/// A connection holds a thread for as long as it is kept alive.
constexpr std::size_t kThreads = 256;
/// Only a POST has its path matched against a pattern, which takes stack in proportion.
constexpr std::size_t kMaxPostPathLength = 128;

/// Either of the library's servers, reading through a `Connection`.
template <class Base>
class BoundedServer final : public Base {
 public:
  using Base::Base;

 private:
  bool process_and_close_socket(int socket) override {
    SSL_CTX* tls = nullptr;
    if constexpr (std::is_same_v<Base, httplib::SSLServer>) tls = this->ssl_context();
    Connection connection(socket, tls);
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
    return true;
  }
};

void Answer(httplib::Response& out, const Response& response) {
  out.status = response.status;
  out.set_content(response.body, response.contentType);
}

Response HandlePost(Service& service, const httplib::Request& request, const httplib::ContentReader& read) {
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
  return service.Handle({true, request.target, request.get_header_value("Authorization"), body});
}

}  // namespace

HttpServer::HttpServer() = default;

HttpServer::~HttpServer() = default;

std::optional<Service::Problem> HttpServer::Bind(const Options& options) {
  const bool secure = !options.certificateFile.empty();
  if (secure) {
    _server =
        std::make_unique<BoundedServer<httplib::SSLServer>>(options.certificateFile.c_str(), options.keyFile.c_str());
  } else {
    _server = std::make_unique<BoundedServer<httplib::Server>>();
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

  int port = options.port;
  bool bound = false;
  if (port == 0) {
    port = _server->bind_to_any_port(options.host);
    bound = port >= 0;
  } else {
    bound = _server->bind_to_port(options.host, port);
  }
  if (!bound) {
    return fmt::format("Cannot listen on {} port {}. Is another server running?", options.host, options.port);
  }
  // The library's backlog of five drops connections when many players come at once.
  listen(_socket, SOMAXCONN);
  const bool isIpv6 = options.host.find(':') != options.host.npos;
  _url = fmt::format("{}://{}:{}", secure ? "https" : "http", isIpv6 ? "[" + options.host + "]" : options.host, port);
  return std::nullopt;
}

void HttpServer::Run(Service& service) {
  _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  _server->set_keep_alive_timeout(Connection::kKeepAlive.count());
  _server->set_payload_max_length(kMaxRequestSize);
  _server->set_default_headers({{"X-Content-Type-Options", "nosniff"}, {"Cache-Control", "no-store"}});

  // Everything but a POST is answered here, before a body could be read.
  _server->set_pre_routing_handler([&](const httplib::Request& request, httplib::Response& response) {
    if (request.method == "GET" || request.method == "HEAD") {
      Answer(response, service.Handle({.target = request.target}));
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
                  Answer(response, HandlePost(service, request, read));
                });
  _server->listen_after_bind();
}

void HttpServer::Stop() {
  // A stop before the server runs would be lost.
  while (!_server->is_running()) std::this_thread::yield();
  _server->stop();
}

}  // namespace pitwall::backend
