// Turning short values of the feed into whole addresses, and filling in the placeholders of an address.

#include <sys/utsname.h>

#include <array>
#include <utility>

#include "ads/promo/cross_promo_data.h"
#include "engine/assets/localisation.h"
#include "engine/core/enum_names.h"
#include "engine/core/slots.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/net/web.h"
#include "framework/boot/zp_api.h"
#include "framework/settings/settings.h"

namespace pitwall::Zephron::Internal {
namespace {

constexpr std::string_view kAppStoreHost = "https://apps.apple.com";
constexpr std::string_view kPlayHost = "https://play.google.com";

/// The languages' names as the engine's language list spells them, by language code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kLanguageNames = {{
    {"de", "german"},
    {"en", "english"},
    {"es", "spanish"},
    {"fr", "french"},
    {"it", "italian"},
    {"ja", "japanese"},
    {"ko", "korean"},
    {"nl", "dutch"},
    {"pl", "polish"},
    {"pt", "portuguese"},
    {"ru", "russian"},
    {"zh", "chinesesimplified"},
}};

// The pointer is followed unchecked, so the settings must exist before the functions here that use
// them are called.
const Settings& TheSettings() { return *ZpApi::Settings(); }

// Gives the system's name and release, such as "Linux 6.1.0", or plain "Linux" when uname fails.
std::string OperatingSystem() {
  utsname name{};
  if (uname(&name) != 0) return "Linux";
  return std::string(name.sysname) + " " + name.release;
}

}  // namespace

std::string CrossPromoEntry::GetLink(bool forNotification) const {
  // A customer's link goes out untouched. In an own app's link "utm_campaign%3Dracer" becomes
  // "utm_campaign%3Dn_racer", and a link without that text, such as the App Store form below,
  // stays as it is.
  if (!forNotification || IsCustomerCampaign()) return linkURL;
  return ReplaceAll(linkURL, "utm_campaign%3D", "utm_campaign%3Dn_");
}

// Whatever doesn't begin with "http" counts as a short tile name and gets the prefix, which
// GetTrackingName takes off again for reports.
std::string CrossPromoData::ProcessTileValue(std::string_view tile) {
  if (tile.starts_with("http")) return std::string(tile);
  return std::string(TILE_PREFIX) + std::string(tile);
}

// A whole address passes through as it is; other values are taken for the app's id in the target
// store.
std::string CrossPromoData::ProcessLinkValue(std::string_view link, bool customerCampaign) {
  if (link.starts_with("http")) return std::string(link);
  const TargetStore store = TheSettings().GetTargetStore();
  if (store == TargetStore::AppStore || store == TargetStore::AppStoreTV) {
    const std::string token = TheSettings().GetVariable("zp_promo_pt", kDefaultProviderToken);
    return fmt::format("{}/app/apple-store/id{}?pt={}&mt=8&ct={}", kAppStoreHost, link, token,
                       GetSource(customerCampaign));
  }
  // The referrer is itself a list of parameters, so its "=" and "&" are written %3D and %26.
  // Unescaped, they would end the referrer early and become parameters of the store page.
  return fmt::format(
      "{}/store/apps/details?id={}&referrer=utm_source%3D{}%26utm_medium%3Dtile%26utm_term%3Dtitle"
      "%26utm_content%3Dtile%26utm_campaign%3D{}",
      kPlayHost, link, GetSource(customerCampaign), GetCampaign(customerCampaign));
}

// An own campaign is named after the last part of the app id: "com.studio.racer" gives "racer",
// and an id without a dot is used whole.
std::string CrossPromoData::GetSource(bool customerCampaign) {
  if (customerCampaign) return std::string(kCustomerSource);
  const std::string id = TheSettings().GetAppID();
  const std::size_t dot = id.rfind('.');
  return dot == id.npos ? id : id.substr(dot + 1);
}

std::string CrossPromoData::GetCampaign(bool customerCampaign) {
  // A customer campaign's source is a fixed text, so the campaign carries this app's short name
  // instead.
  if (customerCampaign) return GetSource(false);
  std::string name = ToLower(TheSettings().Profile().name);
  // "My Game-Lite", already in lower case, becomes "mygamelite". Escaping comes last, for any
  // other character that can't stand in an address.
  std::erase_if(name, [](char c) { return c == ' ' || c == '-' || c == '_'; });
  return EscapeForUrl(name);
}

std::string CrossPromoData::GetLang() {
  const std::string& code = Slot<Localisation>().Language();
  // The code must match exactly; a language not in the table gives an empty text, which then
  // replaces the placeholder.
  for (const auto& [language, name] : kLanguageNames) {
    if (code == language) return std::string(name);
  }
  return "";
}

std::string CrossPromoData::GetUserAdID() { return ZpApi::adID(); }

std::string CrossPromoData::GetDeviceID() { return Slot<Device>().uniqueId; }

std::string CrossPromoData::GetUserAgent() { return Slot<Device>().model; }

std::string CrossPromoData::GetUrlWithParameters(std::string_view url) {
  std::string deviceType = ToLower(EnumName(TheSettings().GetDeviceType()));
  // All the values are fetched on each call, whether or not the address uses them.
  const std::pair<std::string_view, std::string> placeholders[] = {
      {"@@aid@@", GetUserAdID()},
      {"@@did@@", GetDeviceID()},
      {"@@ua@@", GetUserAgent()},
      {"@@lang@@", GetLang()},
      {"@@device@@", "android"},
      {"@@appid@@", TheSettings().GetAppID()},
      {"@@version@@", TheSettings().GetAppVersion()},
      {"@@devicetype@@", std::move(deviceType)},
      {"@@os@@", OperatingSystem()},
      {"@@var@@", TheSettings().GetVariable("zp_promo_var", "")},
  };
  std::string result(url);
  for (const auto& [placeholder, value] : placeholders) {
    // Escaping keeps a value with "&" or a space inside its own parameter. The closing "@@" is
    // part of each placeholder, so "@@device@@" doesn't match within "@@devicetype@@".
    if (Contains(result, placeholder)) result = ReplaceAll(result, placeholder, EscapeForUrl(value));
  }
  return result;
}

}  // namespace pitwall::Zephron::Internal
