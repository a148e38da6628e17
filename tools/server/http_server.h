#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/service.h"

namespace httplib {
class Server;
}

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
  std::unique_ptr<httplib::Server> _server;
  std::string _url;
  int _socket = -1;
};

}  // namespace pitwall::backend
