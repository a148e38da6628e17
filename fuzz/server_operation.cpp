// A request as the backend's one entry point takes it, whichever transport brought it:
//
//     POST /api/entity/write      (or GET and a path)
//     player                      (the "Authorization" header; "player" stands for the logged-in player's)
//     {"entityType": "x", "data": "{}"}

#include <algorithm>

#include "backend.h"
#include "backend/input.h"
#include "fixture.h"

using namespace pitwall;
using namespace pitwall::backend;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzedBackend& backend = Once<FuzzedBackend>();
  std::string_view input = Bytes(data, size);
  const auto line = [&] {
    const std::string_view first = input.substr(0, input.find('\n'));
    input.remove_prefix(std::min(input.size(), first.size() + 1));
    return first;
  };
  const std::string_view head = line();
  const std::string_view authorization = line();
  const bool isPost = head.starts_with("POST ");
  if (!isPost && !head.starts_with("GET ")) return -1;
  backend.service->Handle({.isPost = isPost,
                           .target = head.substr(head.find(' ') + 1),
                           .authorization = authorization == "player" ? backend.authorization : authorization,
                           .body = input});
  if (PercentDecode(head).find("delete") != head.npos) backend.LogIn();
  return 0;
}
