#pragma once

// Checks on what comes from outside. Each throws a `Refusal`.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pitwall::backend {

/// The members of a request's JSON object. An absent one reads as empty or false.
class Arguments {
 public:
  static constexpr std::size_t kUsualLength = 4096;

  explicit Arguments(std::string_view body);
  ~Arguments();

  std::string Text(const char* name, std::size_t maxLength = kUsualLength) const;
  bool Flag(const char* name) const;
  std::map<std::string, std::string> TextsByName(const char* name) const;

 private:
  std::unique_ptr<nlohmann::json> _object;
};

/// For entity types, entity ids and attribute names.
void RequireName(std::string_view name);
void RequireJsonObject(std::string_view text);
/// The address in lower case, without surrounding blanks. It is safe inside a mail header.
std::string NormalEmail(std::string_view address);

/// The decoded value of one field of a query or form; empty when absent.
std::string FormField(std::string_view form, std::string_view name);
std::string PercentDecode(std::string_view text);

}  // namespace pitwall::backend
