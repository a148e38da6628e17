#pragma once

#include "engine/scene/component.h"

namespace pitwall::Zephron {

class UITileAd;

/// Fills a tile ad. It sits on the tile's own object.
class TileAdProvider : public Component {
 public:
  /// -1 where this provider should not be used. The game itself does not ask.
  virtual float OnGetCpmIndication(UITileAd& /*tileAd*/) { return -1; }
  virtual void OnInit(UITileAd& /*tileAd*/) {}
  virtual void OnUpdate() {}
  virtual void OnClose() {}
  virtual void OnClick() {}
};

}  // namespace pitwall::Zephron
