#include "engine/core/json.h"

#include <nlohmann/json.hpp>

namespace pitwall {

Result<Json> ParseJson(std::string_view text) {
  // Copying and writing a value recurse, so depth is what could overflow the stack.
  constexpr int kMaxDepth = 64;
  bool tooDeep = false;
  const auto keep = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > kMaxDepth); };
  try {
    Json json = Json::parse(text, keep);
    if (tooDeep) return Fail("nested deeper than {} levels", kMaxDepth);
    return json;
  } catch (const Json::exception& exception) {
    return Error{exception.what()};
  }
}

std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace pitwall
