/*
 * Carries the bytes of one peer over a socket, plain or through TLS, and holds each request to an
 * allowance of bytes and a deadline. AwaitRequest must come first and sets the limits for the
 * head; AllowBody then replaces them with those for the body. A failed handshake, read or write
 * sets _closing, after which AwaitRequest refuses further requests. The transfers share one
 * pattern: try, learn which event would help, wait for it in Await, try again.
 */
#include "server/connection.h"

#include <fcntl.h>
#include <poll.h>

#include <algorithm>

#include "backend/protocol.h"

namespace pitwall::backend {
namespace {

constexpr std::size_t kMaxHeadSize = 16 << 10;
/// More than is accepted, so that a sender who overshoots gets to read the refusal.
constexpr std::size_t kMaxBodyRead = 8 * kMaxRequestSize;

}  // namespace

// The socket never blocks: each wait is a poll that ends at a deadline, so a peer who trickles bytes gains nothing.
Connection::Connection(int socket, SSL_CTX* tls, std::string peer, const Deadlines& deadlines)
    : _socket(socket), _peer(std::move(peer)), _deadlines(deadlines) {
  fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
  if (!tls) return;
  _tls.reset(SSL_new(tls));
  _closing = !_tls || SSL_set_fd(_tls.get(), socket) != 1 || !Handshake();
}

Connection::~Connection() {
  // OpenSSL forbids a shutdown after a fatal error, so a failed connection skips it.
  if (_tls && !_closing) SSL_shutdown(_tls.get());
  close(_socket);
}

bool Connection::AwaitRequest() {
  // Bytes already taken from the socket wouldn't wake poll, so a request that arrived along with
  // the previous one must be looked for here first.
  const bool pending = !_unread.empty() || (_tls && SSL_has_pending(_tls.get()));
  if (_closing || (!pending && !Await(POLLIN, Ticks::now() + kKeepAlive))) return false;
  _allowance = kMaxHeadSize;
  _start = Ticks::now();
  _deadline = _start + _deadlines.head;
  return true;
}

void Connection::AllowBody() {
  _allowance = kMaxBodyRead;
  // Counted from the start of the request, so time spent on the head is not given back.
  _deadline = _start + _deadlines.request;
}

// Meaningful only after AllowBody, as the allowance before that is the one for the head.
std::size_t Connection::BodyBytesRead() const { return kMaxBodyRead - _allowance; }

ssize_t Connection::read(char* data, size_t size) {
  // Receive overwrites the buffer that _unread points into, so it may run only once _unread is
  // empty.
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
    // A TLS write that must wait is repeated with the same bytes.
    const ssize_t count = _tls ? SSL_write(_tls.get(), rest.data(), static_cast<int>(rest.size()))
                               : send(_socket, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (count > 0) {
      rest.remove_prefix(static_cast<std::size_t>(count));
      continue;
    }
    const short retry = _tls ? RetryOf(static_cast<int>(count)) : (errno == EAGAIN ? POLLOUT : 0);
    // Each wait gets a fresh deadline: this limits how long the peer may stall, not the whole
    // answer.
    if (!retry || !Await(retry, Ticks::now() + _deadlines.stall)) {
      _closing = true;
      return -1;
    }
  }
  return static_cast<ssize_t>(size);
}

bool Connection::Handshake() {
  // One deadline covers all rounds of the handshake.
  const Ticks::time_point deadline = Ticks::now() + _deadlines.handshake;
  for (;;) {
    const int result = SSL_accept(_tls.get());
    if (result == 1) return true;
    const short retry = RetryOf(result);
    if (!retry || !Await(retry, deadline)) return false;
  }
}

bool Connection::Receive() {
  for (;;) {
    const ssize_t count = _tls ? SSL_read(_tls.get(), _buffer.data(), static_cast<int>(_buffer.size()))
                               : recv(_socket, _buffer.data(), _buffer.size(), 0);
    if (count > 0) {
      _unread = {_buffer.data(), static_cast<std::size_t>(count)};
      return true;
    }
    // A count of 0 from recv means that the peer has finished sending, so there is nothing to wait
    // for.
    const short retry = _tls ? RetryOf(static_cast<int>(count)) : (count < 0 && errno == EAGAIN ? POLLIN : 0);
    if (!retry || !Await(retry, _deadline)) return false;
  }
}

bool Connection::Await(short events, Ticks::time_point until) const {
  pollfd ready{.fd = _socket, .events = events};
  for (;;) {
    // Rounded up, so that a last 0.4 ms still waits 1 ms instead of counting as expired. A signal
    // leads back here and the time left is worked out anew.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Ticks::now());
    if (left.count() <= 0) return false;
    const int result = poll(&ready, 1, static_cast<int>(left.count()));
    if (result > 0) return true;
    if (result == 0 || errno != EINTR) return false;
  }
}

short Connection::RetryOf(int result) const {
  // TLS may need to read in order to write, or the reverse, so the event comes from OpenSSL and
  // not from the call that was tried.
  switch (SSL_get_error(_tls.get(), result)) {
    case SSL_ERROR_WANT_READ:
      return POLLIN;
    case SSL_ERROR_WANT_WRITE:
      return POLLOUT;
    default:
      return 0;
  }
}

}  // namespace pitwall::backend
