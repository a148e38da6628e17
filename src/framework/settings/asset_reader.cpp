/*
 * Converts JSON values into settings fields and reports at the end what did not fit. A member is
 * removed from the object once it has been read, so whatever remains belongs to no field, and
 * `Finish` must follow the last `Read`.
 */
#include "framework/settings/asset_reader.h"

#include "engine/core/enum_names.h"

namespace pitwall::Zephron {
namespace {

/// For enumerations whose numbers are too far apart for `ParseEnum`.
template <auto... kMembers>
bool ConvertByName(const Json& json, auto& value) {
  // The fold compares names in order and stops at the first match, which it assigns. A number or
  // an unknown name matches none, so the result is false and the value stays as it was.
  return ((json == detail::MemberName<kMembers>() && (value = kMembers, true)) || ...);
}

}  // namespace

Result<> AssetReader::Finish() const {
  // A lookup in JSON that is not an object finds nothing, so the reads before this pass silently
  // and the mistake surfaces here.
  if (!_unread.is_object()) return Fail("{}: expected an object", _path);
  if (_error) return *_error;
  if (!_unread.empty()) return Fail("{}: there is no field \"{}\"", _path, _unread.begin().key());
  return {};
}

bool AssetReader::Convert(const Json& json, Color& value) {
  const auto color = json.is_string() ? Color::Parse(json.get<std::string>()) : std::nullopt;
  value = color.value_or(value);
  return color.has_value();
}

bool AssetReader::Convert(const Json& json, std::optional<DeviceClass>& value) {
  // Unlike the colour above, a failed conversion clears the field. Even a JSON null counts as a
  // failure.
  value = json.is_string() ? ParseEnum<DeviceClass>(json.get<std::string>()) : std::nullopt;
  return value.has_value();
}

bool AssetReader::Convert(const Json& json, TargetStore& value) {
  using enum TargetStore;
  return ConvertByName<Other, AppStore, GooglePlay, AndroidCustom, WindowsStore, Amazon, AppStoreTV, OculusMobile,
                       Unknown>(json, value);
}

bool AssetReader::Convert(const Json& json, ZP::Settings::API::TargetAppstore& value) {
  using enum ZP::Settings::API::TargetAppstore;
  return ConvertByName<Unknown, Custom, AppStore, AppStoreTV, AppStoreMac, GooglePlay, AmazonAppstore, AndroidOther,
                       WindowsStore, OculusMobile, SteamPC, SteamMac, PCOther, MacOther, WebGeneric, WebPoki,
                       FacebookGameroom, FacebookWeb>(json, value);
}

bool AssetReader::Convert(const Json& json, VRRuntime& value) {
  using enum VRRuntime;
  return ConvertByName<None, DuvoVR, Cardboard, Daydream, Oculus, SplitStereo, SplitStereoAPI16>(json, value);
}

bool AssetReader::Convert(const Json& json, std::vector<BuildProfile::DefaultLocalVariable>& variables) {
  if (!json.is_object()) return false;
  for (const auto& [name, value] : json.items()) {
    if (!value.is_string()) return false;
    // Entries are added behind those already in the list.
    variables.push_back({name, value.get<std::string>()});
  }
  return true;
}

}  // namespace pitwall::Zephron
