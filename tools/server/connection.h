#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <memory>
#include <string_view>

namespace pitwall::backend {

/// A client's socket, plain or under TLS, that gives each request only so many bytes and so much time. The HTTP
/// library's own stream would read a request's head for as long as it is sent.
class Connection final : public httplib::Stream {
 public:
  static constexpr std::chrono::seconds kKeepAlive{2};

  /// Owns the socket. `tls` is null for plain HTTP.
  Connection(int socket, SSL_CTX* tls);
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
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  int socket() const override { return _socket; }

 private:
  using Ticks = std::chrono::steady_clock;

  bool Receive();
  bool AwaitBytes(std::chrono::milliseconds patience) const;

  int _socket;
  std::unique_ptr<SSL, decltype(&SSL_free)> _tls{nullptr, SSL_free};
  std::array<char, 16 << 10> _buffer;
  std::string_view _unread;
  std::size_t _allowance = 0;
  Ticks::time_point _deadline;
  bool _closing = false;
};

}  // namespace pitwall::backend
