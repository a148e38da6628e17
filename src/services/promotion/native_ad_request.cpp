/*
 * Fetches one advert and turns its JSON reply into a NativeAd. RequestAd builds the address from
 * the server and the collected parameters, sends it through the Web slot and hands the body to
 * ParseReply, whose outcome picks the callback. Only the click address and the banner are
 * required; the other fields may end up empty.
 */
#include "services/promotion/native_ad_request.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/slots.h"
#include "engine/net/web.h"

namespace pitwall {
namespace {

// Skips entries that are not strings: ["a", 3, "b"] gives two addresses. Anything but a list gives
// none.
std::vector<std::string> Addresses(const Json& list) {
  std::vector<std::string> addresses;
  if (!list.is_array()) return addresses;
  for (const Json& address : list) {
    if (address.is_string()) addresses.push_back(address.get<std::string>());
  }
  return addresses;
}

std::string Text(const Json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

std::optional<NativeAd> NativeAdRequest::ParseReply(std::string_view body, std::string& error) {
  // With exceptions off, malformed text parses to a discarded value, which the object check below
  // then refuses.
  const Json reply = Json::parse(body, nullptr, false);
  if (!reply.is_object()) {
    error = "The native-ad reply is not a JSON object";
    return std::nullopt;
  }
  const auto ad = reply.find("ad");
  if (ad == reply.end() || !ad->is_object()) {
    // The service's own message is preferred over the general one.
    error = Text(reply, "error").empty() ? "The native-ad reply holds no ad" : Text(reply, "error");
    return std::nullopt;
  }
  NativeAd result{.clickUrl = Text(*ad, "click"),
                  .title = Text(*ad, "title"),
                  .appId = Text(*ad, "appid"),
                  .bannerUrl = Text(*ad, "banner"),
                  .callToAction = Text(*ad, "cta"),
                  .impressionBeacons = Addresses(ad->value("impressions", Json())),
                  .clickBeacons = Addresses(ad->value("clicks", Json()))};
  if (result.clickUrl.empty() || result.bannerUrl.empty()) {
    error = "The native ad lacks its address or its banner";
    return std::nullopt;
  }
  return result;
}

void NativeAdRequest::RequestAd(Succeeded succeeded, Failed failed) {
  std::string url = server.empty() ? std::string(kDefaultServer) : server;
  for (const auto& [name, value] : _parameters) {
    url += (url.find('?') == url.npos ? '?' : '&') + EscapeForUrl(name) + "=" + EscapeForUrl(value);
  }
  Slot<Web>().Send({.url = std::move(url), .sizeLimit = kReplySizeLimit},
                   Bind([succeeded = std::move(succeeded), failed = std::move(failed)](const WebResponse& response) {
                     if (!response.Succeeded()) return failed(response.error);
                     std::string error;
                     const std::optional<NativeAd> ad = ParseReply(response.body, error);
                     ad ? succeeded(*ad) : failed(error);
                   }));
}

}  // namespace pitwall
