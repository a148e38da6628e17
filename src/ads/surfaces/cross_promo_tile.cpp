/*
 * Fetches one cross-promotion entry for a tile, puts its title and picture on the tile, and
 * reports impressions and clicks. OnInit asks for the entry; its success callback starts LoadTile,
 * which copies the link and customer and goes on to LoadSprite for the picture. Tiles share a
 * process-wide cache, download marks and failure counts, so that tiles wanting the same feed image
 * wait for one download. While _www is set, this tile owns a download, and Close gives it up
 * before stopping the routines and dropping the entry.
 */
#include "ads/surfaces/cross_promo_tile.h"

#include <nlohmann/json.hpp>

#include "ads/promo/cross_promo_data.h"
#include "ads/surfaces/ui_tile_ad.h"
#include "ads/vr_state.h"
#include "engine/core/log.h"
#include "engine/core/slots.h"
#include "engine/core/string_map.h"
#include "engine/net/web.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "framework/analytics/analytics.h"
#include "framework/settings/framework_settings.h"
#include "framework/settings/settings.h"

namespace pitwall::Zephron {
namespace {

using Internal::CrossPromoData;

struct Sprite {
  // The crop beside it holds the left, top, right and bottom edges as fractions of the texture;
  // the default is the whole of it.
  std::shared_ptr<const Texture> texture;
  Vec4 crop{0, 0, 1, 1};
};

/// Shared by every tile for the process.
struct Sprites {
  StringMap<Sprite> spriteCache;
  /// Addresses whose download some tile has started.
  StringMap<bool> spriteDownloading;
  /// How often each address failed, so that the tiles waiting for it can tell.
  StringMap<int> failures;
};

Sprites& TheSprites() { return Slot<Sprites>(); }

/// A tile's picture keeps no alpha, and no mip maps: it is drawn at about its own size.
Picture Opaque(Picture picture) {
  for (Picture::Pixel& pixel : picture.Pixels()) pixel.a = 255;
  return picture;
}

// Turns a pixel rectangle into edge fractions: {75, 0, 150, 100} in a 300 by 100 picture gives
// 0.25, 0, 0.75, 1.
Vec4 CropFraction(IVec2 size, const CrossPromoTile::PixelRect& rect) {
  const Vec2 whole(size);
  return {rect.x / whole.x, rect.y / whole.y, (rect.x + rect.width) / whole.x, (rect.y + rect.height) / whole.y};
}

}  // namespace

// A wide picture keeps its height and a tall one its width. 300 by 100 has r = 3, so the width
// becomes 150 and the left edge (300 - 150) / 2 = 75; 300 by 300 gives {0, 50, 300, 200}.
CrossPromoTile::PixelRect CrossPromoTile::CropThreeByTwo(IVec2 size) {
  const float w = static_cast<float>(size.x);
  const float h = static_cast<float>(size.y);
  const float r = w / h;
  if (r > 1.5f) {
    const float cropped = (w / r) * 1.5f;
    return {(size.x - static_cast<int>(cropped)) / 2, 0, static_cast<int>(cropped), size.y};
  }
  if (r < 1.5f) {
    const float cropped = (h * 0.6666667f) * r;
    return {0, (size.y - static_cast<int>(cropped)) / 2, size.x, static_cast<int>(cropped)};
  }
  return {0, 0, size.x, size.y};
}

float CrossPromoTile::OnGetCpmIndication(UITileAd& /*tileAd*/) {
  return ZpApi::Settings()->GetDeviceType() == DeviceType::TV ? -1 : 1;
}

void CrossPromoTile::OnInit(UITileAd& tile) {
  _tile = &tile;
  CrossPromoData::LoadCrossPromo(Bind([this](std::shared_ptr<Internal::CrossPromoEntry> entry) {
                                   LogInfo("ON GOT CP");
                                   cpEntry = std::move(entry);
                                   // SetVisibility switches on every child, so it must come before
                                   // LoadTile, which hides the labels that have no text.
                                   if (_tile) _tile->SetVisibility(true);
                                   StartRoutine(LoadTile());
                                 }),
                                 Bind([this](const std::string& /*message*/) {
                                   LogInfo("ON *NO* CP");
                                   if (!_tile) return;
                                   _tile->SetVisibility(false);
                                   _tile->TriggerFailed();
                                 }));
}

Routine CrossPromoTile::LoadTile() {
  if (_tile->txtTitle) _tile->txtTitle->SetText(cpEntry->title);
  url = cpEntry->GetLink(false);
  customer = cpEntry->customer;
  const auto& children = GetObject().Children();
  if (cpEntry->title.empty() && !children.empty()) children[0]->SetActive(false);
  if (cpEntry->hint.empty() && children.size() > 1) children[1]->SetActive(false);
  if (cpEntry->tileURL.empty()) {
    _tile->TriggerFailed();
    co_return;
  }
  co_await LoadSprite();
}

Routine CrossPromoTile::LoadSprite() {
  Sprites& sprites = TheSprites();
  spriteURL = cpEntry->tileURL;
  const bool realtime = cpEntry->isRealtime;

  // Another tile is downloading this address: wait for it, and fail with it.
  if (!realtime && sprites.spriteDownloading.contains(spriteURL) && !sprites.spriteCache.contains(spriteURL)) {
    // The count tells a failed download from one given up by a closing tile, as both remove the
    // mark. With 2 before and 3 after, this tile fails too; with 2 still, it goes on and downloads
    // the image itself.
    const int failuresBefore = sprites.failures[spriteURL];
    while (!sprites.spriteCache.contains(spriteURL) && sprites.spriteDownloading.contains(spriteURL))
      co_await RealSeconds(kCachePoll);
    if (!sprites.spriteCache.contains(spriteURL) && sprites.failures[spriteURL] > failuresBefore) {
      _tile->TriggerFailed();
      co_return;
    }
    sprites.spriteDownloading.erase(spriteURL);
  }

  if (const Sprite* cached = realtime ? nullptr : Lookup(sprites.spriteCache, spriteURL)) {
    ShowPicture(cached->texture, cached->crop);
    ReportImpression();
    co_await EndOfFrame();
    co_return;
  }

  // No wait lies between the checks above and this mark, so when several tiles wait for a download
  // that is given up, the first to resume starts a new one and the others wait on.
  sprites.spriteDownloading[spriteURL] = true;
  _www = Slot<Web>().Send({.url = spriteURL, .sizeLimit = kImageSizeLimit});
  co_await Until([this] { return _www->IsDone(); });
  const WebResponse& response = _www->Response();
  Result<Texture> decoded =
      response.Succeeded() ? Texture::Decode(response.body, spriteURL) : Result<Texture>(Error{response.error});
  if (!decoded) {
    ++sprites.failures[spriteURL];
    sprites.spriteDownloading.erase(spriteURL);
    LogError("zephron failed to load cross promo image: {}", decoded.error().message);
    _tile->TriggerFailed();
  } else {
    const IVec2 size = decoded->Size();
    Sprite sprite{std::make_shared<const Texture>(Texture(Opaque(decoded->Source()), {gpu::Filter::Linear})),
                  CropFraction(size, CropThreeByTwo(size))};
    ShowPicture(sprite.texture, sprite.crop);
    if (!realtime) sprites.spriteCache[spriteURL] = sprite;
    ReportImpression();
  }
  // Ends this tile's ownership, so a later Close neither aborts anything nor removes a mark that
  // may by then be another tile's.
  _www = nullptr;
  co_await EndOfFrame();
}

void CrossPromoTile::ShowPicture(const std::shared_ptr<const Texture>& texture, Vec4 crop) {
  if (!_tile || !_tile->imgTile) return;
  _tile->imgTile->texture = texture;
  _tile->imgTile->crop = crop;
}

void CrossPromoTile::ReportImpression() {
  if (Analytics* analytics = ZpApi::Analytics())
    analytics->TrackAdImpression("crosspromo", AdImpressionType::NativeTile, !customer.empty(), customer);
  CrossPromoData::TrackImpression(*cpEntry);
  _tile->TriggerLoaded();
}

void CrossPromoTile::OnUpdate() {
  if (!cpEntry || cpEntry->allowVR || !_tile || !_tile->imgTile) return;
  // Hiding disables the image, which ends this check; nothing in this method shows the tile again
  // when VR is switched off.
  if (_tile->imgTile->IsEnabled() && IsVROn()) _tile->SetVisibility(false);
}

void CrossPromoTile::StopDownload() {
  // Without a transfer of its own the tile may be waiting for another's, whose mark must stay.
  if (!_www) return;
  TheSprites().spriteDownloading.erase(spriteURL);
  _www->Abort();
  _www = nullptr;
}

void CrossPromoTile::Close() {
  StopDownload();
  StopRoutines();
  cpEntry = nullptr;
  url.clear();
  customer.clear();
}

void CrossPromoTile::OnClick() {
  // The link is empty until LoadTile has run and again after Close, so such taps do nothing.
  if (url.empty()) return;
  const std::string& scene = Slot<Scenes>().Current();
  const FrameworkSettings* settings = FrameworkSettings::Get();
  if (Analytics* analytics = ZpApi::Analytics()) {
    analytics->TrackEvent("zp.click-tile", Json{{"provider", "crosspromo"},
                                                {"customer", customer},
                                                {"scene", scene},
                                                {"scene-number", settings ? settings->BuildIndex(scene) : -1}});
  }
  if (cpEntry) CrossPromoData::TrackClick(*cpEntry);
  CrossPromoData::OpenCrossPromo(url, customer);
}

}  // namespace pitwall::Zephron
