#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace pitwall::ZP::Ads::Behaviours {

class BillboardAd;

/// Fills a billboard for one in-game ad service. Providers sit on the children of the billboard's "Providers".
class BillboardAdProvider : public Component {
 public:
  /// The provider's price for this placement; a negative one keeps it out.
  virtual int Init(BillboardAd& container) = 0;
  /// Must call `completed` exactly once, with whether it filled the placement.
  virtual void LoadAd(std::function<void(bool filled)> completed) = 0;
  virtual bool IsInteractable() = 0;
  virtual std::string GetProviderName() = 0;
  virtual bool RequiresAdLabel() { return true; }

 protected:
  /// From "zp_<name>_cpmlow" and "_cpmhigh" a random price between them, when they make a range; else "_cpm".
  int GetCpmConfig(int defaultCpm);
  /// A setting, or `def` when it is not a whole number.
  static int GetSettingsInt(std::string_view name, int def);
};

}  // namespace pitwall::ZP::Ads::Behaviours
