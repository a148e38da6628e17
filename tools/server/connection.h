#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace pitwall::backend {

/// A client's socket, plain or under TLS, that gives each request only so many bytes and so much time. The HTTP
/// library's own stream would read a request's head for as long as it is sent.
class Connection final : public httplib::Stream {
 public:
  static constexpr std::chrono::seconds kKeepAlive{2};

  struct Deadlines {
    /// From the connection's start until it speaks TLS.
    std::chrono::milliseconds handshake = std::chrono::seconds(5);
    /// From a request's first byte until its head is in.
    std::chrono::milliseconds head = std::chrono::seconds(5);
    /// From a request's first byte until its body is in.
    std::chrono::milliseconds request = std::chrono::seconds(60);
    /// The longest wait for the peer to take what is written.
    std::chrono::milliseconds stall = std::chrono::seconds(10);
  };

  /// Owns the socket. `tls` is null for plain HTTP. `peer` is the address that the socket comes from.
  Connection(int socket, SSL_CTX* tls, std::string peer, const Deadlines& deadlines);
  ~Connection() override;

  /// Waits for the next request and allows it a head. False when none comes, or the last one broke off.
  bool AwaitRequest();
  /// Once the head is in.
  void AllowBody();
  std::size_t BodyBytesRead() const;

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  ssize_t read(char* data, size_t size) override;
  ssize_t write(const char* data, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = _peer;
    port = 0;
  }
  void get_local_ip_and_port(std::string&, int&) const override {}
  int socket() const override { return _socket; }

 private:
  using Ticks = std::chrono::steady_clock;

  bool Handshake();
  bool Receive();
  /// Until the socket is ready for `events`, or `until`.
  bool Await(short events, Ticks::time_point until) const;
  /// Whether a TLS call that gave `result` should be tried again once the socket is ready, and for what.
  short RetryOf(int result) const;

  int _socket;
  std::string _peer;
  const Deadlines& _deadlines;
  std::unique_ptr<SSL, decltype(&SSL_free)> _tls{nullptr, SSL_free};
  std::array<char, 16 << 10> _buffer;
  std::string_view _unread;
  std::size_t _allowance = 0;
  Ticks::time_point _start;
  Ticks::time_point _deadline;
  bool _closing = false;
};

}  // namespace pitwall::backend
