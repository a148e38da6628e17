#pragma once

#include <memory>
#include <string>

#include "ads/promo/cross_promo_entry.h"
#include "ads/surfaces/tile_ad_provider.h"
#include "engine/core/math.h"

namespace pitwall {
class Texture;
class WebTransfer;
}  // namespace pitwall

namespace pitwall::Zephron {

/// Fills a tile with the next entry of the cross-promotion store. Feed images are downloaded once per process and
/// shared by every tile; live adverts are downloaded by each tile and never kept.
class CrossPromoTile : public TileAdProvider {
 public:
  /// A picture in pixels: left, top, width and height.
  struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
  };

  /// How often a tile that waits for another's download looks into the cache, in real seconds.
  static constexpr float kCachePoll = 0.1f;
  /// A tile image larger than this is a failed download.
  static constexpr std::size_t kImageSizeLimit = 4 << 20;

  /// The middle of the picture in the shape 3:2.
  static PixelRect CropThreeByTwo(IVec2 size);

  float OnGetCpmIndication(UITileAd& tileAd) override;
  void OnInit(UITileAd& tile) override;
  void OnUpdate() override;
  void OnClose() override { Close(); }
  void OnClick() override;
  void Close();

  /// The entry shown, or null.
  const std::shared_ptr<Internal::CrossPromoEntry>& Entry() const { return cpEntry; }
  const std::string& Url() const { return url; }

 private:
  Routine LoadTile();
  Routine LoadSprite();
  void ShowPicture(const std::shared_ptr<const Texture>& texture, Vec4 crop);
  void ReportImpression();
  /// Ends a download under way, and lets others try that address.
  void StopDownload();

  std::shared_ptr<Internal::CrossPromoEntry> cpEntry;
  std::string url;
  std::string customer;
  std::string spriteURL;
  std::shared_ptr<WebTransfer> _www;
  Ref<UITileAd> _tile;
};

}  // namespace pitwall::Zephron
