#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "backend/service.h"
#include "server/connection.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace pitwall::backend {

/// Puts a `Service` behind a socket.
class HttpServer {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    /// 0 takes any free one.
    int port = 0;
    /// PEM files. With them the server speaks HTTPS.
    std::string certificateFile;
    std::string keyFile;
    /// Without a certificate, a host that others can reach is only taken when a TLS proxy stands in front.
    bool behindTlsProxy = false;
    Connection::Deadlines deadlines;
    /// That one client address may hold at once. A trusted proxy has no such limit.
    int connectionsPerAddress = 32;
    /// Addresses whose "X-Forwarded-For" names the client.
    std::set<std::string, std::less<>> trustedProxies;
  };

  HttpServer();
  ~HttpServer();

  [[nodiscard]] std::optional<Service::Problem> Bind(const Options& options);
  /// Known once bound.
  const std::string& Url() const { return _url; }

  /// Serves until `Stop`, which another thread calls.
  void Run(Service& service);
  void Stop();

 private:
  template <class Base>
  friend class BoundedServer;

  /// The client who sent it: the peer, or the one that a trusted proxy forwards.
  std::string ClientOf(const httplib::Request& request) const;

  Options _options;
  std::unique_ptr<httplib::Server> _server;
  std::string _url;
  int _socket = -1;
};

/// Whether clients of other machines can reach a server that listens on `host`.
bool IsReachableFromOutside(std::string_view host);

}  // namespace pitwall::backend
