#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "framework/settings/build_profile.h"

namespace pitwall::Zephron {

/// Fills fields from the JSON object of a settings asset. An absent member leaves its field alone.
class AssetReader {
 public:
  AssetReader(Json object, std::string path) : _unread(std::move(object)), _path(std::move(path)) {}

  template <class T>
  void Read(const char* name, T& field) {
    const auto member = _unread.find(name);
    if (member == _unread.end()) return;
    if (!Convert(*member, field)) _error = Fail("{}: \"{}\" cannot be {}", _path, name, ToText(*member));
    _unread.erase(member);
  }

  /// Fails when a member was of no use to its field, or belongs to none.
  Result<> Finish() const;

 private:
  template <class T>
  static bool Convert(const Json& json, T& value) {
    try {
      json.get_to(value);
      return true;
    } catch (const Json::exception&) {
      return false;
    }
  }
  static bool Convert(const Json& json, Color& value);
  static bool Convert(const Json& json, std::optional<DeviceClass>& value);
  static bool Convert(const Json& json, TargetStore& value);
  static bool Convert(const Json& json, ZP::Settings::API::TargetAppstore& value);
  static bool Convert(const Json& json, VRRuntime& value);
  /// From an object of texts.
  static bool Convert(const Json& json, std::vector<BuildProfile::DefaultLocalVariable>& variables);

  Json _unread;
  std::string _path;
  std::optional<Error> _error;
};

}  // namespace pitwall::Zephron
