#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace pitwall {

/// One advert of the native-ad service.
struct NativeAd {
  std::string clickUrl;
  std::string title;
  /// The advertised app's package name; may be empty.
  std::string appId;
  std::string bannerUrl;
  std::string callToAction;
  std::vector<std::string> impressionBeacons;
  std::vector<std::string> clickBeacons;
};

/// The native-ad service's client: a component that asks for one advert. The service answers a GET with the JSON
/// object {"ad": {"click", "title", "appid", "banner", "cta", "impressions": [...], "clicks": [...]}}, or with
/// {"error": "..."} when it has nothing to show.
class NativeAdRequest : public Component {
 public:
  static constexpr std::string_view kDefaultServer = "https://pitwall.invalid/native/ad.json";
  /// A reply larger than this is refused.
  static constexpr std::size_t kReplySizeLimit = 64 << 10;

  using Succeeded = std::function<void(const NativeAd&)>;
  using Failed = std::function<void(const std::string& message)>;

  /// Where requests go; empty for the service's own address.
  std::string server;

  /// Goes into the request's query.
  void AddParameter(std::string name, std::string value) {
    _parameters.emplace_back(std::move(name), std::move(value));
  }
  /// One of the two is called once, unless this component goes first.
  void RequestAd(Succeeded succeeded, Failed failed);

  /// Reads the service's reply.
  static std::optional<NativeAd> ParseReply(std::string_view body, std::string& error);

 private:
  std::vector<std::pair<std::string, std::string>> _parameters;
};

}  // namespace pitwall
