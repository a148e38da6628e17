// Bytes sent to pitwall-server's socket, one connection each: the heads and bodies of as many requests as they hold.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "backend.h"
#include "fixture.h"
#include "server/http_server.h"

using namespace pitwall;
using namespace pitwall::backend;

namespace {

class ServedBackend {
 public:
  ServedBackend() {
    // As the proxy in front of it, so that the forwarded client is read too.
    if (_server.Bind({.trustedProxies = {"127.0.0.1"}})) std::abort();
    const std::string& url = _server.Url();
    port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    _thread = std::thread([this] { _server.Run(*_backend.service); });
  }

  std::uint16_t port = 0;

 private:
  FuzzedBackend _backend;
  HttpServer _server;
  std::thread _thread;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ServedBackend& served = Once<ServedBackend>();
  const int peer = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(served.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  if (connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
  for (std::size_t sent = 0; sent < size;) {
    const ssize_t count = send(peer, data + sent, size - sent, MSG_NOSIGNAL);
    if (count <= 0) break;
    sent += static_cast<std::size_t>(count);
  }
  shutdown(peer, SHUT_WR);
  // The server has done with the connection when it closes its end.
  for (char answer[4096]; recv(peer, answer, sizeof answer, 0) > 0;) {
  }
  close(peer);
  return 0;
}
