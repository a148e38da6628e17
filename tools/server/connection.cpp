#include "server/connection.h"

#include <poll.h>

#include <algorithm>

#include "backend/protocol.h"

namespace pitwall::backend {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kMaxHeadSize = 16 << 10;
/// More than is accepted, so that a sender who overshoots gets to read the refusal.
constexpr std::size_t kMaxBodyRead = 8 * kMaxRequestSize;
constexpr auto kRequestTime = 60s;
constexpr timeval kStallTime{.tv_sec = 10};

}  // namespace

Connection::Connection(int socket, SSL_CTX* tls) : _socket(socket) {
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kStallTime, sizeof kStallTime);
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &kStallTime, sizeof kStallTime);
  if (!tls) return;
  _tls.reset(SSL_new(tls));
  _closing = !_tls || SSL_set_fd(_tls.get(), socket) != 1 || SSL_accept(_tls.get()) != 1;
}

Connection::~Connection() {
  if (_tls && !_closing) SSL_shutdown(_tls.get());
  close(_socket);
}

bool Connection::AwaitRequest() {
  if (_closing || (_unread.empty() && !AwaitBytes(kKeepAlive))) return false;
  _allowance = kMaxHeadSize;
  _deadline = Ticks::now() + kRequestTime;
  return true;
}

void Connection::AllowBody() { _allowance = kMaxBodyRead; }

std::size_t Connection::BodyBytesRead() const { return kMaxBodyRead - _allowance; }

ssize_t Connection::read(char* data, size_t size) {
  if (_allowance == 0 || (_unread.empty() && !Receive())) {
    _closing = true;
    return -1;
  }
  const std::size_t count = _unread.copy(data, std::min(size, _allowance));
  _unread.remove_prefix(count);
  _allowance -= count;
  return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* data, size_t size) {
  for (std::string_view rest(data, size); !rest.empty();) {
    const ssize_t count = _tls ? SSL_write(_tls.get(), rest.data(), static_cast<int>(rest.size()))
                               : send(_socket, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (count <= 0) {
      _closing = true;
      return -1;
    }
    rest.remove_prefix(static_cast<std::size_t>(count));
  }
  return static_cast<ssize_t>(size);
}

bool Connection::Receive() {
  if (Ticks::now() > _deadline) return false;
  const ssize_t count = _tls ? SSL_read(_tls.get(), _buffer.data(), static_cast<int>(_buffer.size()))
                             : recv(_socket, _buffer.data(), _buffer.size(), 0);
  if (count > 0) _unread = {_buffer.data(), static_cast<std::size_t>(count)};
  return count > 0;
}

bool Connection::AwaitBytes(std::chrono::milliseconds patience) const {
  pollfd readable{.fd = _socket, .events = POLLIN};
  return (_tls && SSL_has_pending(_tls.get())) || poll(&readable, 1, static_cast<int>(patience.count())) > 0;
}

}  // namespace pitwall::backend
