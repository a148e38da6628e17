/*
 * Picks values out of a backend reply, turning malformed JSON, a missing member or a wrong type
 * into null or empty text.
 */
#include "services/backend/backend_reply.h"

#include <nlohmann/json.hpp>

namespace pitwall {

Json ReplyData(std::string_view reply, const char* member) {
  Result<Json> json = ParseJson(reply);
  // contains is false on anything but an object, so neither at call below can throw.
  if (!json || !json->contains("data") || !json->at("data").contains(member)) return nullptr;
  return std::move(json->at("data").at(member));
}

std::string TextOrEmpty(const Json& value) { return value.is_string() ? value.get<std::string>() : ""; }

}  // namespace pitwall
