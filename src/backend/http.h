#pragma once

#include <string>
#include <string_view>

namespace pitwall::backend {

/// A request, whether it came through a socket or from inside the process.
struct Request {
  bool isPost = false;
  /// The path and the query, still percent-encoded.
  std::string_view target;
  /// The value of the "Authorization" header.
  std::string_view authorization;
  std::string_view body;
  /// The address of the client who sent it, for what each client may do. Empty inside the process.
  std::string_view client;
};

struct Response {
  int status = 200;
  std::string contentType;
  std::string body;
};

}  // namespace pitwall::backend
