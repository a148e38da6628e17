#pragma once

#include <string>
#include <vector>

namespace pitwall::Zephron::Internal {

/// One advert for another app, as a promotion tile shows it.
struct CrossPromoEntry {
  CrossPromoEntry(std::string title, std::string tile, std::string link, std::string hint, std::string customer,
                  std::string appid, bool allowVR)
      : linkURL(std::move(link)),
        title(std::move(title)),
        tileURL(std::move(tile)),
        hint(std::move(hint)),
        customer(std::move(customer)),
        appid(std::move(appid)),
        allowVR(allowVR) {}

  /// For a notification, an own app's campaign gets the prefix "n_".
  std::string GetLink(bool forNotification) const;
  bool IsCustomerCampaign() const { return !customer.empty(); }

  std::string linkURL;
  std::string title;
  std::string tileURL;
  std::string hint;
  /// Empty for the maker's own apps.
  std::string customer;
  /// The promoted app's package name; may be empty.
  std::string appid;
  /// Made by the real-time provider.
  bool isRealtime = false;
  /// Whether a tile may go on showing it while VR is on.
  bool allowVR = true;
  std::vector<std::string> impressionBeacons;
  std::vector<std::string> clickBeacons;
};

}  // namespace pitwall::Zephron::Internal
