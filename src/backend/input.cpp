/*
 * Checks and decodes what clients send: JSON bodies, names, e-mail addresses and form fields. A
 * cheap scan of the raw text comes before the JSON parser and limits its nesting. Members are then
 * read by name with their type and length checked, and bad input ends in a thrown refusal; only
 * the form and percent decoders pass malformed text through.
 */
#include "backend/input.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "backend/protocol.h"
#include "backend/refusal.h"

namespace pitwall::backend {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxNameLength = 64;
constexpr int kMaxNesting = 32;

// Spelled out for ASCII, so neither the locale nor bytes of multi-byte characters can widen what
// passes.
bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool ConsistsOf(std::string_view text, std::string_view punctuation) {
  return std::ranges::all_of(text, [&](char c) { return IsLetterOrDigit(c) || punctuation.find(c) != text.npos; });
}

// Counts brackets outside strings without parsing: {"a":[1,"]"]} gives 2, as the quoted bracket is
// ignored. The character after a backslash is skipped, so an escaped quote does not end a string.
int Nesting(std::string_view json) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '\\') ++i;
    if (c == '"') inString = !inString;
    if (!inString && (c == '{' || c == '[')) deepest = std::max(deepest, ++depth);
    if (!inString && (c == '}' || c == ']')) --depth;
  }
  return deepest;
}

/// The parser would skip a byte order mark and stop at a zero byte; text that is passed on as it is may have neither.
bool LooksLikeObject(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  return start != text.npos && text[start] == '{' && text.find('\0') == text.npos && Nesting(text) <= kMaxNesting;
}

// The limit is in bytes, so text outside ASCII reaches it with fewer characters.
std::string TextOf(const json& value, std::string_view name, std::size_t maxLength) {
  if (!value.is_string()) throw Refusal(reason::kMalformed, fmt::format("\"{}\" must be text", name));
  const auto& text = value.get_ref<const std::string&>();
  if (text.size() > maxLength) {
    throw Refusal(reason::kTooLarge, fmt::format("\"{}\" is longer than {} bytes", name, maxLength));
  }
  return text;
}

}  // namespace

// The object starts as null, and with exceptions off a failed parse yields a discarded value.
// Neither is an object, so the one check below refuses every bad body.
Arguments::Arguments(std::string_view body) : _object(std::make_unique<json>()) {
  if (LooksLikeObject(body)) *_object = json::parse(body, nullptr, false);
  if (!_object->is_object()) throw Refusal(reason::kMalformed, "The request is not a JSON object");
}

Arguments::~Arguments() = default;

// A missing member reads as empty, so callers cannot tell the two apart. An explicit null is
// present and is refused, as it is not text.
std::string Arguments::Text(const char* name, std::size_t maxLength) const {
  const auto member = _object->find(name);
  return member == _object->end() ? "" : TextOf(*member, name, maxLength);
}

bool Arguments::Flag(const char* name) const {
  const auto member = _object->find(name);
  if (member == _object->end()) return false;
  if (!member->is_boolean()) throw Refusal(reason::kMalformed, fmt::format("\"{}\" must be true or false", name));
  return member->get<bool>();
}

// Unlike the readers above, this one insists that the member is there. One bad key or value
// refuses the whole set.
std::map<std::string, std::string> Arguments::TextsByName(const char* name) const {
  const auto member = _object->find(name);
  if (member == _object->end() || !member->is_object()) {
    throw Refusal(reason::kMalformed, fmt::format("\"{}\" must be an object", name));
  }
  std::map<std::string, std::string> texts;
  for (const auto& [key, value] : member->items()) {
    RequireName(key);
    texts[key] = TextOf(value, key, kUsualLength);
  }
  return texts;
}

void RequireName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength || !ConsistsOf(name, "._-")) {
    throw Refusal(reason::kMalformed,
                  fmt::format("A name is 1 to {} letters, digits, '.', '_' or '-'", kMaxNameLength));
  }
}

// Checks the syntax without building a document, for text that is kept as it was sent.
void RequireJsonObject(std::string_view text) {
  if (!LooksLikeObject(text) || !json::accept(text)) throw Refusal(reason::kMalformed, "The data is not a JSON object");
}

std::string NormalEmail(std::string_view address) {
  while (address.starts_with(' ')) address.remove_prefix(1);
  while (address.ends_with(' ')) address.remove_suffix(1);
  const std::size_t at = address.find('@');
  if (at == 0 || at == address.npos || at + 1 == address.size() || address.size() > kMaxEmailLength ||
      !ConsistsOf(address.substr(0, at), ".!#$%&'*+/=?^_`{|}~-") || !ConsistsOf(address.substr(at + 1), ".-")) {
    throw Refusal(reason::kMalformed, "That is not an e-mail address");
  }
  std::string lower(address);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

// The added "&" at both ends let the first and last fields match like the rest, and keep "token"
// from matching within "mytoken". The first of several equal names wins; a missing one gives empty
// text.
std::string FormField(std::string_view form, std::string_view name) {
  const std::string fields = fmt::format("&{}&", form), key = fmt::format("&{}=", name);
  const std::size_t found = fields.find(key);
  if (found == fields.npos) return {};
  const std::size_t start = found + key.size();
  std::string value = fields.substr(start, fields.find('&', start) - start);
  // Must come before the decoding, so that "a+b" becomes "a b" while "a%2Bb" keeps its plus sign.
  std::ranges::replace(value, '+', ' ');
  return PercentDecode(value);
}

// "%41" becomes "A". An incomplete or invalid escape, as in "100%" or "%zz", stays as it is.
// Decoded text is not decoded again, so "%2541" gives "%41".
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace pitwall::backend
